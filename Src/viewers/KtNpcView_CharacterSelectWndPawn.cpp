// What the NPC viewer does to the engine's actors: the player's pawn becomes the NPC of a list
// row (double click) or a pawn of a typed mesh, an NPC is summoned beside the player, typed
// properties are applied to the viewed pawn, and the pawn plays a chosen animation. Each
// operation ends quietly at the step where an engine object it needs is missing.
#include "KtNpcView_CharacterSelectWnd.h"

#include "FQxGameData.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtNpcViewerWnd.h"
#include "KtViewerShared.h"
#include "KtViewerWorld.h"
#include "ULevel.h"
#include "UMesh.h"

namespace {
// The player's pawn is replaced by the new pawn: the level destroys the old one and the player
// controller takes the new one.
void TakeOver(ULevel& level, APlayerController& player, APawn& pawn) {
    if (APawn* old = KtViewerWorld::Alive(player.Pawn)) level.DestroyActor(old, 0);
    KtViewerWorld::Join(player, pawn, 0);
}

// The number typed in an edit: absent for an empty edit.
bool ReadNumber(KtEditBox* edit, FLOAT& value) {
    const FString text = KtEditText(edit);
    if (text.IsEmpty()) return false;
    value = appAtof(*text);
    return true;
}

// The floor below the pawn after its size or scale changed: from its own place, up to the tries
// of the floor search, each a collision height further up and down; the pawn is moved to the
// first hit without a lift.
void RegroundPawn(ULevel& level, APawn& pawn) {
    const FVector base = pawn.Location;
    const FVector extent(pawn.CollisionRadius, pawn.CollisionRadius, pawn.CollisionHeight);
    for (INT n = 1; n <= KtViewerWorld::FloorTries; ++n) {
        const FLOAT step = pawn.CollisionHeight * n;
        FCheckResult hit;
        hit.Reset();
        level.SingleLineCheck(hit, &pawn, FVector(base.X, base.Y, base.Z - step), FVector(base.X, base.Y, base.Z + step),
                              KtViewerWorld::FloorTraceFlags, extent);
        if (hit.Location.Z == 0.f) continue;
        level.FarMoveActor(&pawn, hit.Location, 1, 0, 0);
        return;
    }
}

}  // namespace

INT KtNpcView_CharacterSelect_List::OnLButtonDblClick(WPARAM, LPARAM) {
    guard(KtNpcView_CharacterSelect_List::OnLButtonDblClick);
    KtNpcView_CharacterSelectWnd* owner = Cast<KtNpcView_CharacterSelectWnd>(GetParentWnd());
    const FQxNpcData* record = GetRowRecord(GetSelectedRow());
    if (GetSelectedRow() < 0 || !record || !owner) return 1;
    ULevel* level = KtViewerWorld::CurrentLevel();
    APlayerController* player = KtViewerWorld::PlayerController();
    if (!level || !player) return 1;
    AController* controller = KtViewerWorld::SpawnController(*level, FVector(), 0, 0);
    if (!controller) return 1;
    KtNpcViewerWnd* viewer = KtNpcViewerWnd::Get();
    User* viewed = viewer ? viewer->GetRecord(0) : nullptr;
    if (!viewed) return 1;
    viewed->NpcId = record->NpcID;
    if (GLog) GLog->Logf(u"PawnClass = %s", *record->PawnClassName);
    controller->PawnClass = KtViewerWorld::LoadPawnClass(*record->PawnClassName);
    APawn* old = KtViewerWorld::PlayerPawn();
    if (!controller->PawnClass || !old) return 1;
    const FVector at(old->Location.X, old->Location.Y, old->Location.Z + KtNpcView_CharacterSelectWnd::SpawnHeight);
    APawn* pawn = Cast<APawn>(level->SpawnActor(controller->PawnClass, NAME_None, at, FRotator(), nullptr, 1, 1,
                                                controller, nullptr));
    if (!pawn) return 1;
    TakeOver(*level, *player, *pawn);
    pawn->NpcId = record->NpcID;
    viewed->Pawn = pawn;
    viewed->SetPawnResource();
    KtViewerWorld::PlaceOnFloor(*level, *pawn, pawn->Location);
    owner->FillSpeedAndAnimations();
    KtSetEditText(owner->GetCollisionRadiusEdit(), FString::Printf(u"%f", pawn->CollisionRadius));
    KtSetEditText(owner->GetCollisionHeightEdit(), FString::Printf(u"%f", pawn->CollisionHeight));
    KtSetEditText(owner->GetScaleEdit(), FString::Printf(u"%f", pawn->DrawScale));
    owner->FillAnimations();
    return 1;
    unguard;
}

void KtNpcView_CharacterSelectWnd::FillSpeedAndAnimations() {
    APawn* pawn = KtViewerWorld::PlayerPawn();
    if (pawn) KtSetEditText(m_pSpeedEdit, FString::Printf(u"%d", appTrunc(pawn->GroundSpeed)));
    m_fAnimRate = 1.0f;
    KtSetEditText(m_pAnimRateEdit, FString(u"1"));
}

void KtNpcView_CharacterSelectWnd::FillAnimations() {
    KtFillAnimationList(m_pAniNameCombo, KtViewerWorld::PlayerPawn());
}

INT KtNpcView_CharacterSelectWnd::OnSummonBtnClick() {
    guard(KtNpcView_CharacterSelectWnd::OnSummonBtnClick);
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* own = KtViewerWorld::PlayerPawn();
    ULevel* level = KtViewerWorld::PlayerLevel();
    if (!player || !own || !level || !m_pList || m_pList->GetSelectedRow() < 0) return 1;
    const FVector at = own->Location;
    AController* controller = KtViewerWorld::SpawnController(*level, at, 1, 1);
    if (!controller) return 1;
    const FQxNpcData* record = m_pList->GetRowRecord(m_pList->GetSelectedRow());
    UClass* pawnClass = record ? KtViewerWorld::LoadPawnClass(*record->PawnClassName) : nullptr;
    if (!pawnClass) return 1;
    APawn* pawn =
        Cast<APawn>(level->SpawnActor(pawnClass, NAME_None, at, own->Rotation, nullptr, 1, 0, controller, nullptr));
    if (!pawn) return 1;
    KtViewerWorld::Join(*controller, *pawn, 1);
    pawn->NpcId = record->NpcID;
    // The summoned NPC is dressed through a record of its own; the viewed record stays as it is.
    User summoned;
    summoned.IsNpc = 1;
    summoned.NpcId = record->NpcID;
    summoned.ClassId = record->NpcID;
    summoned.Pawn = pawn;
    summoned.SetPawnResource();
    KtViewerWorld::PlaceOnFloor(*level, *pawn, at);
    pawn->SpawnEnterEvent();
    return 1;
    unguard;
}

INT KtNpcView_CharacterSelectWnd::OnMeshSummonBtnClick() {
    guard(KtNpcView_CharacterSelectWnd::OnMeshSummonBtnClick);
    const FString meshName = KtEditText(m_pMeshEdit);
    if (meshName.IsEmpty()) return 1;
    if (!UObject::StaticLoadObject(UMesh::StaticClass(), nullptr, *meshName, nullptr, 0)) return 1;
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* own = KtViewerWorld::PlayerPawn();
    ULevel* level = KtViewerWorld::CurrentLevel();
    if (!player || !own || !KtViewerWorld::PlayerLevel() || !level) return 1;
    AController* controller = KtViewerWorld::SpawnController(*level, FVector(), 0, 0);
    if (!controller) return 1;
    KtNpcViewerWnd* viewer = KtNpcViewerWnd::Get();
    User* viewed = viewer ? viewer->GetRecord(0) : nullptr;
    if (!viewed) return 1;
    viewed->NpcId = 0;
    controller->PawnClass = KtViewerWorld::LoadPawnClass(MeshPawnClass());
    if (!controller->PawnClass) return 1;
    const FVector at = own->Location;
    APawn* pawn = Cast<APawn>(
        level->SpawnActor(controller->PawnClass, NAME_None, at, FRotator(), nullptr, 1, 1, controller, nullptr));
    if (!pawn) return 1;
    TakeOver(*level, *player, *pawn);
    pawn->NpcId = 0;
    viewed->Pawn = pawn;
    FLOAT height = DefaultSummonCollisionHeight, radius = DefaultSummonCollisionRadius;
    ReadNumber(m_pSummonCollisionHeightEdit, height);
    ReadNumber(m_pSummonCollisionRadiusEdit, radius);
    pawn->SetCollisionSize(radius, height);
    pawn->SetMesh(9, *meshName, 0);
    // The typed textures fill the skins from 0 on, without gaps for empty edits.
    INT skin = 0;
    for (KtEditBox* edit : m_pTextureEdits) {
        const FString texture = KtEditText(edit);
        if (!texture.IsEmpty()) pawn->SetSkin(9, *texture, skin++);
    }
    KtViewerWorld::PlaceOnFloor(*level, *pawn, at);
    FillSpeedAndAnimations();
    FillAnimations();
    return 1;
    unguard;
}

INT KtNpcView_CharacterSelectWnd::OnApplyBtnClick() {
    guard(KtNpcView_CharacterSelectWnd::OnApplyBtnClick);
    KtNpcViewerWnd* viewer = KtNpcViewerWnd::Get();
    User* viewed = viewer ? viewer->GetRecord(0) : nullptr;
    APawn* pawn = viewed ? KtViewerWorld::Alive(viewed->Pawn) : nullptr;
    if (!pawn) return 1;
    FLOAT value = 0.f;
    if (ReadNumber(m_pAnimRateEdit, value) && value > 0.f) {
        m_fAnimRate = value;
        pawn->AnimRate = value;
        // A running animation goes on at the new rate.
        if (pawn->MeshInstance && pawn->MeshInstance->GetChannelRate(0) > 0.f) pawn->MeshInstance->SetChannelRate(0, value);
    }
    if (ReadNumber(m_pSpeedEdit, value) && value > 0.f) {
        const INT speed = appTrunc(value);
        pawn->GroundSpeed = m_fAnimRate > 0.f ? (FLOAT)speed / m_fAnimRate : (FLOAT)speed;
    }
    FLOAT radius = pawn->CollisionRadius, height = pawn->CollisionHeight;
    bool changed = false;
    if (ReadNumber(m_pCollisionRadiusEdit, value) && value > 0.f && value != radius) radius = value, changed = true;
    if (ReadNumber(m_pCollisionHeightEdit, value) && value > 0.f && value != height) height = value, changed = true;
    if (changed) pawn->SetCollisionSize(radius, height);
    if (ReadNumber(m_pScaleEdit, value) && value > 0.f && value != pawn->DrawScale) {
        pawn->SetDrawScale(value);
        changed = true;
    }
    if (changed)
        if (ULevel* level = KtViewerWorld::CurrentLevel()) RegroundPawn(*level, *pawn);
    return 1;
    unguard;
}

INT KtNpcView_CharacterSelectWnd::OnAniNameCombo(INT index) {
    guard(KtNpcView_CharacterSelectWnd::OnAniNameCombo);
    APawn* pawn = KtViewerWorld::PlayerPawn();
    const TCHAR* name = KtAnimationAt(m_pAniNameCombo, index);
    if (!pawn || !name) return 1;
    KtPlayChosenAnimation(*pawn, name, m_fAnimRate);
    return 1;
    unguard;
}
