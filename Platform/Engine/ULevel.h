// The engine's level: spawns actors and keeps them.
#pragma once

#include "AActor.h"
#include "FCheckResult.h"

class ENGINE_API ULevel : public UObject {
    DECLARE_CLASS(ULevel, UObject, 0, Engine)
public:
    FEngineCallLog Log;
    TArray<AActor*> Actors;
    FLOAT TimeOfDay = 12.0f;
    // The name of the level's map and the text of its level information that the restart to the
    // lobby sets.
    FString LevelName;
    FString LevelInfoText;
    // Set by tests to make SpawnActor fail.
    UBOOL RefuseSpawn = 0;
    // The floor that line checks hit: a horizontal plane at FloorZ while HasFloor is set. The hit
    // time is FloorHitTime when it is 0 or more, else the fraction of the way to the floor.
    UBOOL HasFloor = 0;
    FLOAT FloorZ = 0.0f;
    FLOAT FloorHitTime = -1.0f;

    // Spawns an actor of an actor class at a place; null (and a log line) for a class that is not
    // an actor class or when spawning is refused.
    virtual AActor* SpawnActor(UClass* actorClass, const FVector& location, const FRotator& rotation);
    // The same with the engine's further spawn arguments, recorded as
    // "SpawnActor <class> x,y,z rot p,y,r name=<name> template=<t> noFail=<n> remote=<r> owner=<o> instigator=<i>".
    virtual AActor* SpawnActor(UClass* actorClass, FName name, const FVector& location, const FRotator& rotation,
                               AActor* actorTemplate, UBOOL noCollisionFail, UBOOL remoteOwned, AActor* owner,
                               APawn* instigator);
    // Removes the actor from the level and deletes it ("DestroyActor <name> <netForce>" when it
    // was the level's).
    virtual void DestroyActor(AActor* actor, UBOOL netForce = 0);
    // A line check for source from start to end with an extent: answers 1 and fills hit when the
    // line meets the floor, else 0 and leaves hit as it was.
    virtual UBOOL SingleLineCheck(FCheckResult& hit, AActor* source, const FVector& end, const FVector& start,
                                  DWORD traceFlags, const FVector& extent);
    // The multiple-hit check: the hits, in order, as a list linked through Next, made in the
    // level's temporary memory from the actors of MultiHits (set by tests; an actor no longer alive
    // is left out); null for none. Recorded as "MultiHitCheck a b c d value". The list lives until
    // ReleaseTempMemory ("ReleaseTempMemory"), which the caller runs once it has read it.
    TArray<AActor*> MultiHits;
    virtual FCheckResult* MultiHitCheck(INT a, INT b, INT c, INT d, INT value);
    virtual void ReleaseTempMemory();
    // Moves an actor to a place at once; answers 1 when it was moved.
    virtual UBOOL FarMoveActor(AActor* actor, const FVector& location, UBOOL test, UBOOL noCheck, UBOOL attachedMove);
    void AddReferencedObjects(TArray<UObject*>& out) override;
    void Destroy() override;

private:
    TArray<FCheckResult*> m_TempHits;
    AActor* SpawnRecorded(UClass* actorClass, const FVector& location, const FRotator& rotation);
};
