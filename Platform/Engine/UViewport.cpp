/*
 * Logs the calls made on viewports and their client, and reports the objects that each refers to.
 */
#include "UViewport.h"

#include "AActor.h"

IMPLEMENT_CLASS(UInput)
IMPLEMENT_CLASS(UViewport)
IMPLEMENT_CLASS(UClient)

UBOOL UViewport::Exec(const TCHAR* command, FOutputDevice& ar)
{
    Log.Note(u"Exec %s", command ? command : u"");
    return ExecAnswer;
}

void UViewport::SetFrameTime(FLOAT deltaSeconds)
{
    Log.Note(u"SetFrameTime %.3f", deltaSeconds);
    LastFrameTime = deltaSeconds;
}

void UViewport::AddReferencedObjects(TArray<UObject*>& out)
{
    // Null links are skipped. Canvas is not reported here, as whoever made the viewport owns it.
    if (Actor) out.AddItem(Actor);
    if (Input) out.AddItem(Input);
}

void UClient::ApplyGamma() { Log.Note(u"ApplyGamma %.2f", Gamma); }

void UClient::AddReferencedObjects(TArray<UObject*>& out)
{
    for (UViewport* v : Viewports) out.AddItem(v);
}
