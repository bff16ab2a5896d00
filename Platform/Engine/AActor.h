// The engine's actors: the actor base, pawns, controllers and the item lying on the ground.
// Each is a recorder: operations are noted in Log, answers are fields that tests set.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UObject.h"

class ULevel;
class APawn;

// Bit of AActor::ActorFlags that takes an actor out of the mouse-over cursor choice.
enum : DWORD { ACTORFLAG_NoCursor = 0x40 };

class ENGINE_API AActor : public UObject {
    DECLARE_CLASS(AActor, UObject, 0, Engine)
public:
    FEngineCallLog Log;
    FVector Location;
    FRotator Rotation;
    DWORD ActorFlags = 0;
    ULevel* Level = nullptr;
    // Creature id (server id) of the character the actor stands for; 0 for none.
    INT ObjectId = 0;
    // A free value the lobby sets on its pawns; the engine gives it no meaning here.
    INT LobbyValue = 0;
    // The speech balloon the engine draws over the character, and the counter the interface
    // raises when the balloon appears or goes.
    FString BalloonText;
    INT BalloonChanges = 0;

    ULevel* GetLevel() const { return Level; }
};

class ENGINE_API APawn : public AActor {
    DECLARE_CLASS(APawn, AActor, 0, Engine)
public:
    class AController* Controller = nullptr;
    // Answers of the animation queries.
    FName CurAnimName;
    FName WaitAnimName;
    FName CurWaitAnimName;
    FLOAT SocialAnimDuration = 0.0f;
    INT ActionState = 0;
    INT PendingSkillId = 0;
    // Bit 0: the member whom the event-match observer has selected (drawn highlighted).
    DWORD MatchMarkFlags = 0;
    // The engine's flag that offers the conditional actions of the player's action list.
    UBOOL ConditionalActions = 0;
    DWORD ViewerFlags = 0;
    // The messages of the character's own private sell and buy stores (empty without one).
    FString PrivateShopSellMessage;
    FString PrivateShopBuyMessage;
    // The message of the pawn's recipe shop and the kind of ground it stands on (0 to 3 known).
    FString RecipeShopMessage;
    INT Environment = 0;
    // The pawn's animations: the frame count of each by name and the current frame of each
    // channel; null for a pawn without a mesh.
    class FMeshInstance* MeshInstance = nullptr;
    // What the pawn's two creature tests answer: an attackable creature, and one the player can
    // deal with (talk to).
    UBOOL AttackableAnswer = 0;
    UBOOL TalkableAnswer = 0;

    virtual FName GetCurAnimName(INT channel);
    virtual FName GetWaitAnimName();
    virtual FName GetCurWaitAnimName();
    virtual FLOAT GetSocialAnimDuration(INT action);
    virtual void KActionStop();
    virtual void InitSkillProcess();
    virtual void MagicCancel();
    virtual void SpawnEnterEvent();
    virtual void FaceRotation(const FRotator& rotation, FLOAT time);
    virtual void AddAppendixEffect(INT effect);
    virtual void DeleteAppendixEffect(INT effect);
    virtual void Action_Attack(AActor* target, INT a, INT b, INT c, INT d, INT e, INT f, INT g);
    virtual UBOOL IsAttackable() { return AttackableAnswer; }
    virtual UBOOL IsTalkable() { return TalkableAnswer; }
};

class ENGINE_API AController : public AActor {
    DECLARE_CLASS(AController, AActor, 0, Engine)
public:
    APawn* Pawn = nullptr;
    AActor* Target = nullptr;
    // The pawn's posture as the engine keeps it: 0 standing, 1 sitting.
    BYTE SitState = 0;
    // How the controlled pawn moves: 0 walking, 1 running (other values are the engine's).
    BYTE MoveMode = 0;
};

// The mesh instance of a pawn: the frame count of each animation by name and the current frame
// of each animation channel; an unknown name or channel answers 0.
class ENGINE_API FMeshInstance {
public:
    TMap<FString, FLOAT> FrameCounts;  // by animation name
    TArray<FLOAT> ChannelFrames;
    FLOAT GetAnimFrameCount(FName anim) const;
    FLOAT GetAnimFrame(INT channel) const { return ChannelFrames.IsValidIndex(channel) ? ChannelFrames(channel) : 0.f; }
};

class ENGINE_API APlayerController : public AController {
    DECLARE_CLASS(APlayerController, AController, 0, Engine)
public:
    // Engine flag word; the window-manager root tests bit 0x2 (hover drawing suspended).
    DWORD PlayerFlags = 0;
    // Three view values (camera distance and angles) that camera natives move.
    FLOAT ViewValues[3] = {0.0f, 0.0f, 0.0f};
    INT ObserverMode = 0;
    // The actor under the mouse, as the engine picks it; null for none.
    AActor* TargetedActor = nullptr;

    virtual void SetObserverMode(INT on);
    virtual void InvalidateZoneName();
    virtual AActor* GetTargetedActor() { return TargetedActor; }
};

class ENGINE_API ATalvarPlayerController : public APlayerController {
    DECLARE_CLASS(ATalvarPlayerController, APlayerController, 0, Engine)
public:
    // The camera's speed and view height, which camera hot keys move.
    FLOAT CameraSpeed = 0.0f;
    FLOAT CameraViewHeight = 0.0f;
};

// An item lying on the ground.
class ENGINE_API AQxPickup : public AActor {
    DECLARE_CLASS(AQxPickup, AActor, 0, Engine)
public:
    INT ItemClassId = 0;
    // Whether the engine made the item's drawing object, and the height of its bounding box.
    UBOOL HasDrawObject = 0;
    FLOAT BoundingBoxHeight = 0.0f;
};
