#include "ULevel.h"

#include "UClass.h"

IMPLEMENT_CLASS(ULevel)

AActor* ULevel::SpawnActor(UClass* actorClass, const FVector& location, const FRotator& rotation)
{
    Log.Note(u"SpawnActor %s %.2f,%.2f,%.2f", actorClass ? actorClass->GetName() : u"None", location.X, location.Y,
             location.Z);
    if (!actorClass || !actorClass->IsChildOf(AActor::StaticClass()) || RefuseSpawn) {
        debugf(u"SpawnActor failed for class %s", actorClass ? actorClass->GetName() : u"None");
        return nullptr;
    }
    AActor* actor = Cast<AActor>(UObject::StaticConstructObject(actorClass, GetOuter()));
    if (!actor) return nullptr;
    actor->Location = location;
    actor->Rotation = rotation;
    actor->Level = this;
    Actors.AddItem(actor);
    return actor;
}

void ULevel::DestroyActor(AActor* actor)
{
    if (!actor || !Actors.ContainsItem(actor)) return;
    Log.Note(u"DestroyActor %s", actor->GetName());
    Actors.RemoveItem(actor);
    actor->ConditionalDestroy();
    delete actor;
}

void ULevel::AddReferencedObjects(TArray<UObject*>& out)
{
    for (AActor* a : Actors) out.AddItem(a);
}

void ULevel::Destroy()
{
    // The actors belong to the level and go with it.
    TArray<AActor*> actors = Actors;
    Actors.Empty();
    for (AActor* a : actors)
        if (UObject::IsValidObject(a)) {
            a->ConditionalDestroy();
            delete a;
        }
    Super::Destroy();
}
