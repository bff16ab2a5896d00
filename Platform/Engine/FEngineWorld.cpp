/*
 * Builds the engine objects, wires them to each other and takes them down again. The constructor
 * makes and roots everything first, and links it only if nothing is missing; the viewport and the
 * level then share one player controller. The destructor works on whatever was made, so it also
 * serves a world that stayed incomplete.
 */
#include "FEngineWorld.h"

#include "EngineGlobals.h"
#include "UGlobalTempObjects.h"
#include "Win32Window.h"

namespace {

template <class T>
void DeleteObject(T*& object) {
    // An object that is no longer valid is not deleted again; the caller's pointer is cleared
    // either way.
    if (UObject::IsValidObject(object)) {
        object->RemoveFromRoot();
        object->ConditionalDestroy();
        delete object;
    }
    object = nullptr;
}

}  // namespace

FEngineWorld::FEngineWorld() {
    Engine = ConstructObject<UGameEngine>();
    Client = ConstructObject<UClient>();
    Viewport = ConstructObject<UViewport>();
    Input = ConstructObject<UInput>();
    RenDev = ConstructObject<URenderDevice>();
    Audio = ConstructObject<UAudioSubsystem>();
    Level = ConstructObject<ULevel>();
    EnvManager = ConstructObject<UQxKEnvManager>();
    for (UObject* o : {(UObject*)Engine, (UObject*)Client, (UObject*)Viewport, (UObject*)Input, (UObject*)RenDev,
                       (UObject*)Audio, (UObject*)Level, (UObject*)EnvManager})
        if (o) o->AddToRoot();
    // Returning here leaves Canvas and Controller null, which is why SpawnPlayerPawn tests the
    // controller.
    if (!IsComplete()) {
        GWarn->Logf(NAME_Warning, u"Engine world: the engine objects cannot be made");
        return;
    }
    Canvas = new UCanvas();
    Engine->Client = Client;
    Engine->GRenDev = RenDev;
    Engine->Audio = Audio;
    Engine->Level = Level;
    // Points into this world itself; the member outlives the engine object, which the destructor's
    // body deletes.
    Engine->ReplayManager = &ReplayManager;
    Engine->EnvManager = EnvManager;
    Client->Viewports.AddItem(Viewport);
    Viewport->Window = Win32GetGameWindow();
    Viewport->Canvas = Canvas;
    Viewport->Input = Input;
    Viewport->SizeX = GJovScreenX;
    Viewport->SizeY = GJovScreenY;
    Controller = Cast<ATalvarPlayerController>(Level->SpawnActor(ATalvarPlayerController::StaticClass(), FVector(), FRotator()));
    Viewport->Actor = Controller;
    // Drops what the level recorded during set-up, so its log starts with the calls made
    // afterwards.
    Level->Log.Clear();
    GRenDev = RenDev;
}

FEngineWorld::~FEngineWorld() {
    UGlobalTempObjects::ClearGlobalObjects();
    // Cleared only while it is still this world's device, so one set by someone else stays.
    if (GRenDev == RenDev) GRenDev = nullptr;
    delete Canvas;
    Canvas = nullptr;
    DeleteObject(Level);  // with its actors
    Controller = nullptr;
    DeleteObject(Engine);
    DeleteObject(Client);
    DeleteObject(Viewport);
    DeleteObject(Input);
    DeleteObject(RenDev);
    DeleteObject(Audio);
    DeleteObject(EnvManager);
}

UBOOL FEngineWorld::IsComplete() const { return Engine && Client && Viewport && Input && RenDev && Audio && Level && EnvManager; }

APawn* FEngineWorld::SpawnPlayerPawn(INT objectId) {
    if (!Level || !Controller) return nullptr;
    APawn* pawn = Cast<APawn>(Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    if (!pawn) return nullptr;
    pawn->ObjectId = objectId;
    // Pawn and controller refer to each other, so both links are set together.
    pawn->Controller = Controller;
    Controller->Pawn = pawn;
    return pawn;
}
