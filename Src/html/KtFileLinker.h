// A hit zone of a "LINK" or "CMD" anchor: a click reports the page file to the linker, or runs
// the anchor's command as a line typed into the chat window.
#pragma once

#include "KControl.h"

class KWINDOW_API KtFileLinker : public KControl {
    DECLARE_CLASS(KtFileLinker, KControl, 0, KWindow)
public:
    // A zone never takes text (KtWnd::SetNeverTextInput). Its texts are its linker's (the
    // window it is registered under), which never change while the zone lives: the target it
    // reports and the message it runs as its command.
    KtFileLinker() { SetNeverTextInput(); }

    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    // The text the zone reports, and the command it runs (511 characters at most); empty without
    // a linker.
    const FString& GetValue() const;
    FString GetCommand() const;
};
