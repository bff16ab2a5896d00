/*
 * Dresses the chosen character record from a grid of items and drops dragged items into the world.
 * A right click or double click runs the whole path: WearItem changes the record's equipment, the
 * record is pointed at the player's pawn, SetPawnResource follows, and then the viewer's info
 * lines and hair window are filled. A missing item, record, data entry or attachment ends the path
 * at that stage. Dragging is split between OnMouseMove, which sets the cursor, and OnLButtonUp,
 * which makes the drop and restores it.
 */
#include "KtPawnView_InvenItemWnd.h"

#include "FQxGameData.h"
#include "KtEditBox.h"
#include "KtItem.h"
#include "KtPawnViewerWnd.h"
#include "KtPawnViewer_HairChangeWnd.h"
#include "KtViewerWorld.h"
#include "UEngine.h"
#include "User.h"

IMPLEMENT_CLASS(KtPawnView_InvenItemWnd)

namespace {
bool IsSlot(INT slot) { return slot >= 0 && slot < User::EquipSlotCount; }

// A slot holding the item becomes empty, any other gets it.
void Toggle(User& record, INT slot, INT classId) {
    if (!IsSlot(slot)) return;
    record.Equipment[slot] = record.Equipment[slot] == classId ? 0 : classId;
}
void Empty(User& record, std::initializer_list<INT> slots) {
    for (INT slot : slots) record.Equipment[slot] = 0;
}
}  // namespace

// Seven columns of four rows of 32-pixel icons, 5 apart across and 3 down.
KtPawnView_InvenItemWnd::KtPawnView_InvenItemWnd() : KtInvenItemWnd(7, 4, 32, 5, 3) {
    SetWindowName(u"Inventory");
}

// Clears the slots that conflict with the item, then toggles it in the slot that stores it: 15 and
// 16 are kept in slot 10, and 19 in slot 17. An item of slot 16 with id 300 empties 9, 11 and 12
// and sets slot 10 to 300; the same item again sets slot 10 to 0, and the cleared slots stay
// empty.
void KtPawnView_InvenItemWnd::WearItem(User& record, INT slot, INT classId) {
    switch (slot) {
    case 14: Empty(record, {7, 8}); break;
    case 7:
    case 8: Empty(record, {14}); break;
    case 17: Empty(record, {19, 18}); break;
    case 18: Empty(record, {19, 17}); break;
    default: break;
    }
    switch (slot) {
    case 15:
        Empty(record, {11});
        Toggle(record, 10, classId);
        break;
    case 16:
        Empty(record, {11, 9, 12});
        Toggle(record, 10, classId);
        break;
    case 19:
        Empty(record, {18});
        Toggle(record, 17, classId);
        break;
    default: Toggle(record, slot, classId); break;
    }
}

INT KtPawnView_InvenItemWnd::OnRButtonDown(WPARAM, LPARAM lParam) {
    guard(KtPawnView_InvenItemWnd::OnRButtonDown);
    const INT index = GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 1, 1);
    SetSelectedIndex(index);
    KtItem* item = GetItemAt(index);
    if (!item) return 1;
    ClearSelect();
    item->SetSelected();
    KtPawnViewerWnd* viewer = KtPawnViewerWnd::Get();
    const INT r = viewer ? viewer->GetCurrentRecordIndex() : -1;
    User* record = viewer ? viewer->GetRecord(r) : nullptr;
    if (!record) return 1;
    const INT slot = item->SlotBitType, classId = item->ClassID;
    WearItem(*record, slot, classId);
    // The record's pawn may have been destroyed by a character change, hence the check. WearItem
    // has already run, so Equipment holds the new id, or 0 after taking off: from weapon 120,
    // putting on 250 gives previous 120 and current 250, and removing it gives 250 and 0.
    if (APawn* worn = KtViewerWorld::Alive(record->Pawn)) {
        if (worn->CurrentWeaponId > 0) worn->PreviousWeaponId = worn->CurrentWeaponId;
        if (slot == 14 || slot == 7 || slot == 8) worn->CurrentWeaponId = record->Equipment[slot];
    }
    APawn* pawn = KtViewerWorld::PlayerPawn();
    record->Pawn = pawn;
    record->SetPawnResource();

    const GameDataItemRecord* data = GQxGameData ? GQxGameData->GetItemRecord(classId) : nullptr;
    if (!data) return 1;
    const INT type = viewer->GetEntryCharacterType(r);
    viewer->SetInfoLine(0, data->GetModelName(0, type, 0));
    viewer->SetInfoLine(1, data->GetModelName(1, type, 0));
    viewer->SetInfoLine(2, data->GetModelName(1, type, 1));
    if (pawn && data->Kind == GameDataItemRecord::KIND_Weapon) {
        if (data->WeaponOption > -1) pawn->WeaponFlags |= APawn::WEAPON_Option;
        else pawn->WeaponFlags &= ~(DWORD)APawn::WEAPON_Option;
    }
    if (slot < 17 || slot > 19 || !pawn) return 1;
    // Items of slot 19 are stored in 17, so both use attachment 7.
    const INT a = slot == 18 ? 8 : 7;
    AActor* attached = record->Pawn ? record->Pawn->Attachments[a] : nullptr;
    if (!attached) return 1;
    KtPawnViewer_HairChangeWnd* hair = viewer->GetHairChangeWnd();
    if (!hair) return 1;
    const FVector& own = pawn->AttachOffsets[a];
    const FRotator& ownRot = pawn->AttachRotations[a];
    const FVector& base = attached->DefaultAttachOffset;
    const FRotator& baseRot = attached->DefaultAttachRotation;
    // A component of 0 counts as not set and takes the attached actor's default: own 0, 2.5, 0
    // with defaults 1, 4, 3 gives 1, 2.5, 3.
    const FLOAT offset[3] = {own.X ? own.X : base.X, own.Y ? own.Y : base.Y, own.Z ? own.Z : base.Z};
    const INT rotation[3] = {ownRot.Pitch ? ownRot.Pitch : baseRot.Pitch, ownRot.Yaw ? ownRot.Yaw : baseRot.Yaw,
                             ownRot.Roll ? ownRot.Roll : baseRot.Roll};
    // Edits 0 to 2 take the X, Y and Z offsets as floats, 3 to 5 pitch, yaw and roll as integers.
    for (INT i = 0; i < 6; ++i) {
        KtEditBox* edit = hair->GetAccessoryEdit(i);
        if (!edit) continue;
        edit->Clear();
        const FString text = i < 3 ? FString::Printf(u"%f", offset[i]) : FString::Printf(u"%d", rotation[i - 3]);
        edit->AddString(*text, 0);
    }
    return 1;
    unguard;
}

INT KtPawnView_InvenItemWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) { return OnRButtonDown(wParam, lParam); }

INT KtPawnView_InvenItemWnd::OnMouseMove(WPARAM, LPARAM lParam) {
    SetHoverIndex(GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 1, 1));
    if (!IsFocused()) return 1;
    KtItem* selected = GetItemAt(GetSelectedIndex());
    if (IsMouseDown() && selected) {
        SetQxCursor(4, selected->GetIconTexture(), nullptr);
        LockQxCursor();
    } else {
        UnlockQxCursor();
        SetQxCursor(0, nullptr, nullptr);
    }
    return 1;
}

INT KtPawnView_InvenItemWnd::OnLButtonUp(WPARAM, LPARAM lParam) {
    guard(KtPawnView_InvenItemWnd::OnLButtonUp);
    const INT index = GetSelectedIndex();
    KtItem* item = GetItemAt(index);
    if (!item) {
        SetMouseDown(0);
        return 1;
    }
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    KtPawnViewerWnd* viewer = KtPawnViewerWnd::Get();
    User* record = viewer ? viewer->GetCurrentRecord() : nullptr;
    UGameEngine* engine = KtViewerWorld::GameEngine();
    // Only a release outside the grid drops the item, at the engine's picked location; the
    // record's equipment is not changed here.
    if (IsMouseDown() && !IsInclude(x, y) && record && engine) {
        FItemDropInfo drop;
        drop.Values[1] = item->ClassID;
        drop.Values[3] = 1;
        engine->DropItem(record, drop, engine->GetPickedLocation(), FRotator());
    }
    SetMouseDown(0);
    UnlockQxCursor();
    SetQxCursor(0, nullptr, nullptr);
    return 1;
    unguard;
}
