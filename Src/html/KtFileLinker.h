// A hit zone of a "LINK" or "CMD" anchor: a click reports the page file to the linker, or runs
// the anchor's command as a line typed into the chat window.
#pragma once

#include "KControl.h"

class KWINDOW_API KtFileLinker : public KControl {
    DECLARE_CLASS(KtFileLinker, KControl, 0, KWindow)
public:
    // A zone never takes text (KtWnd::SetNeverTextInput).
    KtFileLinker() { SetNeverTextInput(); }
    explicit KtFileLinker(const FString& value) : m_Value(value) { SetNeverTextInput(); }

    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    // The command the zone runs (511 characters at most).
    void SetCommand(const FString& command);
    const FString& GetValue() const { return m_Value; }
    const FString& GetCommand() const { return m_Command; }

private:
    FString m_Value;
    FString m_Command;
};
