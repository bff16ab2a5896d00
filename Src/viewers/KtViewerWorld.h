// The engine objects the developer viewers act on, read afresh at every use: the game engine,
// its first viewport, the player controller (that viewport's actor), its pawn and level; and the
// steps the viewers share to spawn and set up a character.
#pragma once

#include "AActor.h"
#include "KWindowApi.h"

class UGameEngine;
class ULevel;
class UViewport;

struct KWINDOW_API KtViewerWorld {
    // Where PlaceOnFloor looks for the floor: 30 tries, each 30 units further up and down from 50
    // above the base, with the trace flags the viewers pass; a hit closer than LiftThreshold / 12
    // of the way is lifted by LiftConstant - 12 x time.
    static constexpr INT FloorTries = 30, FloorStep = 30, FloorStartHeight = 50, FloorTraceFlags = 0x86;
    static constexpr INT RoleAuthority = 4;
    static constexpr FLOAT TimeFactor = 12.0f;
    static constexpr FLOAT LiftThreshold = 1.9f;
    static constexpr FLOAT LiftConstant = 2.15f;

    static UGameEngine* GameEngine();
    static UViewport* FirstViewport();
    static APlayerController* PlayerController();
    static APawn* PlayerPawn();
    // The player controller's level, and the game engine's current level.
    static ULevel* PlayerLevel();
    static ULevel* CurrentLevel();

    // Loads "Engine.PlayerController" and spawns one in the level (empty name, no template, no
    // instigator, owner as given); null, with a log line, when it cannot be made.
    static AController* SpawnController(ULevel& level, const FVector& location, UBOOL noCollisionFail,
                                        UBOOL remoteOwned);
    // The pawn class of that name; null, with a log line, when it cannot be loaded.
    static UClass* LoadPawnClass(const TCHAR* className);
    // The controller and the pawn take each other, the pawn (and with bothRoles the controller)
    // gets the authority role, and the pawn starts walking (physics 1, no floor, normal up).
    static void Join(AController& controller, APawn& pawn, UBOOL bothRoles);
    // Sets the pawn onto the floor below base; with no floor within the tries it stays put.
    static void PlaceOnFloor(ULevel& level, APawn& pawn, const FVector& base);
    // The pawn when it is still alive, else null.
    static APawn* Alive(APawn* pawn);
};
