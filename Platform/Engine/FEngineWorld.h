// The engine world that the game executable sets up before it hands the engine object to the
// console: an engine object with a client, one viewport (the game window, a recording canvas,
// input, a player controller), a render device, an audio subsystem, a replay manager, an
// environment manager, a level and the content that can be loaded by name.
// The host and the tests both build theirs with it. Set GJovScreenX/GJovScreenY first: the
// viewport takes the screen size when it is made.
#pragma once

#include "AActor.h"
#include "EngineApi.h"
#include "FEngineContent.h"
#include "FQxReplayManager.h"
#include "UAudioSubsystem.h"
#include "UCanvas.h"
#include "UEngine.h"
#include "ULevel.h"
#include "UQxKEnvManager.h"
#include "URenderDevice.h"
#include "UViewport.h"

class ENGINE_API FEngineWorld {
public:
    FEngineWorld();
    ~FEngineWorld();
    FEngineWorld(const FEngineWorld&) = delete;
    FEngineWorld& operator=(const FEngineWorld&) = delete;

    // True when every object of the world could be made.
    UBOOL IsComplete() const;
    // Spawns the player's pawn in the level and gives it to the controller (object id as given).
    APawn* SpawnPlayerPawn(INT objectId = 1);

    UGameEngine* Engine = nullptr;
    UClient* Client = nullptr;
    UViewport* Viewport = nullptr;
    UInput* Input = nullptr;
    UCanvas* Canvas = nullptr;
    URenderDevice* RenDev = nullptr;
    UAudioSubsystem* Audio = nullptr;
    ULevel* Level = nullptr;
    ATalvarPlayerController* Controller = nullptr;
    UQxKEnvManager* EnvManager = nullptr;
    FQxReplayManager ReplayManager;
    FEngineContent Content;
};
