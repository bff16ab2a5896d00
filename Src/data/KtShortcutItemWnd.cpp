/*
 * Shows one quick slot on a button and turns clicks, drags and drops into console requests.
 * SetItem binds a slot index and borrows the slot object and its delay from the console's shortcut
 * manager, and painting and input work from those pointers. OnPaint draws the slot, while
 * AddPaintKey tells the paint cache what that drawing depends on, so the two must change together.
 * A drag starts in OnMouseMove and ends in OnDropItem of the receiving button or in OnDragButton.
 * Drops send registration requests and do not write to this button's own slot.
 */
#include "KtShortcutItemWnd.h"

#include "KConsoleWnd.h"
#include "KControlPaintKeys.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtCoolTimeIcon.h"
#include "KtCooltimeManager.h"
#include "KtGDevice.h"
#include "KtMacro.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"
#include "KtWndHandle.h"
#include "KtWndPaintCache.h"
#include "QxParamStack.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtShortcutItemWnd)

namespace {

const TCHAR* const GOutlineTexture = u"QxUI_Tz3.Etc.menu_outline";
const TCHAR* const GOutlineDownTexture = u"QxUI_Tz3.Etc.menu_outline_down";
const TCHAR* const GToggleTexture = u"Qx_SkillTime.ToggleEffect.ToggleEffect001";
const TCHAR* const GRecipeTexture = u"QxUI_tz3.ShortcutWnd.shortcut_recipeicon";
const DWORD GMacroTextColour = 0xFFDCDCDC;

// The constructor of the one static object registers the key function during static
// initialisation, before any button exists. The cast is unchecked, so the function may only be
// given windows of this class.
struct FQuickSlotKey {
    FQuickSlotKey() {
        KtWndPaintCache::RegisterClassKey(&KtShortcutItemWnd::StaticClass, [](KtWnd* window, KtWndPaintKey& key) {
            return static_cast<KtShortcutItemWnd*>(window)->AddPaintKey(key);
        });
    }
} GQuickSlotKey;

// The windows whose items register as what they are, with the registration's last value.
enum EDropSource { DROP_None, DROP_Inventory, DROP_Pet, DROP_Plain, DROP_Action, DROP_Recipe };
struct FDropSource {
    const TCHAR* Name;
    EDropSource Kind;
};
const FDropSource GDropSources[] = {
    {u"InventoryItem", DROP_Inventory},      {u"PetInvenWnd", DROP_Pet},           {u"MacroItem", DROP_Plain},
    {u"SkillItem", DROP_Plain},              {u"ActionBasicItem", DROP_Action},    {u"ActionPartyItem", DROP_Action},
    {u"ActionSocialItem", DROP_Action},      {u"PetActionWnd", DROP_Action},       {u"SummonedActionWnd", DROP_Action},
    {u"RecipeItem", DROP_Recipe},
};
EDropSource DropSourceOf(const TCHAR* name) {
    if (!name) return DROP_None;
    // Listed names must match as a whole. Other names count as inventory when they contain
    // "EquipItem" anywhere, so a longer name such as "EquipItem_Head" is accepted too.
    for (const FDropSource& source : GDropSources)
        if (FString(name) == source.Name) return source.Kind;
    return appStrstr(name, u"EquipItem") ? DROP_Inventory : DROP_None;
}

// A slot registers its server id for items and recipes, its class id otherwise.
INT RegisteredID(const KtShortCutItem& item) {
    return item.ItemSubType == KtShortCutItem::TYPE_Item || item.ItemSubType == KtShortCutItem::TYPE_Recipe ? item.ServerID
                                                                                                            : item.ClassID;
}

}  // namespace

KtShortcutItemWnd::KtShortcutItemWnd() = default;

INT KtShortcutItemWnd::OnCreate() {
    guard(KtShortcutItemWnd::OnCreate);
    m_pItem = nullptr;
    m_pDelay = nullptr;
    m_pIconFront = LoadTexture(GOutlineTexture, 1);
    check(m_pIconFront);
    m_pIconToggle = LoadTexture(GToggleTexture, 1);
    check(m_pIconToggle);
    m_pIconRecipe = LoadTexture(GRecipeTexture, 1);
    // The textures loaded above go into the paint key by address, so the cache has to be told that
    // they changed.
    NotePaintChange();
    SetForeground(GOutlineTexture);
    SetBackground(GOutlineDownTexture);
    return KtWnd::OnCreate();
    unguard;
}

INT KtShortcutItemWnd::OnDestroy() {
    // Both pointers were lent by the shortcut manager, so they are dropped here and not deleted.
    m_pItem = nullptr;
    m_pDelay = nullptr;
    return KtButton::OnDestroy();
}

UBOOL KtShortcutItemWnd::SetItem(INT slot) {
    // The index is stored before the look-up, so GetShortcutID reports the requested slot even
    // when this call returns 0.
    m_nSlot = slot;
    KConsoleWnd* console = KModule().Console;
    KtShortcutItemManager* manager = console ? console->GetShortcutItemManager() : nullptr;
    m_pItem = manager ? manager->GetShortcutItem(slot) : nullptr;
    if (!m_pItem) return 0;
    m_pDelay = manager->GetShortcutDelay(slot);
    m_pItem->ResetIsToggleSkill();
    // A tooltip kept from the slot shown before must not appear for the new one.
    ClearTooltipRecord();
    SetSoundFlag(m_pItem->IsUsed());
    return 1;
}

void KtShortcutItemWnd::Clear() {
    // -1 marks a button without a slot; DeleteItem tests for it and then does nothing.
    m_nSlot = -1;
    m_pItem = nullptr;
    m_pDelay = nullptr;
    ClearTooltipRecord();
}

// Returns 1 whenever a slot is bound, even if there is no manager to delete it. The button keeps
// its index and item pointer, so it stays bound to the same slot.
UBOOL KtShortcutItemWnd::DeleteItem() {
    if (m_nSlot == -1) return 0;
    KConsoleWnd* console = KModule().Console;
    if (KtShortcutItemManager* manager = console ? console->GetShortcutItemManager() : nullptr)
        manager->DeleteShortcutItem(m_nSlot);
    ClearTooltipRecord();
    return 1;
}

// Returning 0 means that this frame cannot be described by a key. The button's own state comes
// first and is left out when the key asks for outside state only; the slot's state is added in
// both cases. Anything new that OnPaint reads has to be added here as well.
UBOOL KtShortcutItemWnd::AddPaintKey(KtWndPaintKey& key) {
    if (!key.IsOutsideOnly()) {
        key.AddPointer(m_pIconToggle);
        key.AddPointer(m_pIconRecipe);
        key.Add(m_bAlwaysShowOutline ? 1 : 0);
        // The empty slot's outline is the normal button whatever the state.
        if (!(m_pItem && m_pItem->IsUsed()) && m_bAlwaysShowOutline) {
            // OnPaint makes the same temporary switch. Without it, hovering or pressing an empty
            // slot would change the key although the picture stays the same. The state is restored
            // before the result is tested, so the early return cannot leave it altered.
            const INT state = m_nState;
            m_nState = BS_Normal;
            const UBOOL keyed = KtButtonPaintKey(this, key);
            m_nState = state;
            if (!keyed) return 0;
        } else if (!KtButtonPaintKey(this, key)) {
            return 0;
        }
    }
    // The slot is the quick-slot manager's, which may show it in more than one window, and the
    // toggle, macro and cool-time states are the console's: all of it is taken again every frame.
    key.ReadsOutside();
    key.AddPointer(m_pItem);
    // An unused slot draws nothing from its item, so the pointer alone is enough.
    if (!m_pItem || !m_pItem->IsUsed()) return 1;
    KConsoleServices* console = KConsoleServices::Get();
    // A macro's text is the macro data's.
    if (m_pItem->ItemSubType == KtShortCutItem::TYPE_Macro) return 0;
    KtCoolTimeIcon* icon = nullptr;
    if (KtCooltimeManager* coolTimes = KConsoleServices::ModuleCooltimeManager())
        if (coolTimes->CoolTimeFindItem(m_pItem->ClassID, m_pItem->ItemSubType, &icon) && icon && !icon->IsIdle())
            return 0;
    const UBOOL toggled = m_pItem->IsToggleSkill() && console && console->IsToggleOn(m_pItem->ClassID);
    key.AddPointer(m_pItem->GetIconTexture());
    // The sub type fills the upper 32 bits, the toggle bit 1 and automatic use bit 0. Sub type 2
    // with both set gives 0x200000003, so no two combinations share a value.
    key.Add((QWORD)(DWORD)m_pItem->ItemSubType << 32 | (DWORD)(toggled != 0) << 1 | (DWORD)(m_pItem->IsAutoUse() != 0));
    return 1;
}

// Draws in layers, each over the one before: icon, button frame, macro text, glow, recipe mark,
// cool time. The origin is moved to the button's corner first, so the drawing coordinates below
// are relative to the button.
INT KtShortcutItemWnd::OnPaint(KtGDevice* device) {
    guard(KtShortcutItemWnd::OnPaint);
    const INT x = m_rect.X(), y = m_rect.Y();
    const INT w = (INT)m_rect.width, h = (INT)m_rect.height;
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    KConsoleWnd* console = KModule().Console;
    if (m_pItem && m_pItem->IsUsed()) {
        device->DrawTexture(1, 1, w - 4, h - 4, 0, 0, 32, 32, m_pItem->GetIconTexture(), 255, 0);
        DrawButton(device);
        if (m_pItem->ItemSubType == KtShortCutItem::TYPE_Macro && console)
            if (KtMacro* macro = console->FindMacro(m_pItem->ClassID))
                if (macro->GetIconName()) KWndUtil::DrawMacroText(device, 0, 0, GMacroTextColour, macro->GetIconName());
        const bool toggled = m_pItem->IsToggleSkill() && console && console->IsToggleOn(m_pItem->ClassID);
        // Toggled skills and automatic use share one glow, which is drawn once even if both apply.
        if (toggled || m_pItem->IsAutoUse()) device->DrawTexture(1, 1, 33, 33, 0, 0, 32, 32, m_pIconToggle, 255, 0);
        if (m_pItem->ItemSubType == KtShortCutItem::TYPE_Recipe)
            device->DrawTexture(1, 1, 33, 33, 0, 0, 32, 32, m_pIconRecipe, 255, 0);
        KtCoolTimeIcon* icon = nullptr;
        if (console && console->GetCooltimeManager()->CoolTimeFindItem(m_pItem->ClassID, m_pItem->ItemSubType, &icon) && icon) {
            // The end effect is tested first, so it takes the place of the cool-time overlay while
            // it lasts.
            if (icon->IsEndEffect()) {
                if (UTexture* end = icon->GetEndEffectMaterial()) device->DrawTextureColor(1, 1, w - 4, h - 4, 0, 0, 32, 32, end, 0xFF008080);
                if (icon->GetEndSound()) {
                    console->PlayInterfaceSound(9);
                    // Cleared as soon as it is played; otherwise the sound would start again on
                    // every paint during the end effect.
                    icon->ClearEndSound();
                }
            } else if (!icon->IsCoolTimeEnd()) {
                if (UTexture* cool = icon->GetCoolTimeMaterial()) device->DrawTextureColor(1, 1, w - 4, h - 4, 0, 0, 32, 32, cool, 0xFFFFFFFF);
            }
        }
    } else if (m_bAlwaysShowOutline) {
        // The outline is drawn as the normal button without changing the state for long: the
        // state is put back before the paint ends, so no change is reported.
        const INT state = m_nState;
        m_nState = BS_Normal;
        DrawButton(device);
        m_nState = state;
    }
    device->EndPaint();
    // The device belongs to the caller, and whatever is drawn next would otherwise inherit this
    // button's offset.
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtShortcutItemWnd::OnClickButton() {
    KtButton::OnClickButton();
    if (m_pItem && m_pItem->IsUsed()) {
        if (KConsoleWnd* console = KModule().Console) console->UseShortcut(m_pItem, 0, 0);
        // A failed SetItem leaves the old delay in place but sets the item to null, so the item
        // test around this keeps a stale delay from being used.
        if (m_pDelay) {
            m_pDelay->Ready = 0;
            m_pDelay->Finish();
        }
    }
    return 1;
}

void KtShortcutItemWnd::RequestAutoUse(INT classID, INT on) {
    KConsoleWnd* console = KModule().Console;
    if (!console) return;
    QxParamStack stack(2);
    // The class id goes first and the switch second, 1 for on and 0 for off.
    stack.PushBack(classID);
    stack.PushBack(on);
    console->RequestAutoSoulShot(stack);
}

INT KtShortcutItemWnd::OnRButtonDown(WPARAM, LPARAM) {
    if (m_pItem && m_pItem->IsUsed() && KConsoleWnd::IsAutoSoulShotItem(m_pItem->ClassID))
        RequestAutoUse(m_pItem->ClassID, m_pItem->IsAutoUse() ? 0 : 1);
    return 1;
}

INT KtShortcutItemWnd::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtShortcutItemWnd::OnMouseMove);
    KConsoleWnd* console = KModule().Console;
    // A drag starts only from a used slot, with the left button held, the button pushed and no
    // other drag under way. The last test keeps further mouse moves from starting the same drag
    // again.
    if (console && (wParam & MK_LBUTTON) && GetState() == BS_Pushed && m_pItem && m_pItem->IsUsed() &&
        console->GetDragDropState(nullptr, nullptr) == KConsoleWnd::DDS_None) {
        // The receiving button reads this index in OnDropItem to know where its displaced item
        // should go.
        m_pItem->DragSrcReserved = m_nSlot;
        KtCopyItemText(m_pItem->DragSrcName, *GetWindowName());
        console->SetDragDropState(KConsoleWnd::DDS_ShortcutItem, m_pItem, m_pItem->GetIconTexture(), this);
    }
    return KtButton::OnMouseMove(wParam, lParam);
    unguard;
}

INT KtShortcutItemWnd::OnDragButton(INT x, INT y) {
    guard(KtShortcutItemWnd::OnDragButton);
    KConsoleWnd* console = KModule().Console;
    // Released over a window: that window's drop decides.
    KtWndHandle* under = FindKWindow(x, y);
    // The root window lies behind everything, so a release over it counts as a release over no
    // window.
    if (under && under->window && (!console || under->window != console->GetRootWnd())) return 1;
    const INT left = m_rect.X(), top = m_rect.Y();
    // The point is moved 30 units towards the button before the hit test. With the left edge at
    // 100, a release at 75 becomes 105 and the slot is kept; one at 65 becomes 95, still outside,
    // and the slot is deleted.
    if (x < left) x += DragKeepMargin;
    else if (x > left + (INT)m_rect.width) x -= DragKeepMargin;
    if (y < top) y += DragKeepMargin;
    else if (y > top + (INT)m_rect.height) y -= DragKeepMargin;
    if (!HitTest(x, y)) DeleteItem();
    return 1;
    unguard;
}

void KtShortcutItemWnd::Register(INT kind, INT slot, INT id, INT last) {
    KConsoleWnd* console = KModule().Console;
    if (!console) return;
    QxParamStack stack(4);
    stack.PushBack(kind);
    stack.PushBack(slot);
    stack.PushBack(id);
    stack.PushBack(last);
    console->RequestShortCutReg(stack);
}

INT KtShortcutItemWnd::OnDropItem(WPARAM wParam, LPARAM lParam) {
    guard(KtShortcutItemWnd::OnDropItem);
    KConsoleWnd* console = KModule().Console;
    // Read before the base handler runs, so nothing done there can affect the answer. The base
    // handler is called even when the window is locked.
    const UBOOL locked = console && console->IsShortcutWndLocked();
    KtWnd::OnDropItem(wParam, lParam);
    KtItem* dragged = nullptr;
    KtWnd* source = nullptr;
    if (!console) return 1;
    console->GetDragDropState(&dragged, &source);
    if (!dragged || locked) return 1;
    if (Cast<KtShortcutItemWnd>(source)) {
        KtShortCutItem* moved = Cast<KtShortCutItem>(dragged);
        KtShortcutItemWnd* from = Cast<KtShortcutItemWnd>(source);
        if (!moved || !from) return 1;
        // The target's content is copied before the first registration, which may change it.
        // Dragging slot 3 onto slot 5 registers the item of 3 at 5, then the copied item of 5 at
        // 3; if 5 was empty, slot 3 is deleted instead.
        KtShortCutItem* copy = ConstructObjectWith<KtShortCutItem>();
        if (m_pItem) copy->CopyItem(*m_pItem);
        Register(moved->ItemSubType, m_nSlot, RegisteredID(*moved), 1);
        // A registration carries only kind, slot, id and last value, so automatic use has to be
        // requested again for the moved item.
        if (moved->IsAutoUse()) RequestAutoUse(moved->ClassID, 1);
        if (copy->IsUsed()) {
            Register(copy->ItemSubType, moved->DragSrcReserved, RegisteredID(*copy), 1);
            if (copy->IsAutoUse()) RequestAutoUse(copy->ClassID, 1);
        } else {
            from->DeleteItem();
        }
        delete copy;
        return 1;
    }
    switch (DropSourceOf(dragged->GetDragSrcName())) {
    case DROP_Inventory:
    case DROP_Pet:
        // Items without a positive server id are ignored, because that id is what gets registered.
        if (dragged->ItemType != -1 && dragged->ServerID > 0)
            Register(KtShortCutItem::TYPE_Item, m_nSlot, dragged->ServerID,
                     DropSourceOf(dragged->GetDragSrcName()) == DROP_Pet ? KtShortCutItem::OWNER_Pet : KtShortCutItem::OWNER_Player);
        break;
    case DROP_Plain: Register(dragged->ItemSubType, m_nSlot, dragged->ClassID, 1); break;
    case DROP_Action:
        // Class ids 0 to 14 send 1 as the last value and 15 to 27 send 2, so 14 gives 1 and 15
        // gives 2. Any other id, such as 28, sends three values with no last one.
        if (dragged->ClassID >= 0 && dragged->ClassID <= 27) {
            Register(dragged->ItemSubType, m_nSlot, dragged->ClassID, dragged->ClassID <= 14 ? 1 : 2);
        } else {
            QxParamStack stack(3);
            stack.PushBack(dragged->ItemSubType);
            stack.PushBack(m_nSlot);
            stack.PushBack(dragged->ClassID);
            console->RequestShortCutReg(stack);
        }
        break;
    case DROP_Recipe:
        if (dragged->ServerID > 0) Register(KtShortCutItem::TYPE_Recipe, m_nSlot, dragged->ServerID, 1);
        break;
    case DROP_None: break;
    }
    return 1;
    unguard;
}
