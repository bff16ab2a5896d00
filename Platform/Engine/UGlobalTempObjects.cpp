/*
 * Keeps a process-wide list of rooted objects and a list of callbacks. Clearing runs the callbacks
 * while the objects still exist, then unroots, destroys and deletes those that are still valid.
 */
#include "UGlobalTempObjects.h"

namespace {

TArray<UObject*>& Objects()
{
    static TArray<UObject*> list;
    return list;
}

TArray<UGlobalTempObjects::FClearCallback>& Callbacks()
{
    static TArray<UGlobalTempObjects::FClearCallback> list;
    return list;
}

} // namespace

void UGlobalTempObjects::AddGlobalObject(UObject* object)
{
    if (!object || Objects().ContainsItem(object)) return;
    object->AddToRoot();
    Objects().AddItem(object);
}

UBOOL UGlobalTempObjects::IsGlobalObject(const UObject* object)
{
    for (UObject* o : Objects())
        if (o == object) return 1;
    return 0;
}

INT UGlobalTempObjects::Num() { return Objects().Num(); }

void UGlobalTempObjects::ClearGlobalObjects()
{
    for (FClearCallback cb : Callbacks()) cb();
    // The loop works on a copy and the list is emptied first, so code that runs during a
    // destruction finds no registered objects and cannot disturb the iteration.
    TArray<UObject*> list = Objects();
    Objects().Empty();
    for (UObject* o : list) {
        if (!UObject::IsValidObject(o)) continue;
        o->RemoveFromRoot();
        o->ConditionalDestroy();
        delete o;
    }
}

void UGlobalTempObjects::AddClearCallback(FClearCallback callback)
{
    if (callback && !Callbacks().ContainsItem(callback)) Callbacks().AddItem(callback);
}
