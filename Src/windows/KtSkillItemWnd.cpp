/*
 * Draws a scrollable grid of skills with their cool times, and turns mouse presses and releases
 * into requests to the console. Each change to the base class's items is paired with the same
 * change to two parallel arrays, the cool-time icons and the start times taken over. OnPaint and
 * AddPaintKey walk the same drawn cells: the key records what the paint reads, and is refused
 * while a cool time needs a live paint. A press selects a skill; the release then uses it,
 * registers it in a quick slot or does nothing, and clears the selection.
 */
#include "KtSkillItemWnd.h"

#include "KConsoleWnd.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtCoolTimeIcon.h"
#include "KtCooltimeManager.h"
#include "KtGDevice.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtShortcutItemWnd.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "KtWndHandle.h"
#include "KtWndPaintCache.h"
#include "QxParamStack.h"
#include "UMaterial.h"

#include <utility>

IMPLEMENT_CLASS(KtSkillItemWnd)

namespace {
KConsoleWnd* Console() { return KModule().Console; }
enum : INT { SOUND_CoolTimeEnd = 9 };

void LoadLooks(UTexture*& outline, UTexture*& pressed, UTexture*& toggle, UTexture*& lock, const TCHAR* outlineName,
               const TCHAR* pressedName) {
    outline = KtObject::LoadTexture(outlineName, 1);
    pressed = KtObject::LoadTexture(pressedName, 1);
    toggle = KtObject::LoadTexture(u"Qx_SkillTime.ToggleEffect.ToggleEffect001", 1);
    lock = KtObject::LoadTexture(u"Default.ChatBack", 1);
}
// The constructor of this file-wide object registers the key function during static
// initialisation, so no window has to do it. The downcast relies on the cache passing only windows
// of the registered class.
struct FSkillGridKey {
    FSkillGridKey() {
        KtWndPaintCache::RegisterClassKey(&KtSkillItemWnd::StaticClass, [](KtWnd* window, KtWndPaintKey& key) {
            return static_cast<KtSkillItemWnd*>(window)->AddPaintKey(key);
        });
    }
} GSkillGridKey;
}  // namespace

KtSkillItemWnd::KtSkillItemWnd() {
    LoadLooks(m_pOutline, m_pPressed, m_pToggle, m_pLock, u"qxui_tz3.InventoryWnd.inventory_outline",
              u"qxui_tz3.InventoryWnd.inventory_outline_down");
}

KtSkillItemWnd::KtSkillItemWnd(INT columns, INT rows, INT iconSize, INT gapX, INT gapY)
    : KtItemWnd(columns, rows, 0, iconSize, gapX, gapY) {
    LoadLooks(m_pOutline, m_pPressed, m_pToggle, m_pLock, u"qxui.kwindow.icon_back", u"qxui.kwindow.icon_click");
}

INT KtSkillItemWnd::AddItem(KtItemInfo& info) {
    info.LoadIconTex(1);
    m_CoolTimes.AddItem(new KtCoolTimeIcon);
    // -1.0 stands for no cool time taken yet, so a running shared one with any other start is
    // taken over at the next paint.
    m_TakenStarts.AddItem(-1.0);
    // Known to the console's cool times, so that a cool time the server starts for it reaches
    // this grid.
    if (KtCooltimeManager* manager = KConsoleServices::ModuleCooltimeManager())
        manager->CoolTimeAddItem(info.ClassID, KtCooltimeManager::TYPE_Skill, info.ReuseDelayShareGroupID);
    KtItemWnd::AddItem(ConstructObjectWith<KtItem>(info));
    UpdateScrollBar();
    return 1;
}

INT KtSkillItemWnd::DeleteItem(INT index) {
    // The base goes first: if it refuses the index, the parallel arrays stay untouched. Only the
    // upper bound is tested below, against the icons, so an item without an icon is removed alone.
    if (!KtItemWnd::DeleteItem(index)) return 0;
    if (index < m_CoolTimes.Num()) {
        delete m_CoolTimes(index);
        // Later entries move down by one: of icons A, B, C, removing index 1 leaves A, C. Both
        // arrays must shift together, or a skill would be compared with another's start.
        m_CoolTimes.Remove(index);
        m_TakenStarts.Remove(index);
    }
    return 1;
}

INT KtSkillItemWnd::SetItem(INT index, FItemInfo& info) {
    if (!KtItemWnd::SetItem(index, info)) return 0;
    // Another skill in the place: its cool time is its own, taken anew.
    if (index < m_CoolTimes.Num()) {
        KtCoolTimeIcon* fresh = new KtCoolTimeIcon;
        delete m_CoolTimes(index);
        m_CoolTimes(index) = fresh;
        m_TakenStarts(index) = -1.0;
    }
    return 1;
}

INT KtSkillItemWnd::SwapItems(INT a, INT b) {
    if (!KtItemWnd::SwapItems(a, b)) return 0;
    if (a < m_CoolTimes.Num() && b < m_CoolTimes.Num()) {
        std::swap(m_CoolTimes(a), m_CoolTimes(b));
        // The start travels with its icon. Left behind, it would differ from the skill's shared
        // start and make the next paint take a running cool time over a second time.
        std::swap(m_TakenStarts(a), m_TakenStarts(b));
    }
    return 1;
}

void KtSkillItemWnd::DeleteCoolTimes() {
    // The array holds raw pointers that the grid owns, so emptying it alone would leak the icons.
    for (KtCoolTimeIcon* icon : m_CoolTimes) delete icon;
    m_CoolTimes.Empty();
    m_TakenStarts.Empty();
}

INT KtSkillItemWnd::OnDestroy() {
    DeleteCoolTimes();
    return KtItemWnd::OnDestroy();
}

void KtSkillItemWnd::Clear() {
    DeleteCoolTimes();
    KtItemWnd::Clear();
}

// The start time tells a new cool time from one already shown. With -1.0 stored and a shared start
// of 50.0, the icon is started and 50.0 stored; later paints find them equal and only draw; a
// reuse at 80.0 differs and is taken again. A shared cool time that has already ended is not
// taken.
void KtSkillItemWnd::DrawSkillCoolTime(KtGDevice* device, INT index, const KtItem& item, INT x, INT y) {
    KtCoolTimeIcon* icon = GetCoolTimeIcon(index);
    if (!icon || index >= m_TakenStarts.Num()) return;
    KtCooltimeManager* manager = KConsoleServices::ModuleCooltimeManager();
    KtCoolTimeIcon* shared = nullptr;
    if (manager && manager->CoolTimeFindItem(item.ClassID, KtCooltimeManager::TYPE_Skill, &shared) && shared &&
        !shared->IsCoolTimeEnd() && shared->GetStartTime() != m_TakenStarts(index)) {
        icon->StartCoolTime(shared);
        m_TakenStarts(index) = shared->GetStartTime();
    }
    const INT w = GetCellWidth(), h = GetCellHeight();
    if (icon->IsEndEffect()) {
        if (UTexture* end = icon->GetEndEffectMaterial()) device->DrawTextureColor(x, y, w, h, 0, 0, end->USize, end->VSize, end, 0xFF008080);
        if (icon->GetEndSound()) {
            if (KConsoleWnd* console = Console()) console->PlayInterfaceSound(SOUND_CoolTimeEnd);
            // Cleared even when there is no console to play the sound, so a later paint does not
            // play it late.
            icon->ClearEndSound();
        }
    }
    if (!icon->IsCoolTimeEnd())
        if (UTexture* rotation = icon->GetCoolTimeMaterial()) device->DrawTextureRect(x, y, w, h, rotation, 1, 255);
}

UBOOL KtSkillItemWnd::AddPaintKey(KtWndPaintKey& key) {
    const INT h = GetCellHeight();
    // The lower limit of the walk, which must equal the one in OnPaint so that both visit the same
    // cells. A cell height of 32 and 8 rows give 33 * 8 = 264.
    const INT stop = (h + 1) * GetRow();
    if (!key.IsOutsideOnly()) {
        // Two 32-bit values share one 64-bit word: first row 2 and 6 columns give
        // 0x0000000200000006. The inner DWORD cast keeps a negative value from spreading its sign
        // into the other half.
        key.Add((QWORD)(DWORD)GetFirstRow() << 32 | (DWORD)GetCol());
        key.Add((QWORD)(DWORD)GetRow() << 32 | (DWORD)GetItemNum());
        key.Add((QWORD)(DWORD)GetCellWidth() << 32 | (DWORD)h);
        for (UTexture* t : {GetSelectedTexture(), m_pOutline, m_pPressed, m_pToggle, m_pLock}) key.AddPointer(t);
        // The pressed look is drawn over the pressed (selected) skill.
        key.Add((QWORD)(DWORD)(m_bPressedLook ? GetSelectedIndex() : -1));
        // The items' drawn fields: their setters mark the grid.
        INT drawn = 0;
        ForEachDrawnCell(stop, [&](INT i, KtItem* item, INT, INT) {
            ++drawn;
            // The cell index fills the upper half, and the flags are bit 0 for selected, bit 1 for
            // item type 0 and bit 2 for locked. Cell 3, selected and of type 0, gives
            // 0x0000000300000003.
            key.Add((QWORD)(DWORD)i << 32 | (DWORD)(item->IsSelected() != 0) | (DWORD)(item->ItemType == 0) << 1 |
                    (DWORD)(item->Lock != 0) << 2);
            key.AddPointer(item->GetIconTexture());
        });
        key.Add((QWORD)drawn);
    }
    // Whether a skill is a toggle skill is the game data's, whether it is on the console's; the
    // cool times are the console's and the clock's.
    key.ReadsOutside();
    KConsoleWnd* console = Console();
    KtCooltimeManager* manager = KConsoleServices::ModuleCooltimeManager();
    UBOOL keyed = 1;
    ForEachDrawnCell(stop, [&](INT i, KtItem* item, INT, INT) {
        // The walk is not stopped from inside the callback, so once the key is refused the
        // remaining cells return at once.
        if (!keyed) return;
        if (m_pToggle && console && KConsoleWnd::IsToggleSkill(item->ClassID, item->Level))
            key.Add(console->IsToggleOn(item->ClassID) ? 1 : 0);
        KtCoolTimeIcon* icon = GetCoolTimeIcon(i);
        if (!icon || i >= m_TakenStarts.Num()) return;
        KtCoolTimeIcon* shared = nullptr;
        // Besides an icon that is not idle, this repeats the take-over test of DrawSkillCoolTime.
        // The two must change together: with a narrower test here, a cached picture would be shown
        // and the new cool time never taken.
        if (!icon->IsIdle() ||
            (manager && manager->CoolTimeFindItem(item->ClassID, KtCooltimeManager::TYPE_Skill, &shared) && shared &&
             !shared->IsCoolTimeEnd() && shared->GetStartTime() != m_TakenStarts(i)))
            keyed = 0;
    });
    return keyed;
}

INT KtSkillItemWnd::OnPaint(KtGDevice* device) {
    guard(KtSkillItemWnd::OnPaint);
    if (!device) return 0;
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    const INT w = GetCellWidth(), h = GetCellHeight();
    KConsoleWnd* console = Console();
    // The drawing order is the layering: selection, icon, outline, pressed look, toggle effect,
    // cool time, then the lock over them all.
    ForEachDrawnCell((h + 1) * GetRow(), [&](INT i, KtItem* item, INT x, INT y) {
        if (item->IsSelected())
            if (UTexture* selected = GetSelectedTexture()) device->DrawTextureRect(x, y, w, h, selected, 1, 255);
        if (item->GetIconTexture()) device->DrawTextureRect(x, y, w, h, item->GetIconTexture(), 1, 255);
        if (item->ItemType == 0) {
            // A frame one pixel wider than a 32-pixel icon on each side: for an icon from x = 9 to
            // 41 it covers 8 to 42.
            if (m_pOutline) device->DrawTexture(x - 1, y - 1, 34, 34, 0, 0, 34, 34, m_pOutline, 255, 1);
            if (i == GetSelectedIndex() && m_bPressedLook && m_pPressed)
                device->DrawTexture(x - 1, y - 1, 34, 34, 0, 0, 34, 34, m_pPressed, 255, 1);
        }
        if (m_pToggle && console && KConsoleWnd::IsToggleSkill(item->ClassID, item->Level) && console->IsToggleOn(item->ClassID))
            device->DrawTextureRect(x, y, 32, 32, m_pToggle, 1, 255);
        DrawSkillCoolTime(device, i, *item, x, y);
        if (item->Lock && m_pLock) device->DrawTextureRect(x, y, 32, 32, m_pLock, 1, 255);
    });
    device->EndPaint();
    // The origin was moved to this window's corner so that cells could use local coordinates; it
    // is put back for whatever draws next.
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtSkillItemWnd::OnPostPaint(KtGDevice* device) {
    guard(KtSkillItemWnd::OnPostPaint);
    const INT hover = GetHoverIndex();
    KtItem* item = GetItemAt(hover);
    if (!device || !item) return 0;
    KConsoleWnd* console = Console();
    if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr) manager->MakeTooltipInfo(item, m_strTooltipType, nullptr);
    if (KtTooltip* tooltip = GetTooltip()) {
        // The position counted from the first visible row. With hover 15, first row 1 and 6
        // columns, r is 9, which is column 3, row 1; cells of 32 by 32 then put the tooltip at
        // (111, 35). The added 5 and 3 match the gaps KtSkillWnd gives its grids.
        const INT r = hover - GetFirstRow() * GetCol();
        device->SetOrigin(m_rect.X(), m_rect.Y());
        device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
        tooltip->DrawTooltip(device, item->GetTooltipInfo(), (GetCellWidth() + 5) * (r % GetCol()), (GetCellHeight() + 3) * (r / GetCol()), m_rect);
        device->EndPaint();
        device->SetOrigin(0, 0);
    }
    return 0;
    unguard;
}

INT KtSkillItemWnd::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    SetHoverIndex(GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    // During a drag the icon comes from the selected skill, not the hovered one, so the cursor
    // keeps showing what was pressed.
    if (IsFocused() && IsMouseDown())
        if (KtItem* item = GetItemAt(GetSelectedIndex())) {
            SetQxCursor(4, item->GetIconTexture(), nullptr);
            LockQxCursor();
        }
    return 1;
}

INT KtSkillItemWnd::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    // The press selects the skill, which marks the grid.
    KtItemWnd::OnLButtonDown(wParam, lParam);
    // Set even when the press hits no skill; the paint shows the look only on the cell at the
    // selected index.
    m_bPressedLook = 1;
    return 1;
}

INT KtSkillItemWnd::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtSkillItemWnd::OnLButtonUp);
    m_bPressedLook = 0;
    NotePaintChange();
    const INT pressed = GetSelectedIndex();
    KtItem* item = GetItemAt(pressed);
    if (!item) {
        SetMouseDown(0);
        return 1;
    }
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    KConsoleWnd* console = Console();
    // A release on the pressed cell uses the skill. One on another cell of this grid falls to the
    // drag branch, finds no quick slot and sends nothing.
    if (GetIndexAt(x, y) == pressed) {
        if (console) {
            QxParamStack stack;
            for (INT v : {item->ClassID, console->IsPKMode(), console->IsShiftDown() ? 1 : 0}) stack.PushBack(v);
            console->RequestUseSkill(stack);
        }
    } else if (IsMouseDown()) {
        KtWndHandle* handle = FindKWindow(x, y);
        if (KtShortcutItemWnd* slot = Cast<KtShortcutItemWnd>(handle ? handle->window : nullptr); slot && console) {
            QxParamStack stack;
            for (INT v : {2, slot->GetShortcutID(), item->ClassID, 1}) stack.PushBack(v);
            console->RequestShortCutReg(stack);
        }
    }
    // Done last, since the requests above still read the item. With the index at -1, a release
    // without a new press finds no skill and ends early.
    ClearSelect();
    SetSelectedIndex(-1);
    SetMouseDown(0);
    return 1;
    unguard;
}
