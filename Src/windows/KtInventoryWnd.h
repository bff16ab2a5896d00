// The native inventory window: a title frame, two inventory grids under a two-page tab control,
// the equipment panel, the adena amount, the weight bar, the item count against the inventory limit, a trash and a
// crystallize button. It keeps the first grid's display order in the character's order file:
// showing reads it, hiding writes it when the first grid holds items, destruction always.
#pragma once

#include "KtWnd.h"

#include "KtDialogBoxInfo.h"

class KtButton;
class KtItem;
class KtInventoryManager;
struct ItemPacketData;
class KtEquipItemWnd;
class KtFrameCtrl;
class KtInvenItemWnd;
class KtInvenWeightWnd;
class KtTabControl;
class KtTextBox;
class UTexture;

class KWINDOW_API KtInventoryWnd : public KtWnd {
    DECLARE_CLASS(KtInventoryWnd, KtWnd, 0, KWindow)
public:
    enum : INT { Width = 256, TitleFrameID = 242, TabControlID = 0x00FE001A };

    KtInventoryWnd();
    ~KtInventoryWnd() override;
    // Every inventory window alive, oldest first: a packet finds them without walking every
    // object of the process.
    static const TArray<KtInventoryWnd*>& GetLiveWindows();

    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    void MinimizeWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // The items the server sends: each record goes to the equipment panel (worn), the second grid
    // (quest items) or the first grid, whose item limit grows with it. Refill empties all three and
    // takes the records of the inventory's three lists.
    void AddServerItem(const ItemPacketData& record);
    void Refill(const KtInventoryManager& items);
    // One change of the server's (1 add, 2 update, 3 delete), as the inventory takes it: an
    // update changes the item of that server id in its list's place; one that its list lacks
    // leaves the list it came from and joins the end of its own; an add joins the end, a delete
    // leaves. Nothing else of the window is made again.
    void ApplyServerChange(INT workType, const ItemPacketData& record);

    // Screen points; both edges belong to the button.
    UBOOL IsOnTrashButton(INT x, INT y) const;
    UBOOL IsOnCrystallizeButton(INT x, INT y) const;
    // Writes the first grid's class ids to the order file named at the last show.
    void SaveInventoryOrder();
    // Names the order file after the player's character and reads it into the order list.
    void LoadInventoryOrder();

    // The item dialogs of the inventory's grids and equipment panel: the dialog id, the system
    // message, the owner, reserved values (server id, -1, -1); with the amount field on, the
    // item's class id and its count as the default amount.
    static KtDialogBoxInfo ItemDialog(INT id, INT message, KtWndHandle* owner, const KtItem& item, UBOOL amount);
    // The engine's drop location into a drop dialog.
    static void SetDropLocation(KtDialogBoxInfo& info);
    // While an item is dragged: the trash and crystallize flags and looks follow the screen point.
    void TrackDropButtons(INT x, INT y);
    // Both flags cleared and the normal looks back.
    void ResetDropButtons();
    // An item released over one of the window's buttons (after ResetDropButtons): the destroy
    // dialog on the trash, the crystallize dialog on the crystallize button for a player who can
    // and an item that crystallizes, nothing elsewhere.
    void DropOnButton(KtItem& item, INT x, INT y, KtWndHandle* owner);
    INT IsOverTrash() const { return m_bOverTrash; }
    INT IsOverCrystallize() const { return m_bOverCrystallize; }

    const TArray<INT>& GetOrderList() const { return m_Order; }
    const FString& GetOrderFileName() const { return m_strOrderFile; }
    KtInvenItemWnd* GetGrid(INT second) const { return second ? m_pSecondGrid : m_pFirstGrid; }
    KtEquipItemWnd* GetEquipWnd() const { return m_pEquip; }
    KtInvenWeightWnd* GetWeightBar() const { return m_pWeightBar; }
    KtButton* GetTrashButton() const { return m_pTrashButton; }
    KtButton* GetCrystallizeButton() const { return m_pCrystallizeButton; }
    KtTextBox* GetAdenaBox() const { return m_pAdenaBox; }
    const KtRect& GetTrashRect() const { return m_TrashRect; }
    const KtRect& GetCrystallizeRect() const { return m_CrystallizeRect; }

private:
    static TArray<KtInventoryWnd*>& LiveWindows();
    // The item of that server id in the list's panel or grid changes to the record (0 when none
    // has it); the item of that id leaves the list's panel or grid (0 when none has it).
    INT UpdateServerItem(INT list, const ItemPacketData& record);
    INT DeleteServerItem(INT list, INT serverID);
    KtInvenItemWnd* GridOf(INT list) const;
    // The children, made in this order from one table.
    void MakeChildren();
    static UBOOL IsOn(const KtRect& button, const KtRect& window, INT x, INT y);

    UTexture* m_pBackground = nullptr;
    UTexture* m_pAdenaIcon = nullptr;
    UTexture* m_pWeightIcon = nullptr;
    KtInvenItemWnd* m_pFirstGrid = nullptr;
    KtInvenItemWnd* m_pSecondGrid = nullptr;
    KtEquipItemWnd* m_pEquip = nullptr;
    KtFrameCtrl* m_pTitle = nullptr;
    KtTabControl* m_pTab = nullptr;
    KtInvenWeightWnd* m_pWeightBar = nullptr;
    INT m_bOverCrystallize = 0;
    INT m_bOverTrash = 0;
    KtRect m_TrashRect;
    KtRect m_CrystallizeRect;
    KtButton* m_pTrashButton = nullptr;
    KtButton* m_pCrystallizeButton = nullptr;
    KtTextBox* m_pAdenaBox = nullptr;
    FString m_strOrderFile;
    TArray<INT> m_Order;
};
