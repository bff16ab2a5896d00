// The player, the selected target, the actor under the mouse and the PK (forced attack) state,
// read from the engine's first viewport at every call.
#include "KConsoleWnd.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "NetworkInterface.h"
#include "ULevel.h"
#include "UViewport.h"
#include "User.h"

namespace {

// Writes three floats, so the caller's array must hold at least that many. A missing source gives
// 0, 0, 0, which the caller cannot tell from a real position at the origin.
void WritePosition(FLOAT* out, const FVector* from) {
    if (!out) return;
    out[0] = from ? from->X : 0.f;
    out[1] = from ? from->Y : 0.f;
    out[2] = from ? from->Z : 0.f;
}

// The classes whose characters make items.
const INT GItemCreatorClasses[] = {53, 54, 55, 56, 57, 117, 118};

}  // namespace

APawn* KConsoleWnd::GetPlayerPawn() const {
    UViewport* viewport = GetFirstViewport();
    return viewport && viewport->Actor ? viewport->Actor->Pawn : nullptr;
}

// Null either when there is no pawn or when no user record is found for its object id.
User* KConsoleWnd::GetPlayerInfo() const {
    APawn* pawn = GetPlayerPawn();
    return pawn ? GetUserInfo(pawn->ObjectId) : nullptr;
}

// The cast makes this stricter than GetPlayerPawn: a viewport actor of another controller class
// gives null here, while its pawn is still found there.
ATalvarPlayerController* KConsoleWnd::GetPlayerController() const {
    UViewport* viewport = GetFirstViewport();
    return viewport ? Cast<ATalvarPlayerController>(viewport->Actor) : nullptr;
}

void KConsoleWnd::GetPlayerPawnPosition(FLOAT* position) const {
    APawn* pawn = GetPlayerPawn();
    WritePosition(position, pawn ? &pawn->Location : nullptr);
}

// The camera position is the controller's own Location, not that of the pawn.
void KConsoleWnd::GetCameraPosition(FLOAT* position) const {
    ATalvarPlayerController* controller = GetPlayerController();
    WritePosition(position, controller ? &controller->Location : nullptr);
}

// The target is read from the pawn's Controller, so without a pawn there is no selection either.
AActor* KConsoleWnd::GetSelectedActorPointer() const {
    APawn* pawn = GetPlayerPawn();
    return pawn && pawn->Controller ? pawn->Controller->Target : nullptr;
}

User* KConsoleWnd::GetSelectedActor() const {
    AActor* target = GetSelectedActorPointer();
    return target ? GetUserInfo(target->ObjectId) : nullptr;
}

// 0 stands for no selection.
INT KConsoleWnd::GetSelectedCreatureID() const {
    AActor* target = GetSelectedActorPointer();
    return target ? target->ObjectId : 0;
}

// With check at 0 the pawn under the mouse is returned as it is. Otherwise it must also have a
// user record that is not marked as an NPC.
APawn* KConsoleWnd::GetTargetedActor(INT check) const {
    UViewport* viewport = GetFirstViewport();
    APawn* pawn = viewport && viewport->Actor ? Cast<APawn>(viewport->Actor->GetTargetedActor()) : nullptr;
    if (!pawn || !check) return pawn;
    const User* user = GetUserInfo(pawn->ObjectId);
    // Only the lowest bit of IsNpc counts: a value of 2 passes, 3 is refused.
    return user && !(user->IsNpc & 1) ? pawn : nullptr;
}

AQxPickup* KConsoleWnd::GetTargetedPickup() const {
    UViewport* viewport = GetFirstViewport();
    return viewport && viewport->Actor ? Cast<AQxPickup>(viewport->Actor->GetTargetedActor()) : nullptr;
}

INT KConsoleWnd::AmIItemCreator() const {
    const User* player = GetPlayerInfo();
    if (!player) return 0;
    for (INT id : GItemCreatorClasses)
        if (player->ClassId == id) return 1;
    return 0;
}

INT KConsoleWnd::IsPKMode() {
    // Tested first, so that neither the key nor the stored flag can turn the mode on under this
    // limit.
    if (GLanguageType == 0 && IsLimitContentForYoungUsers()) return 0;
    UViewport* viewport = GetFirstViewport();
    // The held key counts only while it is down and leaves m_bPKMode alone, so on release the
    // stored flag decides again.
    if (viewport && viewport->Input && viewport->Input->KeyDown(17)) return 1;
    return m_bPKMode ? 1 : 0;
}

void KConsoleWnd::SetPKModeOn() { m_bPKMode = 1; }
void KConsoleWnd::SetPKModeOff() { m_bPKMode = 0; }

void KConsoleWnd::SaveLobbySelectedCharacterInfo(const User& chosen) {
    if (!m_pLobbySelectedCharacterInfo) m_pLobbySelectedCharacterInfo = new User();
    User& kept = *m_pLobbySelectedCharacterInfo;
    // The object is reused between calls; the reset keeps fields not copied below from holding the
    // previous character's values.
    kept = User();
    kept.Name = chosen.Name;
    kept.Value050 = chosen.Value050;
    kept.Value054 = chosen.Value054;
    kept.Level = chosen.Level;
    kept.Exp = chosen.Exp;
    kept.MaxHP = chosen.MaxHP;
    kept.HP = chosen.HP;
    kept.MaxMP = chosen.MaxMP;
    kept.MP = chosen.MP;
    kept.ClassStep = chosen.ClassStep;
}

void KConsoleWnd::ClearLobbySelectedCharacterInfo() {
    delete m_pLobbySelectedCharacterInfo;
    // The null lets a later save allocate anew and makes a repeated clear harmless.
    m_pLobbySelectedCharacterInfo = nullptr;
}

User* KConsoleWnd::PickNextHitActor(FLOAT Value, INT CurrentID, INT Forward, INT A, INT B, INT C, INT D) {
    guard(KConsoleWnd::PickNextHitActor);
    UViewport* viewport = GetFirstViewport();
    APlayerController* controller = viewport ? viewport->Actor : nullptr;
    ULevel* level = controller ? controller->GetLevel() : nullptr;
    // A level exists only when the controller does, so the second test may read through
    // controller.
    if (!level || controller->HitPickState == 0) return nullptr;
    FCheckResult* first = level->MultiHitCheck(A, B, C, D, appTrunc(Value));
    User* answer = nullptr;
    if (first) {
        // The first hit, unless the current character is among the hits: then its neighbour in
        // the walking direction (none after the last going forward; the last before the first
        // going back).
        const FCheckResult* pick = first;
        // With a CurrentID of 0 or less, or one that is not among the hits, pick stays at the
        // first hit.
        if (CurrentID > 0) {
            const FCheckResult* previous = nullptr;
            for (const FCheckResult* hit = first; hit; previous = hit, hit = hit->Next) {
                // The continue still runs the loop's step, so previous follows hits that are
                // skipped, including those without an actor.
                if (!hit->Actor || hit->Actor->ObjectId != CurrentID) continue;
                if (Forward == 1) {
                    pick = hit->Next;
                } else {
                    pick = previous;
                    // With hits 10, 20, 30: going back from 20 gives 10, and from 10 previous is
                    // null, so the walk to the end gives 30. Going forward from 30 gives none.
                    if (!pick)
                        for (pick = hit; pick->Next;) pick = pick->Next;
                }
                break;
            }
        }
        if (pick && pick->Actor) answer = GetUserInfo(pick->Actor->ObjectId);
    }
    // Comes after the last read of the hit list; only the User pointer found through GetUserInfo
    // is used beyond this point.
    level->ReleaseTempMemory();
    return answer;
    unguard;
}
