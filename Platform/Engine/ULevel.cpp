/*
 * Creates, moves and deletes actors, and answers line and multiple-hit checks from preset fields
 * instead of world geometry, noting the calls in Log. Both SpawnActor overloads end in
 * SpawnRecorded, which enters the new actor in Actors; DestroyActor and FarMoveActor act only on
 * actors in that list. MultiHitCheck allocates results that m_TempHits owns until
 * ReleaseTempMemory or Destroy deletes them.
 */
#include "ULevel.h"

#include "UClass.h"

IMPLEMENT_CLASS(ULevel)

namespace {
const TCHAR* ActorName(const UObject* actor) { return actor ? actor->GetName() : u"None"; }
}  // namespace

AActor* ULevel::SpawnActor(UClass* actorClass, const FVector& location, const FRotator& rotation)
{
    Log.Note(u"SpawnActor %s %.2f,%.2f,%.2f", actorClass ? actorClass->GetName() : u"None", location.X, location.Y,
             location.Z);
    return SpawnRecorded(actorClass, location, rotation);
}

AActor* ULevel::SpawnActor(UClass* actorClass, FName name, const FVector& location, const FRotator& rotation,
                           AActor* actorTemplate, UBOOL noCollisionFail, UBOOL remoteOwned, AActor* owner,
                           APawn* instigator)
{
    Log.Note(u"SpawnActor %s %.2f,%.2f,%.2f rot %d,%d,%d name=%s template=%s noFail=%d remote=%d owner=%s instigator=%s",
             actorClass ? actorClass->GetName() : u"None", location.X, location.Y, location.Z, rotation.Pitch,
             rotation.Yaw, rotation.Roll, *name, ActorName(actorTemplate), noCollisionFail, remoteOwned,
             ActorName(owner), ActorName(instigator));
    // The name, template, owner, instigator and flags reach only the log; the actor itself gets
    // its class, location and rotation.
    return SpawnRecorded(actorClass, location, rotation);
}

AActor* ULevel::SpawnRecorded(UClass* actorClass, const FVector& location, const FRotator& rotation)
{
    if (!actorClass || !actorClass->IsChildOf(AActor::StaticClass()) || RefuseSpawn) {
        debugf(u"SpawnActor failed for class %s", actorClass ? actorClass->GetName() : u"None");
        return nullptr;
    }
    // The actor's outer is the level's own outer, not the level; its tie to the level is the Level
    // field set below.
    AActor* actor = Cast<AActor>(UObject::StaticConstructObject(actorClass, GetOuter()));
    if (!actor) return nullptr;
    actor->Location = location;
    actor->Rotation = rotation;
    actor->Level = this;
    Actors.AddItem(actor);
    return actor;
}

void ULevel::DestroyActor(AActor* actor, UBOOL netForce)
{
    // An actor already destroyed is no longer in Actors, so a second call with its pointer stops
    // here instead of deleting it twice.
    if (!actor || !Actors.ContainsItem(actor)) return;
    if (netForce) Log.Note(u"DestroyActor %s %d", actor->GetName(), netForce);
    else Log.Note(u"DestroyActor %s", actor->GetName());
    Actors.RemoveItem(actor);
    actor->ConditionalDestroy();
    delete actor;
}

UBOOL ULevel::SingleLineCheck(FCheckResult& hit, AActor* source, const FVector& end, const FVector& start,
                               DWORD traceFlags, const FVector& extent)
{
    Log.Note(u"SingleLineCheck %s %.2f,%.2f,%.2f -> %.2f,%.2f,%.2f flags=0x%X extent=%.2f,%.2f,%.2f", ActorName(source),
             start.X, start.Y, start.Z, end.X, end.Y, end.Z, traceFlags, extent.X, extent.Y, extent.Z);
    // The floor is met when it lies between the two ends (inclusive), going down.
    if (!HasFloor || start.Z < FloorZ || end.Z > FloorZ) return 0;
    const FLOAT length = start.Z - end.Z;
    hit.Location = FVector(end.X, end.Y, FloorZ);
    hit.Normal = FVector(0.f, 0.f, 1.f);
    // With FloorHitTime below 0, a line from Z 100 to Z -100 over a floor at 0 gives 100 / 200 =
    // 0.5. A length of 0 means that both ends lie on the floor; the time is then 0 and no division
    // takes place.
    hit.Time = FloorHitTime >= 0.f ? FloorHitTime : (length > 0.f ? (start.Z - FloorZ) / length : 0.f);
    hit.Item = 0;
    return 1;
}

UBOOL ULevel::FarMoveActor(AActor* actor, const FVector& location, UBOOL test, UBOOL noCheck, UBOOL attachedMove)
{
    Log.Note(u"FarMoveActor %s %.2f,%.2f,%.2f %d,%d,%d", ActorName(actor), location.X, location.Y, location.Z, test,
             noCheck, attachedMove);
    if (!actor || !Actors.ContainsItem(actor)) return 0;
    // A test call still answers 1 for an actor of this level but leaves it where it is.
    if (!test) actor->Location = location;
    return 1;
}

FCheckResult* ULevel::MultiHitCheck(INT a, INT b, INT c, INT d, INT value)
{
    Log.Note(u"MultiHitCheck %d %d %d %d %d", a, b, c, d, value);
    FCheckResult* first = nullptr;
    FCheckResult* last = nullptr;
    for (AActor* actor : MultiHits) {
        if (!UObject::IsValidObject(actor)) continue;
        FCheckResult* hit = new FCheckResult();
        hit->Actor = actor;
        hit->Location = actor->Location;
        // Ownership lies with m_TempHits, while Next only links the hits for the caller. The
        // results of several calls gather here until they are released together.
        m_TempHits.AddItem(hit);
        if (last) last->Next = hit;
        else first = hit;
        last = hit;
    }
    return first;
}

void ULevel::ReleaseTempMemory()
{
    Log.Note(u"ReleaseTempMemory");
    for (FCheckResult* hit : m_TempHits) delete hit;
    m_TempHits.Empty();
}

void ULevel::AddReferencedObjects(TArray<UObject*>& out)
{
    // MultiHits is not reported, so being listed there does not keep an actor alive; MultiHitCheck
    // therefore tests each entry before reading it.
    for (AActor* a : Actors) out.AddItem(a);
}

void ULevel::Destroy()
{
    // The actors belong to the level and go with it.
    TArray<AActor*> actors = Actors;
    // Emptied before the deletes, so a DestroyActor call made while an actor goes down finds
    // nothing here and cannot delete it again.
    Actors.Empty();
    for (AActor* a : actors)
        if (UObject::IsValidObject(a)) {
            a->ConditionalDestroy();
            delete a;
        }
    MultiHits.Empty();
    for (FCheckResult* hit : m_TempHits) delete hit;
    m_TempHits.Empty();
    Super::Destroy();
}
