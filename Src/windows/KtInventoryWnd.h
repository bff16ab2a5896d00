// The native inventory window: a title frame, two inventory grids under a two-page tab control,
// the equipment panel, the adena amount, the weight bar, the item count against the inventory limit, a trash and a
// crystallize button. It keeps the first grid's display order in the character's order file:
// showing reads it, hiding writes it when the first grid holds items, destruction always.
#pragma once

#include "KtWnd.h"

class KtButton;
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

    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // Screen points; both edges belong to the button.
    UBOOL IsOnTrashButton(INT x, INT y) const;
    UBOOL IsOnCrystallizeButton(INT x, INT y) const;
    // Writes the first grid's class ids to the order file named at the last show.
    void SaveInventoryOrder();
    // Names the order file after the player's character and reads it into the order list.
    void LoadInventoryOrder();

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
    void SetOverTrash(INT on) { m_bOverTrash = on; }
    void SetOverCrystallize(INT on) { m_bOverCrystallize = on; }

private:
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
