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

    // A zone never takes text (KtWnd::SetNeverTextInput).
    KtActionLinker() { SetNeverTextInput(); }
    explicit KtActionLinker(const FString& value) : m_Value(value) { SetNeverTextInput(); }

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    virtual INT OnConfirm(WPARAM wParam, LPARAM lParam);
    // The confirmation text (511 characters at most); formatted in place on the first click.
    void SetMessage(const FString& message);
    const FString& GetValue() const { return m_Value; }
    const FString& GetMessage() const { return m_Message; }

private:
    INT Report();
    FString m_Value;
    FString m_Message;
    INT m_bFormatted = 0;
};
