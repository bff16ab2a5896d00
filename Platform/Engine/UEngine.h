// The engine object that the console gets in Init, and what hangs from it: the client with its
// viewports, the render device, the audio subsystem (may be absent), the replay manager (may be
// absent), the current level and the network interface. Each part is a recorder.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UObject.h"

class UClient;
class UViewport;
class URenderDevice;
class UAudioSubsystem;
class ULevel;
class APawn;
class FLandMark;
class FQxReplayManager;
class NetworkInterface;
class UQxKEnvManager;
struct User;

// The item record of a drop into the world: six INTs (the second is the item's class id).
struct ENGINE_API FItemDropInfo {
    INT Values[6] = {};
};
class QxParamStack;
struct FURL;

class ENGINE_API UEngine : public UObject {
    DECLARE_CLASS(UEngine, UObject, 0, Engine)
public:
    FEngineCallLog Log;
    UClient* Client = nullptr;
    URenderDevice* GRenDev = nullptr;
    UAudioSubsystem* Audio = nullptr;
    ULevel* Level = nullptr;
    // Not objects: whoever sets them keeps them (the test world, the host).
    FQxReplayManager* ReplayManager = nullptr;
    NetworkInterface* Network = nullptr;
    // The land mark of a click on the ground, null while there is none (kept by its setter).
    FLandMark* LandMark = nullptr;
    // Set while the engine changes the target to the next one in range; the console starts no
    // attack meanwhile. The engine clears it.
    UBOOL TargetChangeFlag = 0;
    // What Exec answers; the commands are in Log as "Exec <command>".
    UBOOL ExecAnswer = 1;
    // Where an item dropped through the kept-location dialog lands: three INTs the engine keeps.
    INT ItemDropLocation[3] = {0, 0, 0};
    // The place in the world of the player's last click, as the engine keeps it.
    FVector ClickLocation;

    // The first viewport of the client, or null.
    UViewport* GetFirstViewport() const;
    // Console-command execution of the engine object.
    virtual UBOOL Exec(const TCHAR* command, FOutputDevice& ar);
    // Named sounds ("Package.Sound", passed unchanged): the interface sound player, the player of
    // system-message sounds, and the stop of a named sound. Recorded as "PlaySound <name>",
    // "PlaySystemSound <name>" and "StopSound <name>"; play and stop answer SoundAnswer.
    virtual INT PlaySound(const TCHAR* name);
    virtual void PlaySystemSound(const TCHAR* name);
    virtual INT StopSound(const TCHAR* name);
    INT SoundAnswer = 1;
    // Travel to an address: recorded as "Browse <address>"; answers BrowseAnswer and, when it is
    // 0, writes BrowseError into error.
    virtual UBOOL Browse(const FURL& url, const TCHAR* options, FString& error);
    UBOOL BrowseAnswer = 1;
    FString BrowseError = TEXT("the map cannot be loaded");
    // The flag the server-close step clears, and the engine's step that takes the stack of the
    // server close (recorded as "ServerCloseStep <values>").
    UBOOL ServerClosing = 1;
    virtual void ServerCloseStep(QxParamStack& stack);
    void AddReferencedObjects(TArray<UObject*>& out) override;
};

class ENGINE_API UGameEngine : public UEngine {
    DECLARE_CLASS(UGameEngine, UEngine, 0, Engine)
public:
    // The time of day of the environment, in hours.
    DOUBLE EnvTimeOfDay = 12.0;
    // The environment manager (kept by whoever sets it: the test world, the host), or null.
    UQxKEnvManager* EnvManager = nullptr;
    // The place in the world under the mouse, as the engine picks it.
    FVector PickedLocation;

    // Moves a pawn to a place (seamless map change).
    virtual void Qx_Teleport(APawn* pawn, const FVector& location, INT a, INT b, INT c);
    FVector GetPickedLocation() const { return PickedLocation; }
    // Drops an item for a character into the world, recorded as
    // "DropItem <six values> x,y,z rot p,y,r".
    virtual void DropItem(User* record, const FItemDropInfo& item, const FVector& location, const FRotator& rotation);
};
