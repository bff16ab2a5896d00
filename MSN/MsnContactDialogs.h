// The messenger's nine contact dialogs. Each collects one decision and turns it into one request
// of the client: add a contact, remove (and perhaps block) the selected contact, answer users who
// put the player on their list, move a contact to another group, add, rename or remove a group,
// confirm appearing offline, or just show one message. They share one frame (MsnContactDialog):
// a background over the whole dialog, a text at the top, their controls as a child table, and an
// OK and a cancel button whose notifications close the dialog.
#pragma once

#include "KtDialogBox.h"
#include "MsnFriend.h"

struct KtChildRow;
class KtCheckBox;
class KtComboBox;
class KtEditBox;
class Msn;
class MsnWnd;
class UTexture;

class KWINDOW_API MsnContactDialog : public KtDialogBox {
    DECLARE_CLASS(MsnContactDialog, KtDialogBox, 0, KWindow)
public:
    // The frame of one dialog as its table prints it.
    struct FLayout {
        const TCHAR* Background;
        // The system message drawn at (TextX, TextY), wrapped to the width less TextWrap; -1 none.
        INT Text;
        INT TextX, TextY, TextWrap;
        INT OKButtonID, CancelButtonID;
        INT OKX, OKY, CancelX, CancelY;
    };

    MsnContactDialog() = default;
    MsnContactDialog(MsnWnd* owner, Msn* client) : m_pOwner(owner), m_pClient(client) {}

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    // The OK button's action; the dialog hides afterwards unless it answers 0.
    virtual INT OnOK() { return 1; }
    // The control notifications of the dialog's own controls; 1 when taken.
    virtual INT OnControl(INT id, INT event) { return 0; }
    // The dialog's frame and its further controls.
    virtual const FLayout& GetLayout() const;
    virtual const KtChildRow* GetControls(INT& count) const {
        count = 0;
        return nullptr;
    }
    // What is drawn over the background; the layout's text by default.
    virtual void PaintText(KtGDevice* device);

    Msn* GetClient() const { return m_pClient; }
    MsnWnd* GetOwner() const { return m_pOwner; }
    // The text of an edit box or null when it is empty or missing.
    static const TCHAR* EditText(KtEditBox* box);
    // The combo box emptied and filled with the client's groups: decoded name, group id.
    void FillGroups(KtComboBox* combo);
    // The group id of the combo box's selected item, or -1 when none is selected.
    static INT SelectedGroup(KtComboBox* combo);

protected:
    MsnWnd* m_pOwner = nullptr;
    Msn* m_pClient = nullptr;
    UTexture* m_pBackTex = nullptr;
};

// The account to add, added on the allow side.
class KWINDOW_API AddFriendDialog : public MsnContactDialog {
    DECLARE_CLASS(AddFriendDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { EditID = 2592, OKButtonID = 2593, CancelButtonID = 2594 };
    AddFriendDialog() = default;
    explicit AddFriendDialog(Msn* client) : MsnContactDialog(nullptr, client) {}
    void ShowWindow() override;
    INT OnOK() override;
    const FLayout& GetLayout() const override;
    const KtChildRow* GetControls(INT& count) const override;
    KtEditBox* GetEdit() const { return m_pEdit; }
    KtEditBox* m_pEdit = nullptr;
};

// Removes the contact selected in the contact tree, blocking it as well when the box is checked.
class KWINDOW_API RemoveFriendDialog : public MsnContactDialog {
    DECLARE_CLASS(RemoveFriendDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { OKButtonID = 2611, CancelButtonID = 2612 };
    RemoveFriendDialog() = default;
    RemoveFriendDialog(MsnWnd* owner, Msn* client) : MsnContactDialog(owner, client) {}
    void ShowWindow() override;
    INT OnOK() override;
    const FLayout& GetLayout() const override;
    const KtChildRow* GetControls(INT& count) const override;
    void PaintText(KtGDevice* device) override;
    KtCheckBox* GetBlockBox() const { return m_pBlockBox; }
    KtCheckBox* m_pBlockBox = nullptr;
};

// Moves the kept contact to the group chosen in the combo box.
class KWINDOW_API MoveGroupDialog : public MsnContactDialog {
    DECLARE_CLASS(MoveGroupDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { OKButtonID = 2595, CancelButtonID = 2596 };
    MoveGroupDialog() = default;
    explicit MoveGroupDialog(Msn* client) : MsnContactDialog(nullptr, client) {}
    void ShowWindow() override;
    INT OnOK() override;
    const FLayout& GetLayout() const override;
    const KtChildRow* GetControls(INT& count) const override;
    void SetFriend(MsnFriend contact) { m_Friend = contact; }
    const MsnFriend& GetFriend() const { return m_Friend; }
    KtComboBox* GetCombo() const { return m_pCombo; }
    KtComboBox* m_pCombo = nullptr;

private:
    MsnFriend m_Friend;
};

// Answers, one after the other, the users who put the player on their list: allow or block, and
// whether to add them to the own list.
class KWINDOW_API AddedConfirmDialog : public MsnContactDialog {
    DECLARE_CLASS(AddedConfirmDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { AllowBoxID = 2608, BlockBoxID = 2609, AddBoxID = 2610, OKButtonID = 2590, CancelButtonID = 2591 };
    AddedConfirmDialog() = default;
    explicit AddedConfirmDialog(Msn* client) : MsnContactDialog(nullptr, client) {}
    ~AddedConfirmDialog() override;
    void ShowWindow() override;
    // The dialog box's hiding, then every queued contact is dropped.
    void HideWindow() override;
    INT OnOK() override;
    INT OnControl(INT id, INT event) override;
    const FLayout& GetLayout() const override;
    const KtChildRow* GetControls(INT& count) const override;
    void PaintText(KtGDevice* device) override;

    // Queues a copy of the contact unless one with that account (letter case ignored) waits.
    void AddPending(MsnFriend contact);
    INT GetPendingCount() const { return m_Pending.Num(); }
    const MsnFriend* GetPending(INT i) const { return m_Pending.IsValidIndex(i) ? m_Pending(i) : nullptr; }
    KtCheckBox* GetBox(INT i) const { return i >= 0 && i < 3 ? m_pBoxes[i] : nullptr; }
    KtCheckBox* m_pBoxes[3] = {};

private:
    void SetBoxes(INT allow);
    void DropFirst();
    void DropAll();
    TArray<MsnFriend*> m_Pending;
};

// Confirms appearing offline.
class KWINDOW_API OfflineConfirmDialog : public MsnContactDialog {
    DECLARE_CLASS(OfflineConfirmDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { OKButtonID = 2605, CancelButtonID = 2606 };
    OfflineConfirmDialog() = default;
    explicit OfflineConfirmDialog(MsnWnd* owner) : MsnContactDialog(owner, nullptr) {}
    INT OnOK() override;
    const FLayout& GetLayout() const override;
};

// The name of a new group.
class KWINDOW_API AddGroupDialog : public MsnContactDialog {
    DECLARE_CLASS(AddGroupDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { EditID = 2597, OKButtonID = 2598, CancelButtonID = 2599 };
    AddGroupDialog() = default;
    explicit AddGroupDialog(Msn* client) : MsnContactDialog(nullptr, client) {}
    void ShowWindow() override;
    INT OnOK() override;
    const FLayout& GetLayout() const override;
    const KtChildRow* GetControls(INT& count) const override;
    KtEditBox* GetEdit() const { return m_pEdit; }
    KtEditBox* m_pEdit = nullptr;
};

// A group chosen in the combo box and its new name.
class KWINDOW_API RenameGroupDialog : public MsnContactDialog {
    DECLARE_CLASS(RenameGroupDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { EditID = 2600, OKButtonID = 2601, CancelButtonID = 2602 };
    RenameGroupDialog() = default;
    explicit RenameGroupDialog(Msn* client) : MsnContactDialog(nullptr, client) {}
    void ShowWindow() override;
    INT OnOK() override;
    const FLayout& GetLayout() const override;
    const KtChildRow* GetControls(INT& count) const override;
    KtComboBox* GetCombo() const { return m_pCombo; }
    KtEditBox* GetEdit() const { return m_pEdit; }
    KtComboBox* m_pCombo = nullptr;
    KtEditBox* m_pEdit = nullptr;
};

// Removes the group chosen in the combo box, only while the tree shows no contact in it.
class KWINDOW_API RemoveGroupDialog : public MsnContactDialog {
    DECLARE_CLASS(RemoveGroupDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { OKButtonID = 2603, CancelButtonID = 2604 };
    RemoveGroupDialog() = default;
    RemoveGroupDialog(MsnWnd* owner, Msn* client) : MsnContactDialog(owner, client) {}
    void ShowWindow() override;
    INT OnOK() override;
    const FLayout& GetLayout() const override;
    const KtChildRow* GetControls(INT& count) const override;
    KtComboBox* GetCombo() const { return m_pCombo; }
    KtComboBox* m_pCombo = nullptr;
};

// One message and an OK button that closes it.
class KWINDOW_API MessageDialog : public MsnContactDialog {
    DECLARE_CLASS(MessageDialog, MsnContactDialog, 0, KWindow)
public:
    enum : INT { OKButtonID = 2607 };
    const FLayout& GetLayout() const override;
    void PaintText(KtGDevice* device) override;
    void SetText(const FString& text) { m_strText = text; }
    const FString& GetText() const { return m_strText; }

private:
    FString m_strText;
};
