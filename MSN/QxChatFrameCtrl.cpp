/*
 * Registers the conversation title bar's class; its behaviour is written inline in the header.
 */
#include "QxChatFrameCtrl.h"

IMPLEMENT_CLASS(QxChatFrameCtrl)
