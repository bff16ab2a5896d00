// The title bar of a conversation window: the bar's three pieces, the title followed by " - "
// and the messenger's name, cut to the width; its minimise and close buttons are passed to the
// owner window as its own notifications (0xF0F0, 0xF0F1), which decides what they do.
#pragma once

#include "KtFrameCtrl.h"

class KWINDOW_API ChatFrameCtrl : public KtFrameCtrl {
    DECLARE_CLASS(ChatFrameCtrl, KtFrameCtrl, 0, KWindow)
public:
    // The system string after the title.
    enum : INT { SuffixString = 1002 };

    // As the frame control's: kind, vertical, frame size.
    static ChatFrameCtrl* Make(INT kind, INT vertical, INT frameSize) { return MakeAs<ChatFrameCtrl>(kind, vertical, frameSize); }
    template <class T>
    static T* MakeAs(INT kind, INT vertical, INT frameSize) {
        T* frame = ConstructObject<T>();
        if (frame) static_cast<ChatFrameCtrl*>(frame)->SetShape(kind, vertical, frameSize);
        return frame;
    }

    INT OnPaint(KtGDevice* device) override;
    INT OnCloseBtnClick() override;
    INT OnMinimizeBtnClick() override;

    // The frame control's buttons passed to the owner (its message handler); 0 without one.
    static INT PassToOwner(KtWnd* owner, INT buttonId);

private:
    void SetShape(INT kind, INT vertical, INT frameSize) {
        m_nKind = kind;
        m_bVertical = vertical;
        m_nBarSize = frameSize;
    }
};
