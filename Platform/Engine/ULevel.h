// The engine's level: spawns actors and keeps them.
#pragma once

#include "AActor.h"

class ENGINE_API ULevel : public UObject {
    DECLARE_CLASS(ULevel, UObject, 0, Engine)
public:
    FEngineCallLog Log;
    TArray<AActor*> Actors;
    FLOAT TimeOfDay = 12.0f;
    // Set by tests to make SpawnActor fail.
    UBOOL RefuseSpawn = 0;

    // Spawns an actor of an actor class at a place; null (and a log line) for a class that is not
    // an actor class or when spawning is refused.
    virtual AActor* SpawnActor(UClass* actorClass, const FVector& location, const FRotator& rotation);
    // Removes the actor from the level and deletes it.
    virtual void DestroyActor(AActor* actor);
    void AddReferencedObjects(TArray<UObject*>& out) override;
    void Destroy() override;
};
