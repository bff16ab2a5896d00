/*
 * Runs one reusable question box: a record is loaded, shown, answered and wiped again.
 * SetDialogBox copies the record into the members, ShowWindow arranges the children for its kind,
 * and the buttons, the Enter key, the edit field and the time bar all end in OnOKBtnClick or
 * OnCancelBtnClick. Those two hand an FAnswer to RunKindAction, whose outcome decides after OK
 * whether the box closes. A kind of -1 means that no record is loaded, and m_bAnswered is 1 while
 * an answer is being worked off, so that hiding the box does not answer a second time.
 */
#include "KtGaraDialogBox.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtConsole.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtProgressCtrl.h"
#include "KtRouteTable.h"
#include "KtSize.h"
#include "KtVirtualWndMain.h"
#include "KtWndDefs.h"
#include "QxParamStack.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtGaraDialogBox)

namespace {
// Can be null, so callers test the result before they use it.
KConsoleServices* Console() { return KConsoleServices::Get(); }
}  // namespace

KtGaraDialogBox::KtGaraDialogBox() {}

// ---------------------------------------------------------------------------------------------
// Creation and destruction

INT KtGaraDialogBox::OnCreate() {
    guard(KtGaraDialogBox::OnCreate);
    KControl::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_tz3.Calculate.Calculate12_back", 1);
    m_pKeypadBackTex = LoadTexture(u"QxUI_tz3.Calculate.Calculate1_back", 1);
    m_pWarningIcon = LoadTexture(u"QxUI_tz3.dialog.warningicon", 1);

    // Positions relative to the dialog; the keypad stands to its right and reports its index as
    // the event.
    constexpr INT W = DialogWidth;
    using D = KtGaraDialogBox;
    // The keypad buttons share one control id, so the event value is what tells them apart; it has
    // to equal both the slot in m_pKeypad and the index that OnKeypadButton expects. The key 5,
    // for example, is slot 4 and event 4. The button positions of OK and Cancel given here last
    // only until Arrange moves both to y 99.
    static const KtChildRow children[] = {
        // kind              id              x               y   w    h   textures                                                                                                     caption                 keep                           values          event
        {KtChild::EditBox,     EditBoxID,      (W - 156) / 2,  73, 156, 17, {},                                                                                                          KtChildRow::NoCaption, KtKeep<&D::m_pEditBox>,        {3, 1}},
        {KtChild::Button,      KeypadButtonID, W + 7,          7,  28,  28, {u"QxUI_Tz3.Calculate.Calculate1_1", u"QxUI_Tz3.Calculate.Calculate1_1_down", u"QxUI_Tz3.Calculate.Calculate1_1_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 0>,   {},             0},
        {KtChild::Button,      KeypadButtonID, W + 36,         7,  28,  28, {u"QxUI_Tz3.Calculate.Calculate1_2", u"QxUI_Tz3.Calculate.Calculate1_2_down", u"QxUI_Tz3.Calculate.Calculate1_2_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 1>,   {},             1},
        {KtChild::Button,      KeypadButtonID, W + 65,         7,  28,  28, {u"QxUI_Tz3.Calculate.Calculate1_3", u"QxUI_Tz3.Calculate.Calculate1_3_down", u"QxUI_Tz3.Calculate.Calculate1_3_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 2>,   {},             2},
        {KtChild::Button,      KeypadButtonID, W + 7,          36, 28,  28, {u"QxUI_Tz3.Calculate.Calculate1_4", u"QxUI_Tz3.Calculate.Calculate1_4_down", u"QxUI_Tz3.Calculate.Calculate1_4_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 3>,   {},             3},
        {KtChild::Button,      KeypadButtonID, W + 36,         36, 28,  28, {u"QxUI_Tz3.Calculate.Calculate1_5", u"QxUI_Tz3.Calculate.Calculate1_5_down", u"QxUI_Tz3.Calculate.Calculate1_5_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 4>,   {},             4},
        {KtChild::Button,      KeypadButtonID, W + 65,         36, 28,  28, {u"QxUI_Tz3.Calculate.Calculate1_6", u"QxUI_Tz3.Calculate.Calculate1_6_down", u"QxUI_Tz3.Calculate.Calculate1_6_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 5>,   {},             5},
        {KtChild::Button,      KeypadButtonID, W + 7,          65, 28,  28, {u"QxUI_Tz3.Calculate.Calculate1_7", u"QxUI_Tz3.Calculate.Calculate1_7_down", u"QxUI_Tz3.Calculate.Calculate1_7_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 6>,   {},             6},
        {KtChild::Button,      KeypadButtonID, W + 36,         65, 28,  28, {u"QxUI_Tz3.Calculate.Calculate1_8", u"QxUI_Tz3.Calculate.Calculate1_8_down", u"QxUI_Tz3.Calculate.Calculate1_8_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 7>,   {},             7},
        {KtChild::Button,      KeypadButtonID, W + 65,         65, 28,  28, {u"QxUI_Tz3.Calculate.Calculate1_9", u"QxUI_Tz3.Calculate.Calculate1_9_down", u"QxUI_Tz3.Calculate.Calculate1_9_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 8>,   {},             8},
        {KtChild::Button,      KeypadButtonID, W + 7,          94, 28,  28, {u"QxUI_Tz3.Calculate.Calculate1_0", u"QxUI_Tz3.Calculate.Calculate1_0_down", u"QxUI_Tz3.Calculate.Calculate1_0_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 9>,   {},             9},
        {KtChild::Button,      KeypadButtonID, W + 94,         7,  28,  57, {u"QxUI_Tz3.Calculate.Calculate1_bs", u"QxUI_Tz3.Calculate.Calculate1_bs_down", u"QxUI_Tz3.Calculate.Calculate1_bs_over"},    KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 10>,  {},             10},
        {KtChild::Button,      KeypadButtonID, W + 36,         94, 57,  28, {u"QxUI_Tz3.Calculate.Calculate1_all", u"QxUI_Tz3.Calculate.Calculate1_all_down", u"QxUI_Tz3.Calculate.Calculate1_all_over"}, KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 11>,  {},             11},
        {KtChild::Button,      KeypadButtonID, W + 94,         65, 28,  57, {u"QxUI_Tz3.Calculate.Calculate1_c", u"QxUI_Tz3.Calculate.Calculate1_c_down", u"QxUI_Tz3.Calculate.Calculate1_c_over"},       KtChildRow::NoCaption, KtKeepAt<&D::m_pKeypad, 12>,  {},             12},
        {KtChild::ProgressBar, TimeBarID,      (W - 222) / 2,  61, 222, 6,  {u"QxUI_tz3.dialog.minibar_back", u"QxUI_tz3.dialog.minibar_time1"},                                           KtChildRow::NoCaption, KtKeep<&D::m_pTimeBar>,        {2, 10000}},
        {KtChild::Button,      OKButtonID,     (W - 156) / 2,  75, 76,  23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"},                                            KtChildRow::NoCaption, KtKeep<&D::m_pOKButton>},
        {KtChild::Button,      CancelButtonID, (W - 156) / 2 + 81, 75, 76, 23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"},                                        KtChildRow::NoCaption, KtKeep<&D::m_pCancelButton>},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

// The pointers are dropped before the base class runs, so that a late call into this object finds
// null instead of a destroyed child; the other methods test them for that reason.
INT KtGaraDialogBox::OnDestroy() {
    // The window base destroys the children.
    m_pOKButton = m_pCancelButton = nullptr;
    for (KtButton*& key : m_pKeypad) key = nullptr;
    m_pTimeBar = nullptr;
    m_pEditBox = nullptr;
    m_pOwner = nullptr;
    return KControl::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// Messages, keys and focus

INT KtGaraDialogBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class goes first, and a message it reports as handled never reaches the routes
    // below.
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    using D = KtGaraDialogBox;
    // The routes accept any event of a control; a handler that cares about the value, such as the
    // keypad's or the edit field's, sorts it out itself.
    static const KtRoute<D> routes[] = {
        // control id    event                  handler
        {OKButtonID,     KtRoute<D>::AnyEvent,  &D::OnOKBtnClick},
        {CancelButtonID, KtRoute<D>::AnyEvent,  &D::OnCancelBtnClick},
        {KeypadButtonID, KtRoute<D>::AnyEvent,  &D::OnKeypadButton},
        {EditBoxID,      KtRoute<D>::AnyEvent,  &D::OnEditBoxNotify},
        {TimeBarID,      KtRoute<D>::AnyEvent,  &D::OnTimeUp},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

// Enter in the edit field takes the place of a button: with text it answers OK, on an empty field
// Cancel. Other events are reported as not handled.
INT KtGaraDialogBox::OnEditBoxNotify(INT event) {
    if (event == KtEditBox::EV_COMPLETE) return OnOKBtnClick();
    if (event == KtEditBox::EV_ENTER_EMPTY) return OnCancelBtnClick();
    return 0;
}

// A question whose time runs out counts as refused, with the same cleanup as a click on Cancel.
INT KtGaraDialogBox::OnTimeUp() { return OnCancelBtnClick(); }

// Reports each key as handled, whether or not it does anything. Enter means OK when an edit field
// is shown or when the kind is 16, 29 or 31, which Arrange shows with the OK button alone; a plain
// question is cancelled by it, so that a stray Enter does not agree to anything.
INT KtGaraDialogBox::OnKeyDown(WPARAM wParam, LPARAM /*lParam*/) {
    if ((INT)wParam != VK_RETURN) return 1;
    // This question ignores Enter and has to be answered in another way, such as by a button.
    if (m_nKind == 70 && m_nReserved[0] == 1510) return 1;
    if (!m_bEditShown && m_nKind != 29 && m_nKind != 31 && m_nKind != 16)
        OnCancelBtnClick();
    else
        OnOKBtnClick();
    return 1;
}

// The base class takes the focus first and the edit field second; in the other order the dialog
// would take it back from the field.
void KtGaraDialogBox::SetFocus() {
    KControl::SetFocus();
    if (m_bEditShown && m_pEditBox) m_pEditBox->SetFocus();
}

INT KtGaraDialogBox::OnKeypadButton(INT index) {
    if (!m_pEditBox) return 0;
    // The digit is counted up from the character 1: index 0 gives 1, index 4 gives 5 and index 8
    // gives 9. Zero does not fit this row and has index 9.
    if (index >= 0 && index <= 8) {
        const TCHAR digit[2] = {(TCHAR)(u'1' + index), 0};
        m_pEditBox->AddString(digit, 1);
    } else if (index == 9) {
        m_pEditBox->AddString(u"0", 1);
    } else if (index == 10) {
        // Backspace goes to the edit field as a key press, so the field applies its own rule for
        // deleting.
        SendMessageTo(m_pEditBox->GetHandle(), WM_KEYDOWN, VK_BACK, 0);
    } else if (index == 11) {
        // Sixteen characters hold any 32-bit number: the longest, -2147483648, needs eleven and
        // the terminator. The field is emptied first because AddString adds to what is there.
        TCHAR all[16];
        appSnprintf(all, 16, u"%d", m_nAllAmount);
        m_pEditBox->Clear();
        m_pEditBox->AddString(all, 1);
    } else if (index == 12) {
        m_pEditBox->Clear();
        // The field is left with a 0 rather than empty. A digit typed behind it does no harm to
        // the amount, since ReadTypedNumber reads 05 as 5.
        m_pEditBox->AddString(u"0", 1);
    } else {
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Records, showing and hiding

void KtGaraDialogBox::Clear() {
    // Marks the box as empty, so that the next SetDialogBox has no old question to answer and
    // HideWindow sends nothing. The answered flag, the edit type, the location and the sounds are
    // not reset here; SetDialogBox overwrites the last three with each record.
    m_nKind = -1;
    m_pOwner = nullptr;
    m_bEditShown = 0;
    m_nAllAmount = 0;
    m_bTimeBarShown = 0;
    m_nTimeBarLength = 10000;
    m_nItemClassID = 0;
    m_bLargeLimit = 0;
    m_strMessage = FString();
    m_strReserved = FString();
    m_nReserved[0] = m_nReserved[1] = m_nReserved[2] = 0;
    if (m_pEditBox) m_pEditBox->Clear();
}

// The old question is answered while its kind, owner and reserved values are still in place, then
// everything is cleared, then the new record is copied. Clearing earlier would lose the old
// answer. Showing the window is left to the caller, after this call.
void KtGaraDialogBox::SetDialogBox(const KtDialogBoxInfo& info) {
    guard(KtGaraDialogBox::SetDialogBox);
    if (m_nKind == 70 && m_nReserved[0] == 1510)
        HideWindow();
    else if (m_nKind != -1)
        OnCancelBtnClick();
    // Needed for the copies below that skip empty values: an empty message, an empty reserved text
    // or a reserved number of 0 is not copied, and without this step the previous question's value
    // would remain.
    Clear();
    m_bLargeLimit = info.LargeLimit;
    m_nKind = info.Kind;
    m_nEditType = info.EditType;
    if (m_pEditBox) m_pEditBox->SetEditType(info.EditType);
    m_bEditShown = info.EditShown;
    m_nItemClassID = info.ItemClassID;
    m_pOwner = info.Owner;
    m_bTimeBarShown = info.ProgressShown;
    if (m_pTimeBar) {
        if (m_bTimeBarShown) {
            // The length is taken from the record only for a shown bar; otherwise the 10000 set by
            // Clear stands. Arrange passes the length on to the bar when the window is shown.
            m_nTimeBarLength = info.ProgressTime;
            m_pTimeBar->ShowWindow();
            m_pTimeBar->Reset();
            m_pTimeBar->Start();
        } else {
            m_pTimeBar->HideWindow();
        }
    }
    // The formatted message wins when the record carries both; with neither the message stays
    // empty and OnPaint draws no text.
    if (!info.FormattedMessage.IsEmpty())
        m_strMessage = info.FormattedMessage;
    else if (!info.Message.IsEmpty())
        m_strMessage = info.Message;
    if (!info.ReservedText.IsEmpty()) m_strReserved = info.ReservedText;
    for (INT i = 0; i < 3; ++i)
        if (info.Reserved[i] != 0) m_nReserved[i] = info.Reserved[i];
    m_nAllAmount = info.AllAmount;
    m_Location = info.Location;
    m_strSound1 = info.Sound1;
    m_strSound2 = info.Sound2;
    // Has to follow the copy of EditShown, because SetEditText does nothing while the field is
    // marked as not shown.
    if (m_bEditShown && !info.DefaultEditText.IsEmpty()) SetEditText(*info.DefaultEditText);
    unguard;
}

// The strings are looked up just to see whether they have text; the button itself receives the id.
// Each button is decided separately, so one can change while the other keeps its text, and without
// game data neither changes.
void KtGaraDialogBox::SetButtonName(INT okId, INT cancelId) {
    const TCHAR* ok = GQxGameData ? GQxGameData->GetSystemString(okId) : nullptr;
    const TCHAR* cancel = GQxGameData ? GQxGameData->GetSystemString(cancelId) : nullptr;
    if (m_pOKButton && ok && *ok) m_pOKButton->SetButtonName(okId);
    if (m_pCancelButton && cancel && *cancel) m_pCancelButton->SetButtonName(cancelId);
}

// Adds to the field's present content; a caller that wants to replace the text has to clear the
// field first, as the keypad's all key does.
void KtGaraDialogBox::SetEditText(const TCHAR* text) {
    if (m_bEditShown && text && m_pEditBox) m_pEditBox->AddString(text, 1);
}

// The text belongs to the edit field and can change with it, so a caller that needs it across an
// action keeps a copy, as OnOKBtnClick does.
const TCHAR* KtGaraDialogBox::GetEditText() const { return m_pEditBox ? m_pEditBox->GetBuffer() : nullptr; }

void KtGaraDialogBox::HideWindow() {
    guard(KtGaraDialogBox::HideWindow);
    // A shown kind-70 question that disappears without an answer still owes one, so 0 is sent
    // between its first and third reserved values. After OK or Cancel the answered flag, or the
    // kind of -1 left by Clear, prevents a second reply.
    if (IsShowWindow(0) && !m_bAnswered && m_nKind == 70) {
        QxParamStack stack(10);
        stack.PushBack(m_nReserved[0]);
        stack.PushBack(0);
        stack.PushBack(m_nReserved[2]);
        if (KConsoleServices* console = Console()) console->SendConfirmDlg(stack);
    }
    // Hiding also discards the record, so showing the box again needs a new SetDialogBox. This
    // comes after the reply above, which reads the reserved values that Clear sets to 0.
    Clear();
    KControl::HideWindow();
    unguard;
}

// Expects a loaded record: the sounds and the layout both come from it.
void KtGaraDialogBox::ShowWindow() {
    guard(KtGaraDialogBox::ShowWindow);
    KControl::ShowWindow();
    if (KConsoleServices* console = Console()) {
        console->PlayConsoleSound(*m_strSound1);
        console->PlaySystemMsgSound(*m_strSound2);
    }
    Arrange();
    KConsoleServices* console = Console();
    KtConsole* root = console ? console->GetConsoleWnd() : nullptr;
    // Only the box that the console returns for index 1 is forced to the head of the windows;
    // another instance keeps the place that the base class gave it.
    if (root && root->GetDialogBox(1) == this) root->ForceSetHeadWindow(GetHandle());
    unguard;
}

// The same box serves every kind, so each pass sets the size and the visibility of the children
// anew instead of relying on what the last question left.
void KtGaraDialogBox::Arrange() {
    guard(KtGaraDialogBox::Arrange);
    const INT W = DialogWidth, H = DialogHeight;
    SetWindowSize((FLOAT)W, (FLOAT)H);
    // A child's position is given relative to the dialog.
    auto place = [](KtWnd* child, INT dx, INT dy) {
        if (child) child->SetPosition(dx, dy, 0, 0, 0, 0, 0);
    };
    // The pair is centred as a block 154 wide: (306 - 154) / 2 puts OK at 76 and Cancel at 156.
    place(m_pOKButton, (W - 154) / 2, 99);
    place(m_pCancelButton, (W - 154) / 2 + 80, 99);
    if (m_pOKButton) m_pOKButton->ShowWindow();
    if (m_pCancelButton) m_pCancelButton->ShowWindow();
    // OnPaint uses the same condition for the keypad's background; the two must change together,
    // or the keys and their panel come apart.
    const bool keypad = m_bEditShown && m_nEditType == 3;
    if (m_pEditBox) {
        if (m_bEditShown)
            m_pEditBox->ShowWindow();
        else
            m_pEditBox->HideWindow();
    }
    // The keypad panel is a square as wide as the dialog is high, so the window grows from 306 to
    // 434. Without this the panel and its keys would lie outside the window's rectangle, to which
    // OnPaint clips.
    if (keypad) SetWindowSize((FLOAT)(W + H), (FLOAT)H);
    for (KtButton* key : m_pKeypad) {
        if (!key) continue;
        if (keypad)
            key->ShowWindow();
        else
            key->HideWindow();
    }
    // These kinds offer nothing to refuse: Cancel, shown a few steps above, is hidden again and OK
    // moves to the middle. At width 306 that is 153 - 38 = 115, half of the 76-pixel button to
    // each side of the centre.
    if (m_nKind == 16 || m_nKind == 29 || m_nKind == 31 || m_nKind == 80) {
        if (m_pCancelButton) m_pCancelButton->HideWindow();
        place(m_pOKButton, appTrunc(m_rect.width) / 2 - 38, 99);
    }
    if (m_pTimeBar) {
        if (!m_bTimeBarShown) {
            m_pTimeBar->HideWindow();
        } else {
            m_pTimeBar->ShowWindow();
            const bool fifteenMinutes = m_nKind == 19 || m_nKind == 52;
            // A negative length becomes 0 before the cast; as an unsigned value, -1 would turn
            // into more than four billion.
            m_pTimeBar->SetProgressTime((DWORD)(fifteenMinutes ? LongTimeBar : Max(m_nTimeBarLength, 0)));
        }
    }
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Painting

INT KtGaraDialogBox::OnPaint(KtGDevice* device) {
    guard(KtGaraDialogBox::OnPaint);
    if (!device) return 0;
    const INT W = DialogWidth, H = DialogHeight;
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    // From here on coordinates count from the dialog's corner, until the origin is put back at the
    // end.
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTex, 255, 1);
    device->DrawTexture(11, 8, 24, 24, 0, 0, 24, 24, m_pWarningIcon, 255, 1);
    if (!m_strMessage.IsEmpty()) {
        FString shown;
        KConsoleServices::GetNewLineString(*m_strMessage, shown);
        // The wrap width of 258 lets the text run from x 41 to 299, which leaves a margin of 7
        // before the dialog's right edge.
        device->DrawTextW(41, 9, 0xFFDCDCDCu, *shown, W - 48);
    }
    if (m_bEditShown && m_nEditType == 3) {
        device->DrawTexture(W, 0, H, H, 0, 0, H, H, m_pKeypadBackTex, 255, 1);
        if (const TCHAR* typed = GetEditText()) {
            TCHAR digits[64] = {};
            appStrncpy(digits, typed, 64);
            TCHAR words[256] = {};
            KWndUtil::ConvertNumToText(words, 256, digits, 0);
            FString shown;
            KConsoleServices::GetNewLineString(words, shown);
            KtSize size;
            KtGDevice::GetTextSize(size, *shown);
            // Centred on the dialog's own 306 pixels, not on the window widened by the keypad: a
            // text 100 wide starts at 103.
            device->DrawTextW((W - size.width) / 2, 57, 0xFFE4CA7Fu, *shown);
        }
    }
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Answers

SQWORD KtGaraDialogBox::ReadTypedNumber(const TCHAR* text, UBOOL& ok) {
    // A null text means that no amount was asked for and counts as 1. A text without digits, the
    // empty one included, gives 0 with ok still 1; only an overflow clears ok. Reading stops at
    // the first other character, so " -12x" gives -12.
    ok = 1;
    if (!text) return 1;
    // A decimal number as the runtime reads one: blanks, a sign, digits up to the first other
    // character. Digits beyond the range of a 64-bit value make the number unusable.
    const TCHAR* p = text;
    while (*p == u' ' || *p == u'\t') ++p;
    bool negative = false;
    if (*p == u'+' || *p == u'-') negative = *p++ == u'-';
    QWORD value = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) {
        const QWORD digit = (QWORD)(*p - u'0');
        // Tests before multiplying, so the value itself cannot overflow. The largest accepted
        // number is 9223372036854775807: with 922337203685477580 read so far, a 7 passes, while an
        // 8 lowers the bound to 922337203685477579 and is refused. The bound is the same for
        // negative numbers.
        if (value > (0x7FFFFFFFFFFFFFFFull - digit) / 10) {
            ok = 0;
            return 0;
        }
        value = value * 10 + digit;
    }
    return negative ? -(SQWORD)value : (SQWORD)value;
}

INT KtGaraDialogBox::LimitMessageFor(SQWORD number, INT largeLimit, INT limitType) {
    // The limits themselves are still allowed. With limit type 2, 1000000 passes and 1000001 gives
    // MSG_LimitSmall, unless largeLimit is set, which raises the bound to 2000000000. Negative
    // numbers pass here; OnOKBtnClick turns them into 0.
    if ((largeLimit || limitType == 3) && number > 2000000000) return MSG_LimitLarge;
    if (!largeLimit && limitType == 2 && number > 1000000) return MSG_LimitSmall;
    // What a request can carry: an amount beyond 32 bits is refused, never wrapped.
    if (number > 0x7FFFFFFF) return MSG_LimitLarge;
    return 0;
}

INT KtGaraDialogBox::OnOKBtnClick() {
    guard(KtGaraDialogBox::OnOKBtnClick);
    // Set before anything else, so that a HideWindow reached from the action does not send the
    // kind-70 reply as well. Each way out puts it back to 0 while the object still exists.
    m_bAnswered = 1;
    if (m_bTimeBarShown && m_pTimeBar) m_pTimeBar->Stop();
    FAnswer answer;
    answer.Ok = true;
    const TCHAR* text = m_bEditShown ? GetEditText() : nullptr;
    // The action may clear the edit field or load another question into this box, so the answer
    // points to this copy, which lives until the method returns.
    FString kept = text ? FString(text) : FString();
    answer.Text = text ? *kept : nullptr;
    if (text) {
        UBOOL ok = 1;
        const SQWORD typed = ReadTypedNumber(text, ok);
        KConsoleServices* console = Console();
        const INT limitType = console ? console->GetItemLimitType(m_nItemClassID) : 0;
        // A number too long for 64 bits has no usable value to compare, so it goes straight to the
        // large-limit message.
        const INT refusal = ok ? LimitMessageFor(typed, m_bLargeLimit, limitType) : MSG_LimitLarge;
        if (refusal) {
            // Empties the box before the refusal is shown: should the message be loaded into this
            // same box, SetDialogBox finds kind -1 and does not run Cancel for the refused
            // question.
            Clear();
            if (console) console->ShowSystemMsgDialog(refusal);
            m_bAnswered = 0;
            return 1;
        }
        // The cast loses nothing, since LimitMessageFor has refused whatever is above 0x7FFFFFFF.
        // Without a shown edit field this step is skipped and Number keeps its default of 1.
        answer.Number = typed < 0 ? 0 : (INT)typed;
    }
    // When the action leaves the box open, only the flag is reset, so that the question can be
    // answered again. The object is checked first because the action may have destroyed it.
    if (RunKindAction(answer) == OUT_Close) CloseAfterAnswer();
    else if (UObject::IsValidObject(this)) m_bAnswered = 0;
    return 1;
    unguard;
}

INT KtGaraDialogBox::OnCancelBtnClick() {
    guard(KtGaraDialogBox::OnCancelBtnClick);
    m_bAnswered = 1;
    if (m_pTimeBar) m_pTimeBar->Stop();
    if (m_pEditBox && m_pEditBox->IsFocused()) m_pEditBox->ReleaseFocus();
    FAnswer answer;
    answer.Ok = false;
    // The outcome is not used: unlike OK, Cancel goes on to close the box whatever the action
    // returns.
    RunKindAction(answer);
    if (!UObject::IsValidObject(this)) return 1;
    // Clearing first sets the kind to -1, so the HideWindow that follows has no question left to
    // reply to.
    Clear();
    HideWindow();
    ReleaseFocus();
    m_bAnswered = 0;
    return 1;
    unguard;
}

// The answered flag is reset last, so that the hiding still runs as part of the answer.
void KtGaraDialogBox::CloseAfterAnswer() {
    if (!UObject::IsValidObject(this)) return;
    Clear();
    HideWindow();
    if (m_pEditBox && m_pEditBox->IsFocused()) m_pEditBox->ReleaseFocus();
    ReleaseFocus();
    m_bAnswered = 0;
}

// A result of 0 can mean no owner, an owner that is gone or one that returned 0; callers cannot
// tell these apart.
INT KtGaraDialogBox::SendToOwner(DWORD message, WPARAM wParam, LPARAM lParam) {
    if (!m_pOwner) return 0;
    // The owner may have gone since it opened the dialog: only a handle the root still knows
    // is used.
    KConsoleServices* console = Console();
    KtVirtualWndMain* root = console ? console->GetWndMain() : nullptr;
    if (!root || !root->IsRegistered(m_pOwner)) return 0;
    return SendMessageTo(m_pOwner, message, wParam, lParam);
}

KtGaraDialogBox::EOutcome KtGaraDialogBox::OwnerAnswer(EOwnerAnswer mode, DWORD message, WPARAM wParam,
                                                       LPARAM lParam) {
    // Plain messages close the box whatever the owner returns, and so does a question without an
    // owner, which nobody could accept.
    if (mode == OWNER_Plain || !m_pOwner) {
        SendToOwner(message, wParam, lParam);
        return OUT_Close;
    }
    // Kept because the owner's handler can reload this box while the message is being sent. If a
    // kind-5 question is answered and the handler opens kind 7 here, the kinds differ and the new
    // question stays open.
    const INT kind = m_nKind;
    if (SendToOwner(message, wParam, lParam)) {
        // The owner may have loaded another dialog into this box; that one stays.
        return UObject::IsValidObject(this) && m_nKind == kind ? OUT_Close : OUT_Stay;
    }
    // The limit message appears only while the refused question is still the one loaded; OWNER_C
    // refuses silently. An owner that is set but no longer registered also ends here, since
    // SendToOwner gives 0 for it.
    if (mode != OWNER_C && UObject::IsValidObject(this) && m_nKind == kind)
        if (KConsoleServices* console = Console()) console->ShowSystemMsgDialog(MSG_LimitLarge);
    return OUT_Stay;
}

KtGaraDialogBox::EOutcome KtGaraDialogBox::OpenFollowUp(INT kind, INT message, INT editShown, INT editType,
                                                        const TCHAR* reserved) {
    KtDialogBoxInfo info;
    info.Kind = kind;
    info.SetSystemMessage(message);
    info.EditShown = editShown;
    info.EditType = editType;
    info.FirstBox = 1;
    // Makes this dialog the receiver of the follow-up's owner messages.
    info.Owner = GetHandle();
    if (reserved) info.SetReserved(reserved);
    if (KConsoleServices* console = Console()) console->ShowDialogBox(info);
    // Staying is the only outcome that fits: closing would clear the box, and with it a follow-up
    // just loaded into it.
    return OUT_Stay;
}
