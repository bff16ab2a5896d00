// Requests that select targets, attack and act: they add the player's location, the Shift state
// and the PK state to what the caller gives, or ask the engine's range look-ups first.
#include "KConsoleWnd.h"

#include "AActor.h"
#include "FLandMark.h"
#include "NetworkInterface.h"
#include "UEngine.h"
#include "UViewport.h"

namespace {

// 1 while Shift is held in the first viewport's input.
INT ShiftState(const KConsoleWnd* console) {
    UViewport* viewport = console->GetFirstViewport();
    return viewport && viewport->Input && viewport->Input->KeyDown(16) ? 1 : 0;
}

// The player's location; the origin before play begins.
FVector PlayerLocation(const KConsoleWnd* console) {
    APawn* pawn = console->GetPlayerPawn();
    return pawn ? pawn->Location : FVector();
}

// The action operation towards a creature, from where the player stands.
INT ActOn(const KConsoleWnd* console, NetworkInterface* network, INT id) {
    const FVector at = PlayerLocation(console);
    return network->RequestAction(id, at.X, at.Y, at.Z, ShiftState(console));
}

}  // namespace

INT KConsoleWnd::RequestForceAttack(INT ID, FLOAT X, FLOAT Y, FLOAT Z) {
    NetworkInterface* network = GetNetwork();
    return network ? network->RequestAttack(ID, X, Y, Z, 0) : 0;
}

// Forced (by the caller or the PK state) it is an attack, otherwise the plain action; a held
// Shift makes the flag 1. Nothing starts while the engine changes the target, and the land mark
// of a ground click goes away afterwards.
INT KConsoleWnd::RequestAttack(INT ID, FLOAT X, FLOAT Y, FLOAT Z, INT Force, INT Shift) {
    NetworkInterface* network = GetNetwork();
    if (!network || m_Engine->TargetChangeFlag) return 0;
    if (const INT pk = IsPKMode()) Force = pk;
    if (ShiftState(this)) Shift = 1;
    const INT result =
        Force ? network->RequestAttack(ID, X, Y, Z, Shift) : network->RequestAction(ID, X, Y, Z, (BYTE)Shift);
    if (m_Engine->LandMark) m_Engine->LandMark->DeleteLandMark(0);
    return result;
}

INT KConsoleWnd::RequestAction(INT ID, FLOAT X, FLOAT Y, FLOAT Z) {
    NetworkInterface* network = GetNetwork();
    return network ? network->RequestAction(ID, X, Y, Z, ShiftState(this)) : 0;
}

INT KConsoleWnd::RequestSelfTarget() {
    NetworkInterface* network = GetNetwork();
    APawn* pawn = GetPlayerPawn();
    return network && pawn ? ActOn(this, network, pawn->ObjectId) : 0;
}

INT KConsoleWnd::RequestTargetUser(INT CreatureID) {
    NetworkInterface* network = GetNetwork();
    return network && GetPlayerPawn() ? ActOn(this, network, CreatureID) : 0;
}

// Selects the target of another creature: a known creature first, else a server object.
INT KConsoleWnd::RequestAssist(INT CreatureID, FLOAT, FLOAT, FLOAT) {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    User* helped = network->GetUserInfo(CreatureID);
    if (!helped || !helped->Pawn || !helped->Pawn->Controller || !helped->Pawn->Controller->Target) return 0;
    const INT targetID = helped->Pawn->Controller->Target->ObjectId;
    if (User* target = network->GetUserInfo(targetID)) return ActOn(this, network, target->ObjectId);
    if (FServerObjectRecord* object = network->GetServerObjectInfo(targetID)) return ActOn(this, network, object->ID);
    return 0;
}

INT KConsoleWnd::RequestPetOnNearestObject(INT Range, INT ExcludedID) {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    FPickupRecord* item = network->GetNearestItem((FLOAT)Range, ExcludedID);
    return item ? network->RequestPetOnObject(item->ID) : 0;
}

INT KConsoleWnd::RequestTargetInRange(INT Range, INT ExcludedID) {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    User* nearest = network->GetNearestObject((FLOAT)Range, ExcludedID);
    return nearest ? ActOn(this, network, nearest->ObjectId) : 0;
}

// Only a creature with a pawn is taken; the engine's target-change flag stays set until the
// engine clears it.
INT KConsoleWnd::RequestNextTargetInRange(INT Range, INT CurrentID) {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    User* next = network->GetNextObject((FLOAT)Range, CurrentID);
    if (!next || !next->Pawn) return 0;
    m_Engine->TargetChangeFlag = 1;
    return ActOn(this, network, next->ObjectId);
}
