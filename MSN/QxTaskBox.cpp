/*
 * Registers the class; its behaviour is the header's small overrides of TaskBox.
 */
#include "QxTaskBox.h"

IMPLEMENT_CLASS(QxTaskBox)
