// KConsoleWnd: the cursor for what lies under the mouse in the game world, chosen every frame
// before the interface paints, and the name of an item on the ground under the mouse.
#include "KConsoleWnd.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "KWndUtil.h"
#include "KtVirtualWndMain.h"
#include "NetworkInterface.h"
#include "NetworkRecords.h"
#include "UCanvas.h"
#include "UViewport.h"
#include "User.h"

namespace {
enum : INT { CURSOR_Normal = 0, CURSOR_Attack = 1, CURSOR_Talk = 2, CURSOR_PickUp = 3, CURSOR_Location = 7 };
// The pawn's mode while it waits for the player to choose a location for a skill.
enum : INT { PAWN_WaitsForLocation = 6 };
const DWORD GPickupNameColor = 0xFFDCDCDC;

UBOOL RunsPrivateStore(const User& user) {
    const INT state = user.PrivateStoreState;
    return state == 1 || state == 3 || state == 5 || state == 8;
}
}  // namespace

INT KConsoleWnd::HoverCursorOverPawn(APawn* pawn, User* target) {
    User* hovered = GetUserInfo(pawn->ObjectId);
    if (!hovered) return CURSOR_Normal;
    const User* player = GetPlayerInfo();
    if ((player && player->CombatValue > 0) || hovered->CombatValue > 0) return CURSOR_Attack;
    if (!target || hovered->ObjectId != target->ObjectId) return IsPKMode() ? CURSOR_Attack : CURSOR_Normal;
    const INT playerClan = player ? player->PledgeId : 0;
    const INT playerSurrender = player ? player->SurrenderWarId : 0;
    NetworkInterface* network = GetNetwork();
    if (network && network->IsClanWar(playerClan, target->PledgeId)) {
        const UBOOL surrendered = network->IsSurrenderWar(playerClan, playerSurrender) ||
                                  network->IsSurrenderWar(target->PledgeId, target->SurrenderWarId);
        return surrendered ? CURSOR_Normal : CURSOR_Attack;
    }
    if (IsPKMode()) return CURSOR_Attack;
    if (pawn->IsAttackable()) return CURSOR_Attack;
    if (pawn->IsTalkable() || RunsPrivateStore(*target)) return CURSOR_Talk;
    return CURSOR_Normal;
}

void KConsoleWnd::DrawHoverPickupName(AQxPickup* pickup) {
    const FPickupRecord* record = GetPickupInfo(pickup->ObjectId);
    if (!record || !pickup->HasDrawObject) return;
    const TCHAR* name = GetItemName(record->ClassID);
    if (!name || !name[0]) return;
    const FString text = record->Stackable
                             ? FString::Printf(u"%s(%s)", name, *KWndUtil::MakeStackableNumStr(record->Count))
                             : FString::Printf(u"%s", name);
    UCanvas* canvas = GetCanvasPointer();
    if (!canvas) return;
    FVector location = pickup->Location;
    location.Z += pickup->BoundingBoxHeight * 0.5f;
    canvas->Draw3DCoordText(location, GPickupNameColor, *text, 0, 2, 0, 0);
}

void KConsoleWnd::UpdateHoverCursor() {
    guard(KConsoleWnd::UpdateHoverCursor);
    UViewport* viewport = GetFirstViewport();
    if (!viewport) return;
    // Only while the mouse lies inside the viewport (during a resize it may lie outside).
    if (viewport->MouseX < 0.f || viewport->MouseX > (FLOAT)viewport->SizeX || viewport->MouseY < 0.f ||
        viewport->MouseY > (FLOAT)viewport->SizeY)
        return;
    INT cursor = CURSOR_Normal;
    APawn* hoveredPawn = GetTargetedActor(0);
    User* target = GetSelectedActor();
    APawn* playerPawn = GetPlayerPawn();
    if (m_pVirtualWndMain && m_pVirtualWndMain->IsPointerOverInterface()) {
        cursor = CURSOR_Normal;
    } else if (playerPawn && playerPawn->ActionState == PAWN_WaitsForLocation) {
        cursor = CURSOR_Location;
    } else if (hoveredPawn && !(hoveredPawn->ActorFlags & ACTORFLAG_NoCursor)) {
        // Without colour cursors nothing is chosen for a creature.
        if (!GQxUseColorCursor && GetUserInfo(hoveredPawn->ObjectId)) return;
        cursor = HoverCursorOverPawn(hoveredPawn, target);
    } else if (AQxPickup* pickup = GetTargetedPickup()) {
        cursor = CURSOR_PickUp;
        DrawHoverPickupName(pickup);
    } else {
        cursor = IsPKMode() ? CURSOR_Attack : CURSOR_Normal;
    }
    if (GQxUseColorCursor) SetQxCursor(cursor, nullptr, nullptr);
    unguard;
}
