// A hit zone of an "ACTION" anchor: a click reports the action to the linker at once, or first
// asks the anchor's confirmation question (dialog kind 60) and reports it when confirmed.
#pragma once

#include "KControl.h"

class KWINDOW_API KtActionLinker : public KControl {
    DECLARE_CLASS(KtActionLinker, KControl, 0, KWindow)
public:
    // The dialog kind of a link's confirmation, and the message its OK sends to the zone.
    enum : INT { ConfirmDialogKind = 60 };
    enum : UINT { MsgConfirm = 0xF0000010u };

    // A zone never takes text (KtWnd::SetNeverTextInput). Its texts are its linker's (the
    // window it is registered under), which never change while the zone lives: the action it
    // reports and the confirmation message it asks.
    KtActionLinker() { SetNeverTextInput(); }

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    virtual INT OnConfirm(WPARAM wParam, LPARAM lParam);
    // The text the zone reports; empty without a linker.
    const FString& GetValue() const;
    // The confirmation text (511 characters at most): the linker's message until the first
    // click formats it, the formatted text from then on.
    FString GetMessage() const;

private:
    INT Report();
    // Set by the first click that asks the question: the question as formatted then.
    FString m_Formatted;
    INT m_bFormatted = 0;
};
