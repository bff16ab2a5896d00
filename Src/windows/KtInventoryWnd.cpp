/*
 * Runs the inventory window: it builds the child controls, sorts server records into the equipment
 * panel and two grids, and opens the destroy and crystallize dialogs for items dropped on its
 * buttons. Records come in through Refill for a whole inventory or ApplyServerChange for a single
 * change, and both place new items through AddServerItem. The children hold the items, and the
 * window keeps only pointers to them, which are null before creation and after destruction and are
 * therefore tested before use. The order file is named when the window is shown, and later saves
 * reuse that name.
 */
#include "KtInventoryWnd.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KWndUtil.h"
#include "UEngine.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtEquipItemWnd.h"
#include "KtFrameCtrl.h"
#include "KtGDevice.h"
#include "KtIcon.h"
#include "KtInvenItemWnd.h"
#include "KtInvenWeightWnd.h"
#include "ItemPacketData.h"
#include "KtDataManager.h"
#include "KtInventoryManager.h"
#include "KtInventoryOrderFile.h"
#include "KtItemInfo.h"
#include "KtItem.h"
#include "KtSize.h"
#include "KtTabControl.h"
#include "KtTextBox.h"
#include "UMaterial.h"
#include "User.h"

#include <utility>

IMPLEMENT_CLASS(KtInventoryWnd)

namespace {
enum : DWORD { StyleTooltip = KWS_VISIBLE | KWS_TOOLTIP };
// SYS_Title names the window on its title bar and on its minimised icon alike.
enum : INT { SYS_FirstTab = 2, SYS_SecondTab = 118, SYS_Trash = 890, SYS_Crystallize = 891, SYS_Title = 195 };
enum : DWORD { CountColour = 0xFFB09B79 };
enum : INT { DIALOG_Destroy = 5, DIALOG_Crystallize = 6, MSG_DestroyAmount = 73, MSG_Destroy = 74, MSG_Crystallize = 336 };

const User* Player() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? console->GetPlayerInfo() : nullptr;
}

}  // namespace

// The two rectangles are relative to the window and serve twice: MakeChildren places the buttons
// by them and IsOn tests the pointer against them, so a button moves together with its drop area.
// Appending to the live list here keeps it in order of construction.
KtInventoryWnd::KtInventoryWnd() : m_TrashRect(208, 351, 34.f, 34.f), m_CrystallizeRect(14, 351, 34.f, 34.f) {
    SetWindowName(u"InventoryWnd");
    LiveWindows().AddItem(this);
}

// Leaving the list here keeps it free of pointers to destroyed windows.
KtInventoryWnd::~KtInventoryWnd() { LiveWindows().RemoveItem(this); }

// The list is a local static, so it is constructed at the first call, even if that comes from the
// constructor of the first window.
TArray<KtInventoryWnd*>& KtInventoryWnd::LiveWindows() {
    static TArray<KtInventoryWnd*> windows;
    return windows;
}

const TArray<KtInventoryWnd*>& KtInventoryWnd::GetLiveWindows() { return LiveWindows(); }

INT KtInventoryWnd::OnCreate() {
    guard(KtInventoryWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackground = KtObject::LoadTexture(u"QxUI_Tz3.InventoryWnd.Inventory_Back", 1);
    m_pAdenaIcon = KtObject::LoadTexture(u"QxUI.WindowIcon.WindowIconAdena", 1);
    m_pWeightIcon = KtObject::LoadTexture(u"QxUI.WindowIcon.Weight", 1);
    MakeChildren();
    return 1;
    unguard;
}

// Builds the children from one table, each row naming the member that keeps the result. Both grids
// take the same rectangle because the tab control shows one at a time. Their values are the
// constructor's arguments: 6 columns, 4 rows, 32 pixel icons, gaps of 5 and 3, which needs 6 * 32
// + 5 * 5 = 217 of the 236 pixels across and 4 * 32 + 3 * 3 = 137 of the 139 down.
void KtInventoryWnd::MakeChildren() {
    using W = KtInventoryWnd;
    const INT cx = m_CrystallizeRect.X(), cy = m_CrystallizeRect.Y(), tx = m_TrashRect.X(), ty = m_TrashRect.Y();
    const KtChildRow children[] = {
        // kind                               id            x    y    w      h    textures                                                                            caption                keep                        values
        {KtChild::FrameCtrl,                  TitleFrameID, 0,   0,   Width, 20,  {},                                                                                 SYS_Title,             KtKeep<&W::m_pTitle>,       {1, 0, 0}},
        {KtChildWith<KtEquipItemWnd, 1>,      0,            8,   31,  240,   122, {},                                                                                 KtChildRow::NoCaption, KtKeep<&W::m_pEquip>,       {32}, KtChildRow::NoEvent, StyleTooltip},
        {KtChildWith<KtInvenItemWnd, 5>,      0,            9,   189, 236,   139, {},                                                                                 KtChildRow::NoCaption, KtKeep<&W::m_pFirstGrid>,   {6, 4, 32, 5, 3}, KtChildRow::NoEvent, StyleTooltip},
        {KtChildWith<KtInvenItemWnd, 5>,      0,            9,   189, 236,   139, {},                                                                                 KtChildRow::NoCaption, KtKeep<&W::m_pSecondGrid>,  {6, 4, 32, 5, 3}, KtChildRow::NoEvent, StyleTooltip},
        {KtChildWith<KtTabControl>,           TabControlID, 12,  159, 189,   23,  {},                                                                                 KtChildRow::NoCaption, KtKeep<&W::m_pTab>},
        {KtChildWith<KtInvenWeightWnd>,       0,            117, 372, 85,    12,  {},                                                                                 KtChildRow::NoCaption, KtKeep<&W::m_pWeightBar>,   {}, KtChildRow::NoEvent, StyleTooltip},
        {KtChild::Button,                     0,            cx,  cy,  34,    34,  {u"QxUI_Tz3.InventoryWnd.Inventory_recipe", u"QxUI_Tz3.InventoryWnd.Inventory_recipe"}, KtChildRow::NoCaption, KtKeep<&W::m_pCrystallizeButton>, {}, KtChildRow::NoEvent, StyleTooltip},
        {KtChild::Button,                     0,            tx,  ty,  34,    34,  {u"QxUI_Tz3.InventoryWnd.Inventory_trash", u"QxUI_Tz3.InventoryWnd.Inventory_trash"},   KtChildRow::NoCaption, KtKeep<&W::m_pTrashButton>, {}, KtChildRow::NoEvent, StyleTooltip},
        {KtChildWith<KtTextBox>,              0,            115, 356, 84,    17,  {},                                                                                 KtChildRow::NoCaption, KtKeep<&W::m_pAdenaBox>,    {}, KtChildRow::NoEvent, StyleTooltip},
    };
    KtMakeChildren(*this, children);
    // The tabs are tied to the grids by pointer, so this has to follow KtMakeChildren, which fills
    // in both members.
    if (m_pTab) {
        m_pTab->AddTabControl(SYS_FirstTab, m_pFirstGrid, 94, 23, u"QxUI_Tz3.InventoryWnd.Inventory_tab2",
                              u"QxUI_Tz3.InventoryWnd.Inventory_tab1", 1, -1, 0, 0);
        m_pTab->AddTabControl(SYS_SecondTab, m_pSecondGrid, 94, 23, u"QxUI_Tz3.InventoryWnd.Inventory_tab2",
                              u"QxUI_Tz3.InventoryWnd.Inventory_tab1", 1, -1, 0, 0);
    }
    if (m_pCrystallizeButton) m_pCrystallizeButton->SetTooltipText(SYS_Crystallize);
    if (m_pTrashButton) {
        m_pTrashButton->HideWindow();
        m_pTrashButton->SetTooltipText(SYS_Trash);
    }
    if (m_pAdenaBox) m_pAdenaBox->SetAlign(3);
}

INT KtInventoryWnd::OnDestroy() {
    // The save comes first because it reads the first grid; once the pointers below are cleared it
    // would write an empty order.
    SaveInventoryOrder();
    m_pFirstGrid = m_pSecondGrid = nullptr;
    m_pEquip = nullptr;
    m_pTitle = nullptr;
    m_pTab = nullptr;
    m_pWeightBar = nullptr;
    m_pTrashButton = m_pCrystallizeButton = nullptr;
    m_pAdenaBox = nullptr;
    return KtWnd::OnDestroy();
}

void KtInventoryWnd::ShowWindow() {
    KtWnd::ShowWindow();
    // Only the selected tab's grid shows.
    if (m_pTab) m_pTab->RefreshTabWindows();
    // Shown again from its minimised form: the window takes the icon's place and the icon goes.
    if (KtWnd* icon = TakeIconPlace()) icon->HideWindow();
    // The ability is read at each show, so a change to it while the window is open reaches this
    // button at the next show.
    const User* player = Player();
    if (m_pCrystallizeButton) {
        if (player && player->CrystallizeAbility) m_pCrystallizeButton->ShowWindow();
        else m_pCrystallizeButton->HideWindow();
    }
    LoadInventoryOrder();
}

// Hides the window and shows its icon in its stead, when there is a valid one. The call to
// HideWindow is the override below, so minimising also saves the item order.
void KtInventoryWnd::MinimizeWindow() {
    guard(KtInventoryWnd::MinimizeWindow);
    KtWnd* icon = UObject::IsValidObject(GetIcon()) ? GetIcon() : nullptr;
    if (KtIcon* look = Cast<KtIcon>(icon)) look->SetIconEnable(u"QxUI_Tz3.MenuIcon.Menuicon2", SYS_Title, 0);
    // A window hanging over the left edge would leave its icon there too: at x = -30 the icon is
    // given a move of 30 to the right.
    if (m_rect.position.x < 0 && icon) icon->MoveWindowEX(-m_rect.position.x, 0);
    // Unlike the base's, no sound.
    HideWindow();
    if (icon) {
        icon->ShowWindow();
        icon->SetFocus();
    }
    unguard;
}

void KtInventoryWnd::HideWindow() {
    KtWnd::HideWindow();
    // An empty grid, as after Clear, is not saved here, so hiding the window then does not replace
    // the stored order with an empty one.
    if (m_pFirstGrid && m_pFirstGrid->GetItemNum() > 0) SaveInventoryOrder();
}

// Empties the panel and both grids only; the order list and its file stay as they are.
void KtInventoryWnd::Clear() {
    if (m_pEquip) m_pEquip->Clear();
    if (m_pFirstGrid) m_pFirstGrid->Clear();
    if (m_pSecondGrid) m_pSecondGrid->Clear();
}

// The button's rectangle is relative to the window and the point is on the screen, so the two
// origins are added. With the window at x = 100 the trash button at 208 takes 308 to 342, which is
// 35 positions for a width of 34 as both edges count.
UBOOL KtInventoryWnd::IsOn(const KtRect& button, const KtRect& window, INT x, INT y) {
    const INT dx = x - (button.X() + window.X()), dy = y - (button.Y() + window.Y());
    return dx >= 0 && dx <= appTrunc(button.width) && dy >= 0 && dy <= appTrunc(button.height);
}

// The equipment list has no grid and gives null, so callers deal with it before they ask.
KtInvenItemWnd* KtInventoryWnd::GridOf(INT list) const {
    switch (list) {
    case KtInventoryManager::LIST_Inventory: return m_pFirstGrid;
    case KtInventoryManager::LIST_Quest: return m_pSecondGrid;
    default: return nullptr;
    }
}

void KtInventoryWnd::AddServerItem(const ItemPacketData& record) {
    guard(KtInventoryWnd::AddServerItem);
    KtItemInfo info;
    KtDataManager::PetInventoryInfo2ItemInfo(record, info);
    const INT list = KtInventoryManager::ListOf(record);
    if (list == KtInventoryManager::LIST_Equip) {
        if (m_pEquip) m_pEquip->AddItem(info);
    } else if (KtInvenItemWnd* grid = GridOf(list)) {
        // A grid refuses an item unless its limit is above its count, so the limit is first set to
        // one more than it holds: with 10 items it becomes 11 and the add fits.
        grid->SetItemLimit(grid->GetItemNum() + 1);
        grid->AddItem(info);
    }
    unguard;
}

// The result is 0 both when no item has the id and when the panel or grid does not exist;
// ApplyServerChange treats either as an item that has to be moved.
INT KtInventoryWnd::UpdateServerItem(INT list, const ItemPacketData& record) {
    KtItemInfo info;
    KtDataManager::PetInventoryInfo2ItemInfo(record, info);
    if (list == KtInventoryManager::LIST_Equip) return m_pEquip ? m_pEquip->UpdateItem(info) : 0;
    KtInvenItemWnd* grid = GridOf(list);
    return grid ? grid->UpdateItem(info) : 0;
}

INT KtInventoryWnd::DeleteServerItem(INT list, INT serverID) {
    if (list == KtInventoryManager::LIST_Equip) return m_pEquip ? m_pEquip->DeleteServerItem(serverID) : 0;
    KtInvenItemWnd* grid = GridOf(list);
    return grid ? grid->DeleteItem(serverID) : 0;
}

// The list is worked out from the new record, so it says where the item belongs now, not where it
// was.
void KtInventoryWnd::ApplyServerChange(INT workType, const ItemPacketData& record) {
    guard(KtInventoryWnd::ApplyServerChange);
    const INT list = KtInventoryManager::ListOf(record);
    switch (workType) {
    case 1: AddServerItem(record); break;
    case 2:
        // When an item changes lists, for instance on being taken off, the update finds nothing in
        // the new list. The item is then deleted from the list it came from before it is added, so
        // it does not show in both. The delete's result is ignored: an item found in neither list
        // is still added.
        if (UpdateServerItem(list, record)) break;
        DeleteServerItem(KtInventoryManager::MovedFromList(list), record.ServerId);
        AddServerItem(record);
        break;
    case 3: DeleteServerItem(list, record.ServerId); break;
    default: break;
    }
    unguard;
}

// Clearing first keeps a repeated refill from doubling the items. Absent lists and null records
// are skipped. The loop only sets the order of arrival; AddServerItem decides the destination from
// the record itself.
void KtInventoryWnd::Refill(const KtInventoryManager& items) {
    guard(KtInventoryWnd::Refill);
    Clear();
    for (INT kind = 0; kind < KtInventoryManager::ListCount; ++kind)
        if (const KtInventoryManager::FItemList* list = items.GetItemList(kind))
            for (const ItemPacketData* record : *list)
                if (record) AddServerItem(*record);
    unguard;
}

KtDialogBoxInfo KtInventoryWnd::ItemDialog(INT id, INT message, KtWndHandle* owner, const KtItem& item, UBOOL amount) {
    KtDialogBoxInfo info;
    info.Kind = id;
    info.FirstBox = 1;
    info.Owner = owner;
    info.SetSystemMessage(message);
    info.SetReserved(item.ServerID, -1, -1);
    // Without the amount field the class id is left unset, so a caller that needs it fills it in,
    // as DropOnButton does for a single item.
    if (amount) {
        info.EditShown = 1;
        info.ItemClassID = item.ClassID;
        info.AllAmount = item.ItemNum;
    }
    return info;
}

// Without an engine the dialog's location is left untouched.
void KtInventoryWnd::SetDropLocation(KtDialogBoxInfo& info) {
    if (const UEngine* engine = KConsoleWnd::ModuleEngine()) {
        info.Location.x = engine->ItemDropLocation[0];
        info.Location.y = engine->ItemDropLocation[1];
        info.Location.z = engine->ItemDropLocation[2];
    }
}

// The flags and the looks are set in the same call so that they agree. The two areas lie apart, 14
// to 48 and 208 to 242 across, so at most one flag is on. Each texture is set as foreground and
// background alike, since the buttons are also created with the same texture for both.
void KtInventoryWnd::TrackDropButtons(INT x, INT y) {
    m_bOverTrash = IsOnTrashButton(x, y) ? 1 : 0;
    m_bOverCrystallize = IsOnCrystallizeButton(x, y) ? 1 : 0;
    const TCHAR* trash = m_bOverTrash ? u"QxUI_Tz3.InventoryWnd.Inventory_trash_drag" : u"QxUI_Tz3.InventoryWnd.Inventory_trash";
    const TCHAR* recipe = m_bOverCrystallize ? u"QxUI_Tz3.InventoryWnd.Inventory_recipe_drag" : u"QxUI_Tz3.InventoryWnd.Inventory_recipe";
    for (auto [button, look] : {std::pair{m_pTrashButton, trash}, std::pair{m_pCrystallizeButton, recipe}})
        if (button) {
            button->SetForeground(look);
            button->SetBackground(look);
        }
}

void KtInventoryWnd::ResetDropButtons() {
    m_bOverTrash = m_bOverCrystallize = 0;
    for (auto [button, look] : {std::pair{m_pTrashButton, u"QxUI_Tz3.InventoryWnd.Inventory_trash"},
                                std::pair{m_pCrystallizeButton, u"QxUI_Tz3.InventoryWnd.Inventory_recipe"}})
        if (button) {
            button->SetForeground(look);
            button->SetBackground(look);
        }
}

// Tests the release point itself and not the drag flags, which ResetDropButtons has already
// cleared by now. Nothing is destroyed or crystallized here; the dialog carries the item's server
// id and the owner for whatever follows.
void KtInventoryWnd::DropOnButton(KtItem& item, INT x, INT y, KtWndHandle* owner) {
    guard(KtInventoryWnd::DropOnButton);
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) return;
    if (IsOnTrashButton(x, y)) {
        // A stack of 2 or more asks how many to destroy, with the whole stack as the default
        // amount; a single item only asks for confirmation.
        const UBOOL amount = item.ItemNum >= 2;
        KtDialogBoxInfo info = ItemDialog(DIALOG_Destroy, amount ? MSG_DestroyAmount : MSG_Destroy, owner, item, amount);
        if (!amount) info.ItemClassID = item.ClassID;
        info.SetMessageParams(item.GetEnchantedName(), nullptr, nullptr);
        console->ShowDialogBox(info);
    } else if (IsOnCrystallizeButton(x, y)) {
        const User* player = Player();
        const GameDataItemRecord* record = GQxGameData ? GQxGameData->GetItemRecord(item.ClassID) : nullptr;
        // Each missing piece ends the drop silently: no player, no ability, no game data or record
        // for the class, or an item that does not crystallize.
        if (!player || !player->CrystallizeAbility || !record || !record->Crystallizable) return;
        KtDialogBoxInfo info = ItemDialog(DIALOG_Crystallize, MSG_Crystallize, owner, item, 0);
        info.SetMessageParams(item.GetEnchantedName(), nullptr, nullptr);
        console->ShowDialogBox(info);
    }
    unguard;
}

UBOOL KtInventoryWnd::IsOnTrashButton(INT x, INT y) const { return IsOn(m_TrashRect, m_rect, x, y); }
UBOOL KtInventoryWnd::IsOnCrystallizeButton(INT x, INT y) const { return IsOn(m_CrystallizeRect, m_rect, x, y); }

// Rebuilds the order list from the grid as it stands now and writes it out. Entries are class ids,
// one for each item, so two items of one class give the same id twice.
void KtInventoryWnd::SaveInventoryOrder() {
    guard(KtInventoryWnd::SaveInventoryOrder);
    m_Order.Empty();
    if (m_pFirstGrid)
        for (INT i = 0; i < m_pFirstGrid->GetItemNum(); ++i)
            if (KtItem* item = m_pFirstGrid->GetItemAt(i)) m_Order.AddItem(item->ClassID);
    KtInventoryOrderFile::Save(m_strOrderFile, m_Order);
    unguard;
}

void KtInventoryWnd::LoadInventoryOrder() {
    guard(KtInventoryWnd::LoadInventoryOrder);
    // Without a player there is no character to name the file after, so the previous name and list
    // both stay.
    if (!Player()) return;
    m_Order.Empty();
    // The name is settled before the load and kept in the member, because SaveInventoryOrder
    // writes to it without working it out again.
    KWndUtil::GetInventoryOrderFileName(m_strOrderFile);
    KtInventoryOrderFile::Load(m_strOrderFile, m_Order);
    unguard;
}

// Draws the background, icons and item count, and refreshes the adena box on the way, so its text
// and tooltip follow the first grid without the item methods having to update them.
INT KtInventoryWnd::OnPaint(KtGDevice* device) {
    guard(KtInventoryWnd::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // The picture starts at 20, directly under the title frame, which is 20 pixels high.
    if (m_pBackground) device->DrawTexture(0, 20, Width, 381, 0, 0, Width, 381, m_pBackground, 255, 1);
    if (m_pAdenaBox && m_pFirstGrid) {
        const FString digits = FString::Printf(u"%d", m_pFirstGrid->GetAdenaCount());
        TCHAR cost[64] = {}, words[256] = {};
        KWndUtil::MakeCostString(cost, 64, *digits);
        m_pAdenaBox->SetText(cost);
        // The words for the tooltip are made from the plain digits and not from the cost string
        // shown in the box.
        TCHAR raw[64] = {};
        KtCopyItemText(raw, 64, *digits);
        KWndUtil::ConvertNumToText(words, 256, raw, 0);
        m_pAdenaBox->SetToolTipText(words);
    }
    if (m_pAdenaIcon) device->DrawTexture(98, 355, 16, 12, 0, 0, 16, 12, m_pAdenaIcon, 255, 1);
    if (m_pWeightIcon) device->DrawTexture(98, 372, 16, 12, 0, 0, 16, 12, m_pWeightIcon, 255, 1);
    FString count;
    if (const User* player = Player()) {
        if (player->CrystallizeAbility && m_pTrashButton && !m_pTrashButton->IsShowWindow(0)) m_pTrashButton->ShowWindow();
        // Worn items and quest items count against the limit as well, so all three containers are
        // summed; one that does not exist counts as 0.
        const INT items = (m_pEquip ? m_pEquip->GetItemNum() : 0) + (m_pFirstGrid ? m_pFirstGrid->GetItemNum() : 0) + (m_pSecondGrid ? m_pSecondGrid->GetItemNum() : 0);
        count = FString::Printf(u"(%d/%d)", items, (INT)player->InventoryLimit);
    }
    KtSize size;
    KtGDevice::GetTextSize(size, *count);
    // The count is aligned to the right, 5 pixels from the edge: in a 256 pixel window a text 40
    // wide starts at 211. Without a player the string is empty.
    device->DrawTextW(appTrunc(m_rect.width - (FLOAT)size.width - 5.f), 162, CountColour, *count);
    device->EndPaint();
    // The origin was moved to this window above and is put back to the screen's corner for
    // whatever is drawn next.
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
