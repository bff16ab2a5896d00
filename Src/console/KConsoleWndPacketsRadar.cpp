// Packet operations of the maps: a position mark for the radar (shown on the first map, the
// second or both, and by the engine's 3D arrow), its removal, a change of map, and the cursed
// weapons with their locations.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "KtParam.h"
#include "XMLUIManager.h"

namespace {
enum : INT { RADAR_Add = 0, RADAR_Remove = 1, RADAR_Clear = 2 };
// The events of each map, by action.
const INT GFirstMapEvents[] = {1730, 1740, 1750};
const INT GSecondMapEvents[] = {1790, 1800, 1810};

void AddPosition(KtParam& param, INT x, INT y, INT z) {
    param.AddParam(u"X", x);
    param.AddParam(u"Y", y);
    param.AddParam(u"Z", z);
}

// The id and item name of each cursed weapon, as "ID%d" and "NAME%d".
void AddWeapon(KtParam& param, INT index, INT classID) {
    param.AddParam(FString::Printf(u"ID%d", index), classID);
    param.AddParam(FString::Printf(u"NAME%d", index), FString(GQxGameData ? GQxGameData->GetItemName(classID) : nullptr));
}
}  // namespace

void KConsoleWnd::ReceiveShowRadar(INT Action, INT Map, INT X, INT Y, INT Z) {
    guard(KConsoleWnd::ReceiveShowRadar);
    if (Action == RADAR_Add) {
        SetShowArrow(1);
        Set3DArrowTargetPos((FLOAT)X, (FLOAT)Y, (FLOAT)Z);
    } else if (Action == RADAR_Clear) {
        SetShowArrow(0);
    }
    if (Action < RADAR_Add || Action > RADAR_Clear) return;
    KtParam param;
    AddPosition(param, X, Y, Z);
    // The clear events carry nothing.
    const FString text = Action == RADAR_Clear ? FString() : param.GetString();
    if (Map == 0 || Map == 2) XMLUIManager::RaiseUIEvent(GFirstMapEvents[Action], text);
    if (Map == 1 || Map == 2) XMLUIManager::RaiseUIEvent(GSecondMapEvents[Action], text);
    unguard;
}

void KConsoleWnd::ReceiveDeleteRadar(INT X, INT Y, INT Z) {
    KtParam param;
    AddPosition(param, X, Y, Z);
    XMLUIManager::RaiseUIEvent(GSecondMapEvents[RADAR_Remove], param.GetString());
}

void KConsoleWnd::ChangeMap() { XMLUIManager::RaiseUIEvent(1840); }

void KConsoleWnd::ReceiveCursedWeaponList(const TArray<INT>& ClassIDs) {
    guard(KConsoleWnd::ReceiveCursedWeaponList);
    KtParam param;
    param.AddParam(u"NUM", ClassIDs.Num());
    for (INT i = 0; i < ClassIDs.Num(); ++i) AddWeapon(param, i, ClassIDs(i));
    XMLUIManager::RaiseUIEvent(1850, param.GetString());
    unguard;
}

// The three arrays describe the same weapons index by index: only the entries all three hold
// are listed. The coordinates are cut toward zero, and held to the int range (a server value
// beyond it gives the nearest end, not an undefined conversion).
void KConsoleWnd::ReceiveCursedWeaponLocation(const TArray<INT>& ClassIDs, const TArray<INT>& Owned,
                                              const TArray<FVector>& Locations) {
    guard(KConsoleWnd::ReceiveCursedWeaponLocation);
    const INT count = Min(ClassIDs.Num(), Min(Owned.Num(), Locations.Num()));
    if (count != ClassIDs.Num() || count != Owned.Num() || count != Locations.Num())
        GWarn->Logf(NAME_Warning, u"ReceiveCursedWeaponLocation: arrays of %d, %d and %d entries; %d are listed",
                    ClassIDs.Num(), Owned.Num(), Locations.Num(), count);
    KtParam param;
    param.AddParam(u"NUM", count);
    for (INT i = 0; i < count; ++i) {
        AddWeapon(param, i, ClassIDs(i));
        param.AddParam(FString::Printf(u"ISOWNED%d", i), Owned(i));
        param.AddParam(FString::Printf(u"X%d", i), appTrunc(Locations(i).X));
        param.AddParam(FString::Printf(u"Y%d", i), appTrunc(Locations(i).Y));
        param.AddParam(FString::Printf(u"Z%d", i), appTrunc(Locations(i).Z));
    }
    XMLUIManager::RaiseUIEvent(1860, param.GetString());
    unguard;
}
