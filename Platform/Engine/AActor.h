// The engine's actors: the actor base, pawns, controllers and the item lying on the ground.
// Each is a recorder: operations are noted in Log, answers are fields that tests set.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UMesh.h"
#include "UObject.h"

class ULevel;
class APawn;
class UMesh;
class UMaterial;
struct FQxMagicSkillData;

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
    // The height of the actor's collision cylinder; the lobby places a character's name above it.
    FLOAT CollisionHeight = 0.f;
    // The speech balloon the engine draws over the character, and the counter the interface
    // raises when the balloon appears or goes.
    FString BalloonText;
    INT BalloonChanges = 0;

    // The network role byte (4: the actor is this client's own authority).
    BYTE Role = 0;
    // Where the actor sits when attached to a pawn, as its class gives it.
    FVector DefaultAttachOffset;
    FRotator DefaultAttachRotation;

    ULevel* GetLevel() const { return Level; }
};

// The pawn's skill set-up: what a skill or an action string plays (kept by the pawn, cleared
// field by field).
struct ENGINE_API FKMagicInfo {
    enum : INT { MaxAnims = 3 };
    INT SkillId = 0;
    INT SkillLevel = 0;
    FLOAT HitTime = 0.0f;
    FLOAT HitTime2 = 0.0f;
    FLOAT Rate = 0.0f;
    FLOAT Time = 0.0f;
    FVector Origin;
    INT Kind = 0;
    AActor* Target = nullptr;
    FRotator Rotation;
    INT AnimCount = 0;
    FName AnimNames[MaxAnims];
    const FQxMagicSkillData* Record = nullptr;
    // How often Clear ran (for tests).
    INT Clears = 0;

    // Resets every field to its initial value; the flag is the engine's (kept for the record).
    void Clear(INT flag);
};

// One of the pawn's hair accessory slots: the accessory actor (null when empty), its offset
// and rotation.
struct ENGINE_API FHairAccessory {
    AActor* Actor = nullptr;
    FVector Offset;
    FRotator Rotation;
};

// The mesh instance of a pawn: the frame count of each animation by name and the current frame
// of each animation channel; an unknown name or channel answers 0.
class ENGINE_API FMeshInstance {
public:
    TMap<FString, FLOAT> FrameCounts;  // by animation name
    TArray<FLOAT> ChannelFrames;
    // A skeletal mesh instance has an animation set; its channels have a position (0-1 through
    // the sequence) and a play rate (0: paused).
    UBOOL Skeletal = 0;
    class UMeshAnimation* AnimSet = nullptr;
    TArray<FLOAT> ChannelPositions;
    TArray<FLOAT> ChannelRates;
    FLOAT GetChannelPosition(INT channel) const { return ChannelPositions.IsValidIndex(channel) ? ChannelPositions(channel) : 0.f; }
    FLOAT GetChannelRate(INT channel) const { return ChannelRates.IsValidIndex(channel) ? ChannelRates(channel) : 0.f; }
    void SetChannelRate(INT channel, FLOAT rate);
    FLOAT GetAnimFrameCount(FName anim) const;
    FLOAT GetAnimFrame(INT channel) const { return ChannelFrames.IsValidIndex(channel) ? ChannelFrames(channel) : 0.f; }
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
    // The lobby scene's marks: bit 0 of the character flags for a pawn of one of the lobby's
    // characters (set when the lobby hands the character to the scene), its slot, and the two
    // values of the action it plays when clicked while selected.
    DWORD CharacterFlags = 0;
    INT CharacterIndex = -1;
    INT LobbyActionValues[2] = {0, 0};

    // The pawn's look and movement. OwnMeshInstance is the instance the engine makes for the mesh
    // it gives the pawn (MeshInstance then points at it).
    UMesh* Mesh = nullptr;
    FMeshInstance OwnMeshInstance;
    FLOAT AnimRate = 1.0f;
    FLOAT CollisionRadius = 30.0f;
    FLOAT CollisionHeight = 25.0f;
    FLOAT DrawScale = 1.0f;
    FLOAT GroundSpeed = 300.0f;
    BYTE Physics = 0;
    // The NPC template id of the pawn (0 for a player character or a bare mesh pawn).
    INT NpcId = 0;
    // The character-type number (0-13: the model) that the engine keeps on the pawn.
    INT CharacterType = 0;
    // Skins set by SetSkin, by index.
    TArray<FString> Skins;
    // Flag words: the viewer's (bit 1 face rotation, bit 4 hair lock), the animation player's
    // (bit 0x10 a list animation plays) and the wait word (bit 1 back to waiting), the weapon word
    // (bit 2 the weapon's optional look).
    enum : DWORD { VIEWER_FaceRotation = 1, VIEWER_HairLock = 4, PLAY_ListAnim = 0x10, WAIT_Return = 1, WEAPON_Option = 2 };
    DWORD PlayFlags = 0;
    DWORD WaitFlags = 0;
    DWORD WeaponFlags = 0;
    // Bit 0x40: the pawn takes no skill or action aimed at it.
    enum : BYTE { TARGET_NoSkill = 0x40 };
    BYTE TargetFlags = 0;
    INT CurrentWeaponId = 0;
    INT PreviousWeaponId = 0;
    // The two hair mesh slots (AH, BH), their materials and the three hair accessories.
    UMesh* HairMesh[2] = {nullptr, nullptr};
    UMaterial* HairMaterial[2] = {nullptr, nullptr};
    enum : INT { HairAccessoryCount = 3, AttachmentCount = 16 };
    FHairAccessory HairAccessories[HairAccessoryCount];
    // Actors attached to the pawn by attachment index, with the pawn's own offset and rotation
    // of each (zero: the attached actor's default).
    AActor* Attachments[AttachmentCount] = {};
    FVector AttachOffsets[AttachmentCount];
    FRotator AttachRotations[AttachmentCount];
    // Skill and action state.
    FKMagicInfo MagicInfo;
    AActor* ActionTarget = nullptr;
    TArray<AActor*> TargetList;
    // How many of the targets of TargetList the skill set-up aims at.
    INT MagicTargetCount = 0;
    // The attack set-up of a plain attack: the attack flag word (its low four bits choose the
    // swing), the started flag, the queue of pending hits, two timers and the attack byte.
    DWORD AttackFlags = 0;
    INT AttackStarted = 0;
    TArray<INT> AttackQueue;
    FLOAT AttackTimer1 = 0.0f;
    FLOAT AttackTimer2 = 0.0f;
    BYTE AttackByte = 0;
    // The posture byte beside the action state (5: the pawn moves while it attacks).
    BYTE PostureState = 0;
    // What InitSkillProcess answers.
    UBOOL InitSkillAnswer = 1;

    virtual FName GetCurAnimName(INT channel);
    virtual FName GetWaitAnimName();
    virtual FName GetCurWaitAnimName();
    virtual FLOAT GetSocialAnimDuration(INT action);
    virtual void KActionStop();
    // Starts the skill of the magic information; answers InitSkillAnswer.
    virtual UBOOL InitSkillProcess();
    virtual void MagicCancel();
    virtual void SpawnEnterEvent();
    virtual void FaceRotation(const FRotator& rotation, FLOAT time);
    // Plays a sequence on a channel: the current animation of the channel becomes the name.
    virtual void PlayAnim(INT channel, FName sequence, FLOAT rate, FLOAT tween, INT loop, INT final);
    // The sequence of that name in the mesh's default animation set, or null.
    virtual const FMeshAnimSeq* FindSeq(FName sequence);
    virtual void SetPhysics(BYTE mode, AActor* floor, const FVector& floorNormal);
    // The pawn's set-up after it became a controlled character.
    virtual void PostCharacterChange();
    virtual void SetCollisionSize(FLOAT radius, FLOAT height);
    virtual void SetDrawScale(FLOAT scale);
    virtual void SetMesh(INT kind, const TCHAR* meshName, INT flag);
    virtual void SetSkin(INT kind, const TCHAR* textureName, INT index);
    virtual void SetMagicInfo(INT skillId, INT level, FLOAT hitTime, FLOAT hitTime2, AActor* target, FLOAT rate,
                              const FQxMagicSkillData* record);
    virtual void SpawnKTransientEffect(APawn* target, INT skillId);
    void AddReferencedObjects(TArray<UObject*>& out) override;
    virtual void AddAppendixEffect(INT effect);
    virtual void DeleteAppendixEffect(INT effect);
    virtual void Action_Attack(AActor* target, INT a, INT b, INT c, INT d, INT e, INT f, INT g);
    // The action a selected lobby character plays when it is clicked again (noted).
    virtual void PlayLobbyAction(INT channel, INT first, INT second, FLOAT rate, INT loop, INT blend);
    virtual UBOOL IsAttackable() { return AttackableAnswer; }
    virtual UBOOL IsTalkable() { return TalkableAnswer; }
};

class ENGINE_API AController : public AActor {
    DECLARE_CLASS(AController, AActor, 0, Engine)
public:
    APawn* Pawn = nullptr;
    AActor* Target = nullptr;
    // The class of pawn the controller makes for itself.
    UClass* PawnClass = nullptr;
    // The attack-mode flag word (bit 2: attack mode, bit 4: a forced attack) and the controller's
    // own flag word (bit 4: it is being given up).
    DWORD AttackModeFlags = 0;
    DWORD ControllerFlags = 0;

    // The controller's current target, or null.
    virtual AActor* GetTarget() { return Target; }
    // Readies the controller before its pawn starts an action or a skill.
    virtual void PrepareAction();
    // Takes control of an actor (the pawn it controls becomes that actor when it is a pawn).
    virtual void Possess(AActor* target);
    // The pawn's posture as the engine keeps it: 0 standing, 1 sitting.
    BYTE SitState = 0;
    // How the controlled pawn moves: 0 walking, 1 running (other values are the engine's).
    BYTE MoveMode = 0;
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
    // An engine state value of the controller; while it is 0 no actor is picked from the hits of
    // the level's multiple-hit check.
    INT HitPickState = 1;
    // The camera's distance limit and its two distance values (current and wanted).
    FLOAT CameraDistanceLimit = 250.0f;
    FLOAT CameraDistances[2] = {250.0f, 250.0f};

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
