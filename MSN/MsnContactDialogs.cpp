/*
 * Runs the messenger's dialogs from small tables: the base class reads a layout and a control
 * table through virtual calls, makes the children from them, paints, and turns button
 * notifications into OnOK or hiding. A derived dialog supplies its tables, resets its controls in
 * ShowWindow and sends its request to the client or the owning window in OnOK. The answer of OnOK
 * decides whether the dialog closes, so a handler that wants to stay open or has more to ask
 * returns 0. Group dialogs share one way of filling a combo box and reading a group id back from
 * it. The dialog for users who added the player also owns a queue of contact copies, which it
 * works off from the front.
 */
#include "MsnContactDialogs.h"

#include "FriendLists.h"
#include "GroupList.h"
#include "KtCheckBox.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "Msn.h"
#include "MsnGameText.h"
#include "MsnGroup.h"
#include "MsnPanelPaint.h"
#include "MsnWnd.h"

// A class declared with DECLARE_CLASS needs its matching entry here, so a new dialog has to be
// added to this list as well.
IMPLEMENT_CLASS(MsnContactDialog)
IMPLEMENT_CLASS(AddFriendDialog)
IMPLEMENT_CLASS(RemoveFriendDialog)
IMPLEMENT_CLASS(MoveGroupDialog)
IMPLEMENT_CLASS(AddedConfirmDialog)
IMPLEMENT_CLASS(OfflineConfirmDialog)
IMPLEMENT_CLASS(AddGroupDialog)
IMPLEMENT_CLASS(RenameGroupDialog)
IMPLEMENT_CLASS(RemoveGroupDialog)
IMPLEMENT_CLASS(MessageDialog)

namespace {
// Expands to two initializers, so a button row that writes it inside braces receives two texture
// names.
#define MSN_DIALOG_BUTTON u"QxUI_Tz3.Button.btn1_normal", u"QxUI_Tz3.Button.btn1_normalon"
const TCHAR* const GSystemBack = u"QxUI_Tz3.dialog.system_back";
const TCHAR* const GRadioChecked = u"QxUI_Tz3.RadioCtrl.radiobutton2";
const TCHAR* const GRadioUnchecked = u"QxUI_Tz3.RadioCtrl.radiobutton1";
// Combo boxes of the dialogs are registered with this style.
constexpr DWORD GComboStyle = 0x12;
}  // namespace

// ---- The shared frame ----

const MsnContactDialog::FLayout& MsnContactDialog::GetLayout() const {
    // The two -1 ids and the -1 text mean no usable button id and no message; a derived dialog
    // replaces the whole layout rather than single fields.
    static const FLayout layout = {GSystemBack, -1, 11, 16, 22, -1, -1, 0, 0, 0, 0};
    return layout;
}

// GetLayout and GetControls are virtual, so the derived dialog's tables are only reachable once
// construction is over; that is why the children are made here and not in the constructor.
INT MsnContactDialog::OnCreate() {
    guard(MsnContactDialog::OnCreate);
    KtDialogBox::OnCreate();
    const FLayout& layout = GetLayout();
    m_pBackTex = LoadTexture(layout.Background, 1);
    INT count = 0;
    // GetControls sets count before the table is used. A null table, the base class's answer,
    // leaves the dialog with just its buttons.
    if (const KtChildRow* rows = GetControls(count)) KtMakeChildren(*this, rows, count);
    // OK and cancel: 76 x 23, system strings 140 and 141.
    const KtChildRow buttons[] = {
        {KtChild::Button, layout.OKButtonID, layout.OKX, layout.OKY, 76, 23, {MSN_DIALOG_BUTTON}, 140},
        {KtChild::Button, layout.CancelButtonID, layout.CancelX, layout.CancelY, 76, 23, {MSN_DIALOG_BUTTON}, 141},
    };
    // Cancel stands last in the array so that a count of 1 leaves it out. MessageDialog, with
    // cancel id -1, gets the OK button alone.
    KtMakeChildren(*this, buttons, layout.CancelButtonID >= 0 ? 2 : 1);
    return 1;
    unguard;
}

INT MsnContactDialog::OnDestroy() { return KtDialogBox::OnDestroy(); }

INT MsnContactDialog::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(MsnContactDialog::DispatchWndMsg);
    // The dialog box sees the message first, and whatever it takes never reaches the button
    // handling below.
    if (KtDialogBox::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message != KWM_NOTIFY) return 0;
    const FLayout& layout = GetLayout();
    const INT id = (INT)wParam;
    // The test for a non-negative id keeps a dialog without a cancel button from treating a
    // notification with id -1 as cancel.
    if (layout.CancelButtonID >= 0 && id == layout.CancelButtonID) {
        HideWindow();
        return 1;
    }
    if (id == layout.OKButtonID) {
        // HideWindow is virtual, so closing also runs a derived dialog's cleanup. OnOK has to
        // finish its work with the dialog's data before returning nonzero.
        if (OnOK()) HideWindow();
        return 1;
    }
    return OnControl(id, (INT)lParam);
    unguard;
}

void MsnContactDialog::PaintText(KtGDevice* device) {
    const FLayout& layout = GetLayout();
    if (layout.Text < 0) return;
    // The wrap width follows the dialog's current width: at 220 wide with a TextWrap of 22, lines
    // break at 198.
    device->DrawTextW(layout.TextX, layout.TextY, MsnPanelPaint::TextColor, *MsnGameText::SystemMessage(layout.Text),
                      appTrunc(m_rect.width) - layout.TextWrap);
}

INT MsnContactDialog::OnPaint(KtGDevice* device) {
    guard(MsnContactDialog::OnPaint);
    // The text must be drawn between BeginFull and End, and after the background, which would
    // otherwise cover it.
    MsnPanelPaint::BeginFull(*this, device, m_pBackTex);
    PaintText(device);
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}

// Folds a missing box, a null buffer and an empty text into one null answer, so callers need a
// single test before they build an FString from it.
const TCHAR* MsnContactDialog::EditText(KtEditBox* box) {
    const TCHAR* text = box ? box->GetBuffer() : nullptr;
    return text && *text ? text : nullptr;
}

void MsnContactDialog::FillGroups(KtComboBox* combo) {
    if (!combo) return;
    // Clearing comes first so that a reopened dialog does not list its groups twice. Without a
    // client or a group list the box simply stays empty.
    combo->Clear();
    FriendLists* lists = m_pClient ? m_pClient->GetFriendLists() : nullptr;
    GroupList* groups = lists ? lists->GetGroups() : nullptr;
    // The group id travels with the entry as its reserved value. Null groups are skipped, so a row
    // number need not match the group's index and must not be used in its place.
    for (INT i = 0; groups && i < groups->Num(); ++i)
        if (MsnGroup* group = groups->GetGroup(i)) combo->AddStringWithReserved(*group->GetDecodedName(), group->GetId());
}

// With groups of ids 0, 3 and 7 listed in that order, selecting row 1 gives 3. Since 0 can be a
// real id, callers test for a negative answer and not for zero.
INT MsnContactDialog::SelectedGroup(KtComboBox* combo) {
    const INT selected = combo ? combo->GetSelectedNum() : -1;
    return selected >= 0 ? combo->GetReserved(selected) : -1;
}

// ---- Add contact ----

const MsnContactDialog::FLayout& AddFriendDialog::GetLayout() const {
    static const FLayout layout = {GSystemBack, 1314, 11, 16, 22, OKButtonID, CancelButtonID, 51, 75, 131, 75};
    return layout;
}

const KtChildRow* AddFriendDialog::GetControls(INT& count) const {
    using D = AddFriendDialog;
    // The row's keep entry names the member that holds the control, which the other methods then
    // use. The count set below has to match the number of rows.
    static const KtChildRow rows[] = {
        // kind            id      x   y   w    h   textures caption keep                 values
        {KtChild::EditBox, EditID, 50, 48, 156, 17, {},      -1,     KtKeep<&D::m_pEdit>, {0, 1, 150, 0, 0}},
    };
    count = 1;
    return rows;
}

void AddFriendDialog::ShowWindow() {
    MsnContactDialog::ShowWindow();
    // The edit box outlives a closing of the dialog, so the account typed last time is removed at
    // each showing.
    if (m_pEdit) m_pEdit->Clear();
}

// An empty account sends no request, yet the dialog still closes because the answer is 1 either
// way.
INT AddFriendDialog::OnOK() {
    if (const TCHAR* account = EditText(m_pEdit))
        if (m_pClient) m_pClient->AddFriend(FString(account), 1);
    return 1;
}

// ---- Remove contact ----

const MsnContactDialog::FLayout& RemoveFriendDialog::GetLayout() const {
    static const FLayout layout = {u"QxUI_Tz3.Msn.msn_optionback4", 1315, 11, 16, 22, OKButtonID, CancelButtonID, 51, 112, 131, 112};
    return layout;
}

const KtChildRow* RemoveFriendDialog::GetControls(INT& count) const {
    using D = RemoveFriendDialog;
    static const KtChildRow rows[] = {
        // kind             id  x   y   w    h   textures caption keep                     values {checked, left, width, source}
        {KtChild::CheckBox, 0,  13, 63, 300, 12, {},      1316,   KtKeep<&D::m_pBlockBox>, {0, 0, 0, KtCheckBox::TS_SystemMessage}},
    };
    count = 1;
    return rows;
}

void RemoveFriendDialog::ShowWindow() {
    MsnContactDialog::ShowWindow();
    // Unchecks the box at each showing, so a block chosen for one contact does not carry over to
    // the next.
    if (m_pBlockBox) m_pBlockBox->SetChecked(0);
}

void RemoveFriendDialog::PaintText(KtGDevice* device) {
    MsnContactDialog::PaintText(device);
    // This second message lies between the check box at y 63 and the buttons at y 112; the first
    // one comes from the layout through the base class.
    device->DrawTextW(11, 87, MsnPanelPaint::TextColor, *MsnGameText::SystemMessage(1317), appTrunc(m_rect.width) - 22);
}

// The account is asked for when OK is pressed, not when the dialog opens, so the selection at that
// moment counts. If the owner reports none, the dialog closes without a request; an empty account
// brings up message 1351 instead.
INT RemoveFriendDialog::OnOK() {
    guard(RemoveFriendDialog::OnOK);
    FString account;
    if (!m_pOwner || !m_pOwner->GetSelectedAccount(account)) return 1;
    if (account.IsEmpty()) {
        // The message dialog takes this dialog's place.
        m_pOwner->ShowMessageDialog(1351);
        return 0;
    }
    if (m_pClient) m_pClient->RemoveFriend(account, m_pBlockBox && m_pBlockBox->IsChecked() ? 1 : 0);
    return 1;
    unguard;
}

// ---- Move to group ----

const MsnContactDialog::FLayout& MoveGroupDialog::GetLayout() const {
    static const FLayout layout = {GSystemBack, 1320, 11, 16, 22, OKButtonID, CancelButtonID, 51, 75, 131, 75};
    return layout;
}

const KtChildRow* MoveGroupDialog::GetControls(INT& count) const {
    using D = MoveGroupDialog;
    static const KtChildRow rows[] = {
        // kind             id  x   y   w    h   textures caption keep                  values event               style
        {KtChild::ComboBox, 0,  50, 48, 156, 17, {},      -1,     KtKeep<&D::m_pCombo>, {},    KtChildRow::NoEvent, GComboStyle},
    };
    count = 1;
    return rows;
}

void MoveGroupDialog::ShowWindow() {
    MsnContactDialog::ShowWindow();
    // Refilled at each showing, so groups added, renamed or removed since the last time are
    // reflected.
    FillGroups(m_pCombo);
}

INT MoveGroupDialog::OnOK() {
    const INT target = SelectedGroup(m_pCombo);
    // The old group id comes from the copy kept by SetFriend, which therefore has to be called
    // before OK can be pressed. With no group selected the target is -1 and no request goes out.
    if (target >= 0 && m_pClient) m_pClient->MoveGroup(m_Friend, m_Friend.GetGroupId(), target);
    return 1;
}

// ---- Added by a user ----

const MsnContactDialog::FLayout& AddedConfirmDialog::GetLayout() const {
    static const FLayout layout = {u"QxUI_Tz3.Msn.msn_optionback3", -1, 0, 0, 0, OKButtonID, CancelButtonID, 132, 136, 212, 136};
    return layout;
}

const KtChildRow* AddedConfirmDialog::GetControls(INT& count) const {
    using D = AddedConfirmDialog;
    // The slot numbers matter: SetBoxes and OnOK rely on 0 being allow, 1 block and 2 add. The
    // first values, 1, 0 and 1, match what SetBoxes(1) sets.
    static const KtChildRow rows[] = {
        // kind             id          x   y    w    h   textures                         caption keep                     values
        {KtChild::CheckBox, AllowBoxID, 44, 50,  300, 12, {GRadioChecked, GRadioUnchecked}, 1026,   KtKeepAt<&D::m_pBoxes, 0>, {1, 0, 0}},
        {KtChild::CheckBox, BlockBoxID, 44, 69,  300, 12, {GRadioChecked, GRadioUnchecked}, 1027,   KtKeepAt<&D::m_pBoxes, 1>, {0, 0, 0}},
        {KtChild::CheckBox, AddBoxID,   13, 112, 200, 12, {},                               1028,   KtKeepAt<&D::m_pBoxes, 2>, {1, 0, 0}},
    };
    count = 3;
    return rows;
}

// The queue holds raw pointers owned by the dialog, so contacts still waiting when it is destroyed
// are freed here.
AddedConfirmDialog::~AddedConfirmDialog() { DropAll(); }

// Allow and block are separate check boxes, so their exclusion is kept here: allow 1 gives 1, 0, 1
// and allow 0 gives 0, 1, 0.
void AddedConfirmDialog::SetBoxes(INT allow) {
    if (m_pBoxes[0]) m_pBoxes[0]->SetChecked(allow);
    if (m_pBoxes[1]) m_pBoxes[1]->SetChecked(!allow);
    if (m_pBoxes[2]) m_pBoxes[2]->SetChecked(allow);
}

void AddedConfirmDialog::ShowWindow() {
    MsnContactDialog::ShowWindow();
    SetBoxes(1);
}

void AddedConfirmDialog::HideWindow() {
    MsnContactDialog::HideWindow();
    // Cancel ends here too, so it discards all waiting users, not just the one displayed, and
    // sends no request for them.
    DropAll();
}

INT AddedConfirmDialog::OnControl(INT id, INT) {
    // Setting all three boxes anew overrides any change the clicked box made to its own mark, so
    // clicking a box that is already checked leaves it checked.
    if (id == AllowBoxID || id == AddBoxID) {
        SetBoxes(1);
        return 1;
    }
    if (id == BlockBoxID) {
        SetBoxes(0);
        return 1;
    }
    return 0;
}

void AddedConfirmDialog::AddPending(MsnFriend contact) {
    // A second report for a waiting account is ignored, so the earlier copy and its place in the
    // queue stay as they are.
    for (MsnFriend* queued : m_Pending)
        if (queued->GetAccount() == contact.GetAccount()) return;
    m_Pending.AddItem(new MsnFriend(contact));
}

// Deletes the contact before removing its slot, since removing the pointer alone would not free
// it. References to the first contact are invalid afterwards.
void AddedConfirmDialog::DropFirst() {
    if (m_Pending.Num() == 0) return;
    delete m_Pending(0);
    m_Pending.Remove(0);
}

void AddedConfirmDialog::DropAll() {
    for (MsnFriend* queued : m_Pending) delete queued;
    m_Pending.Empty();
}

INT AddedConfirmDialog::OnOK() {
    if (m_Pending.Num() > 0) {
        const INT allow = m_pBoxes[0] && m_pBoxes[0]->IsChecked() ? 1 : 0;
        // The request has to precede DropFirst, which deletes the record the account is read from.
        if (m_pClient) m_pClient->AddFriend(m_Pending(0)->GetAccount(), allow);
        DropFirst();
    }
    // The next user waits for an answer in the open dialog.
    return m_Pending.Num() == 0;
}

void AddedConfirmDialog::PaintText(KtGDevice* device) {
    // There is nobody to name when the queue is empty, and m_Pending(0) below needs at least one
    // entry.
    if (m_Pending.Num() == 0) return;
    MsnFriend& first = *m_Pending(0);
    const INT w = appTrunc(m_rect.width);
    // The text is filled in at each painting from the head of the queue, so the next user's name
    // appears once the one before has been answered.
    FString text = MsnGameText::SystemMessage(1352);
    MsnGameText::Substitute(text, u"$s1", first.GetDecodedNickname());
    MsnGameText::Substitute(text, u"$s2", first.GetAccount());
    device->DrawTextW(46, 16, MsnPanelPaint::TextColor, *text, w - 46);
    device->DrawTextW(13, 90, MsnPanelPaint::TextColor, *MsnGameText::SystemMessage(1353), w - 22);
}

// ---- Appear offline ----

const MsnContactDialog::FLayout& OfflineConfirmDialog::GetLayout() const {
    static const FLayout layout = {GSystemBack, 1350, 11, 16, 22, OKButtonID, CancelButtonID, 51, 75, 131, 75};
    return layout;
}

INT OfflineConfirmDialog::OnOK() {
    // This dialog is built without a client, so the request goes through the owning window.
    if (m_pOwner) m_pOwner->SetInvisible();
    return 1;
}

// ---- Add group ----

const MsnContactDialog::FLayout& AddGroupDialog::GetLayout() const {
    static const FLayout layout = {GSystemBack, 1321, 11, 16, 22, OKButtonID, CancelButtonID, 51, 75, 131, 75};
    return layout;
}

const KtChildRow* AddGroupDialog::GetControls(INT& count) const {
    using D = AddGroupDialog;
    static const KtChildRow rows[] = {
        {KtChild::EditBox, EditID, 50, 48, 156, 17, {}, -1, KtKeep<&D::m_pEdit>, {0, 1, 150, 0, 0}},
    };
    count = 1;
    return rows;
}

void AddGroupDialog::ShowWindow() {
    MsnContactDialog::ShowWindow();
    if (m_pEdit) m_pEdit->Clear();
}

INT AddGroupDialog::OnOK() {
    if (const TCHAR* name = EditText(m_pEdit))
        if (m_pClient) m_pClient->AddGroup(FString(name));
    // Closes even when no name was typed; in that case no group is requested.
    return 1;
}

// ---- Rename group ----

const MsnContactDialog::FLayout& RenameGroupDialog::GetLayout() const {
    static const FLayout layout = {GSystemBack, 1322, 11, 16, 12, OKButtonID, CancelButtonID, 51, 75, 131, 75};
    return layout;
}

const KtChildRow* RenameGroupDialog::GetControls(INT& count) const {
    using D = RenameGroupDialog;
    // The combo box picks the group and the edit box beside it takes the new name; they span x 50
    // to 128 and 135 to 213.
    static const KtChildRow rows[] = {
        // kind             id      x    y   w   h   textures caption keep                  values             event                style
        {KtChild::ComboBox, 0,      50,  48, 78, 17, {},      -1,     KtKeep<&D::m_pCombo>, {},                KtChildRow::NoEvent, GComboStyle},
        {KtChild::EditBox,  EditID, 135, 48, 78, 17, {},      -1,     KtKeep<&D::m_pEdit>,  {0, 1, 150, 0, 0}},
    };
    count = 2;
    return rows;
}

void RenameGroupDialog::ShowWindow() {
    MsnContactDialog::ShowWindow();
    if (m_pEdit) m_pEdit->Clear();
    FillGroups(m_pCombo);
}

INT RenameGroupDialog::OnOK() {
    const INT group = SelectedGroup(m_pCombo);
    const TCHAR* name = EditText(m_pEdit);
    // Both a selected group and a name are needed. If either is lacking, the dialog closes without
    // a request.
    if (group >= 0 && name && m_pClient) m_pClient->RenameGroup(group, FString(name));
    return 1;
}

// ---- Remove group ----

const MsnContactDialog::FLayout& RemoveGroupDialog::GetLayout() const {
    static const FLayout layout = {GSystemBack, 1323, 11, 16, 22, OKButtonID, CancelButtonID, 51, 75, 131, 75};
    return layout;
}

const KtChildRow* RemoveGroupDialog::GetControls(INT& count) const {
    using D = RemoveGroupDialog;
    static const KtChildRow rows[] = {
        {KtChild::ComboBox, 0, 50, 48, 156, 17, {}, -1, KtKeep<&D::m_pCombo>, {}, KtChildRow::NoEvent, GComboStyle},
    };
    count = 1;
    return rows;
}

void RemoveGroupDialog::ShowWindow() {
    MsnContactDialog::ShowWindow();
    FillGroups(m_pCombo);
}

INT RemoveGroupDialog::OnOK() {
    const INT group = SelectedGroup(m_pCombo);
    if (group < 0) return 1;
    // A group that still has contacts is refused: with 2 counted, message 1366 is shown and the 0
    // keeps the caller from hiding the dialog. With 0 counted, the request goes to the client.
    if (m_pOwner && m_pOwner->CountGroupContacts(group) > 0) {
        m_pOwner->ShowMessageDialog(1366);
        return 0;
    }
    if (m_pClient) m_pClient->RemoveGroup(group);
    return 1;
}

// ---- Message ----

const MsnContactDialog::FLayout& MessageDialog::GetLayout() const {
    // The cancel id of -1 makes OnCreate leave that button out, so the last two coordinates are
    // not used.
    static const FLayout layout = {GSystemBack, -1, 11, 16, 22, OKButtonID, -1, 90, 75, 0, 0};
    return layout;
}

void MessageDialog::PaintText(KtGDevice* device) {
    // The text comes from SetText instead of a system message, and an empty one draws nothing. The
    // position and margin are written out here, so changing them in the layout would not move this
    // text.
    if (!m_strText.IsEmpty())
        device->DrawTextW(11, 16, MsnPanelPaint::TextColor, *m_strText, appTrunc(m_rect.width) - 22);
}
