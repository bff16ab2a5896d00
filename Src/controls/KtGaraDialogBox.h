// The system dialog box: the interface's one general question box. A message with a warning
// icon, an optional edit field (with a number keypad for amounts), an optional time bar, and OK
// and Cancel buttons. Openers fill a KtDialogBoxInfo and hand it to the console's show-dialog
// operation; the dialog's kind then decides what OK and Cancel do: a request to the server
// through the console, a private message to the window that opened it, or a follow-up dialog.
// What each kind does is one table (KtGaraDialogBoxKinds.cpp); the kinds with rules of their
// own (drops, names, the rename, the follow-ups) have short bodies beside it.
#pragma once

#include "KControl.h"
#include "KtDialogBoxInfo.h"

class KtButton;
class KtEditBox;
class KtProgressCtrl;
class UTexture;

class KWINDOW_API KtGaraDialogBox : public KControl {
    DECLARE_CLASS(KtGaraDialogBox, KControl, 0, KWindow)
public:
    enum : INT {
        OKButtonID = 4100,
        CancelButtonID = 4101,
        KeypadButtonID = 245,
        TimeBarID = 0xF00DE,
        EditBoxID = 5380,
        KeypadCount = 13,
        DialogWidth = 306,
        DialogHeight = 128,
        LongTimeBar = 900000,  // kinds 19 and 52: fifteen minutes whatever the record says
    };
    // The owner messages of the answers (wParam and lParam per kind).
    enum : DWORD { OwnerMessageBase = 0xF0000000u };
    // System messages of the typed amount's limits and of the owner's refusal.
    enum : INT { MSG_LimitLarge = 1369, MSG_LimitSmall = 1338 };

    KtGaraDialogBox();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetFocus() override;
    INT IsTextInputWnd() override { return 1; }
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    virtual INT OnOKBtnClick();
    virtual INT OnCancelBtnClick();
    virtual INT OnEditBoxNotify(INT event);
    virtual INT OnKeypadButton(INT index);
    virtual INT OnTimeUp();

    // Loads a record: a loaded dialog is answered with Cancel first (a kind-70 question of the
    // server with request 1510 is hidden, which answers it).
    void SetDialogBox(const KtDialogBoxInfo& info);
    // The OK and Cancel texts from two system strings; a string without text keeps the button's.
    void SetButtonName(INT okId, INT cancelId);
    KtWndHandle* GetOwner() const { return m_pOwner; }
    // Inserts the text into the edit field when it is shown.
    void SetEditText(const TCHAR* text);

    INT GetKind() const { return m_nKind; }
    INT IsEditShown() const { return m_bEditShown; }
    INT IsTimeBarShown() const { return m_bTimeBarShown; }
    INT GetTimeBarLength() const { return m_nTimeBarLength; }
    INT IsAnswering() const { return m_bAnswered; }
    const FString& GetMessage() const { return m_strMessage; }
    const FString& GetReservedText() const { return m_strReserved; }
    INT GetReserved(INT i) const { return i >= 0 && i < 3 ? m_nReserved[i] : 0; }
    INT GetAllAmount() const { return m_nAllAmount; }
    KtButton* GetOKButton() const { return m_pOKButton; }
    KtButton* GetCancelButton() const { return m_pCancelButton; }
    KtButton* GetKeypadButton(INT index) const {
        return index >= 0 && index < KeypadCount ? m_pKeypad[index] : nullptr;
    }
    KtProgressCtrl* GetTimeBar() const { return m_pTimeBar; }
    KtEditBox* GetEditBox() const { return m_pEditBox; }
    // The edit field's text (null when the field is empty or not made).
    const TCHAR* GetEditText() const;

    // What the answer of a kind works with: the typed number (32 bits, after the limit check)
    // and the edit field's text.
    struct FAnswer {
        INT Number = 1;
        const TCHAR* Text = nullptr;
        bool Ok = true;
    };
    // The outcome of an action: close the dialog, or leave it as the action left it (open, or
    // replaced by a follow-up).
    enum EOutcome : INT { OUT_Close = 0, OUT_Stay = 1 };
    // One kind's action (a row of the kinds table, KtGaraDialogBoxKinds.cpp).
    EOutcome RunKindAction(const FAnswer& answer);

    // The typed amount, read in 64 bits: 1 without a shown edit field or text. A text that is no
    // decimal number in the range of a 64-bit value gives 0 in ok.
    static SQWORD ReadTypedNumber(const TCHAR* text, UBOOL& ok);
    // The limit of a typed amount: 0 when it may go, else the system message that refuses it.
    static INT LimitMessageFor(SQWORD number, INT largeLimit, INT limitType);

    // The owner message (id, w, l) to the owner window; its answer (0 without an owner).
    INT SendToOwner(DWORD message, WPARAM wParam, LPARAM lParam);
    // The three owner answers: the dialog closes when the owner handles the message; a refusal
    // leaves it open (A and B also show message 1369 as a dialog).
    enum EOwnerAnswer : INT { OWNER_Plain = 0, OWNER_A, OWNER_B, OWNER_C };
    EOutcome OwnerAnswer(EOwnerAnswer mode, DWORD message, WPARAM wParam, LPARAM lParam);
    // Opens a follow-up dialog in the first box, owned by this dialog.
    EOutcome OpenFollowUp(INT kind, INT message, INT editShown, INT editType, const TCHAR* reserved);

    // The fields the kinds' bodies read.
    const KtDialogBoxInfo::FLocation& GetLocation() const { return m_Location; }

private:
    void Arrange();
    // The steps after an answer: clear, hide, the focus given up, answered 0.
    void CloseAfterAnswer();

    UTexture* m_pBackTex = nullptr;
    UTexture* m_pKeypadBackTex = nullptr;
    UTexture* m_pWarningIcon = nullptr;
    KtButton* m_pOKButton = nullptr;
    KtButton* m_pCancelButton = nullptr;
    KtButton* m_pKeypad[KeypadCount] = {};
    KtProgressCtrl* m_pTimeBar = nullptr;
    KtEditBox* m_pEditBox = nullptr;
    INT m_nKind = -1;
    INT m_nEditType = 3;
    KtWndHandle* m_pOwner = nullptr;
    INT m_bEditShown = 0;
    INT m_bLargeLimit = 0;
    INT m_bTimeBarShown = 0;
    INT m_nTimeBarLength = 10000;
    INT m_bAnswered = 0;
    INT m_nWidth = DialogWidth;
    INT m_nHeight = DialogHeight;
    INT m_nItemClassID = 0;
    FString m_strMessage;
    FString m_strReserved;
    INT m_nReserved[3] = {0, 0, 0};
    KtDialogBoxInfo::FLocation m_Location;
    FString m_strSound1;
    FString m_strSound2;
    INT m_nAllAmount = 0;
};
