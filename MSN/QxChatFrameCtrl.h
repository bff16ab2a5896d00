// The title bar of a game-friend conversation window: the frame control's own bar and title,
// with the minimise and close buttons passed to the owner as the conversation window's are.
#pragma once

#include "ChatFrameCtrl.h"

class KWINDOW_API QxChatFrameCtrl : public ChatFrameCtrl {
    DECLARE_CLASS(QxChatFrameCtrl, ChatFrameCtrl, 0, KWindow)
public:
    static QxChatFrameCtrl* Make(INT kind, INT vertical, INT frameSize) {
        return MakeAs<QxChatFrameCtrl>(kind, vertical, frameSize);
    }

    INT OnPaint(KtGDevice* device) override { return KtFrameCtrl::OnPaint(device); }
};
