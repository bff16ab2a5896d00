/*
 * Notes engine calls in Log as text and answers them from public fields that can be set
 * beforehand. No command, sound or travel is carried out here; the one change to the world is the
 * pawn's location in Qx_Teleport. Null texts are logged as empty ones.
 */
#include "UEngine.h"

#include "AActor.h"
#include "FURL.h"
#include "QxParamStack.h"
#include "UAudioSubsystem.h"
#include "ULevel.h"
#include "URenderDevice.h"
#include "UViewport.h"

IMPLEMENT_CLASS(UEngine)
IMPLEMENT_CLASS(UGameEngine)

UViewport* UEngine::GetFirstViewport() const
{
    return (Client && Client->Viewports.Num()) ? Client->Viewports[0] : nullptr;
}

UBOOL UEngine::Exec(const TCHAR* command, FOutputDevice& ar)
{
    Log.Note(u"Exec %s", command ? command : u"");
    return ExecAnswer;
}

INT UEngine::PlaySound(const TCHAR* name)
{
    Log.Note(u"PlaySound %s", name ? name : u"");
    return SoundAnswer;
}

void UEngine::PlaySystemSound(const TCHAR* name) { Log.Note(u"PlaySystemSound %s", name ? name : u""); }

INT UEngine::StopSound(const TCHAR* name)
{
    Log.Note(u"StopSound %s", name ? name : u"");
    return SoundAnswer;
}

UBOOL UEngine::Browse(const FURL& url, const TCHAR* options, FString& error)
{
    Log.Note(u"Browse %s%s", *url.String(), options ? options : u"");
    // On success the caller's error text stays as it was.
    if (!BrowseAnswer) error = BrowseError;
    return BrowseAnswer;
}

// Describe is const and leaves the read position alone, so logging uses up none of the values.
void UEngine::ServerCloseStep(QxParamStack& stack) { Log.Note(u"ServerCloseStep %s", *stack.Describe()); }

void UEngine::AddReferencedObjects(TArray<UObject*>& out)
{
    // Only the parts that are UObjects are reported, to keep them from being collected; the casts
    // give the list one element type.
    for (UObject* o : {(UObject*)Client, (UObject*)GRenDev, (UObject*)Audio, (UObject*)Level})
        if (o) out.AddItem(o);
}

void UGameEngine::Qx_Teleport(APawn* pawn, const FVector& location, INT a, INT b, INT c)
{
    Log.Note(u"Qx_Teleport %s %.2f,%.2f,%.2f %d,%d,%d", pawn ? pawn->GetName() : u"None", location.X, location.Y,
             location.Z, a, b, c);
    // Without a pawn the call is still logged, under the name None, and nothing moves.
    if (pawn) pawn->Location = location;
}

void UGameEngine::DropItem(User*, const FItemDropInfo& item, const FVector& location, const FRotator& rotation)
{
    const INT* v = item.Values;
    Log.Note(u"DropItem %d,%d,%d,%d,%d,%d %.2f,%.2f,%.2f rot %d,%d,%d", v[0], v[1], v[2], v[3], v[4], v[5], location.X,
             location.Y, location.Z, rotation.Pitch, rotation.Yaw, rotation.Roll);
}
