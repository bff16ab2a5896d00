/*
 * Finds the engine objects the viewers work on and spawns characters for them. Each getter builds
 * on another and hands a null upward, so a caller needs to test only the final result. Nothing is
 * cached, so a changed viewport, controller or level is picked up on the next call. A character is
 * made by SpawnController, LoadPawnClass, the caller's own pawn spawn and then Join, which needs
 * both actors.
 */
#include "KtViewerWorld.h"

#include "KConsoleServices.h"
#include "UClass.h"
#include "UEngine.h"
#include "ULevel.h"
#include "UViewport.h"

UGameEngine* KtViewerWorld::GameEngine() { return Cast<UGameEngine>(KConsoleServices::ModuleEngine()); }

UViewport* KtViewerWorld::FirstViewport() {
    UEngine* engine = KConsoleServices::ModuleEngine();
    return engine ? engine->GetFirstViewport() : nullptr;
}

APlayerController* KtViewerWorld::PlayerController() {
    UViewport* viewport = FirstViewport();
    return viewport ? viewport->Actor : nullptr;
}

APawn* KtViewerWorld::PlayerPawn() {
    APlayerController* controller = PlayerController();
    // Alive filters out a pawn that the controller still points to but that is no longer a valid
    // object.
    return controller ? Alive(controller->Pawn) : nullptr;
}

ULevel* KtViewerWorld::PlayerLevel() {
    APlayerController* controller = PlayerController();
    return controller ? controller->GetLevel() : nullptr;
}

ULevel* KtViewerWorld::CurrentLevel() {
    UEngine* engine = KConsoleServices::ModuleEngine();
    return engine ? engine->Level : nullptr;
}

AController* KtViewerWorld::SpawnController(ULevel& level, const FVector& location, UBOOL noCollisionFail,
                                            UBOOL remoteOwned) {
    UClass* controllerClass =
        UObject::StaticLoadClass(AController::StaticClass(), nullptr, u"Engine.PlayerController", nullptr, 1);
    AController* controller =
        controllerClass ? Cast<AController>(level.SpawnActor(controllerClass, NAME_None, location, FRotator(), nullptr,
                                                             noCollisionFail, remoteOwned, nullptr, nullptr))
                        : nullptr;
    if (!controller) GLog->Log(u"Viewer: a player controller cannot be spawned");
    return controller;
}

UClass* KtViewerWorld::LoadPawnClass(const TCHAR* className) {
    // A null or empty name skips the load and goes straight to the log line.
    UClass* pawnClass = className && *className
                            ? UObject::StaticLoadClass(APawn::StaticClass(), nullptr, className, nullptr, 0)
                            : nullptr;
    if (!pawnClass) GLog->Logf(u"Viewer: the pawn class %s cannot be loaded", className ? className : u"");
    return pawnClass;
}

void KtViewerWorld::Join(AController& controller, APawn& pawn, UBOOL bothRoles) {
    controller.Pawn = &pawn;
    pawn.Controller = &controller;
    if (bothRoles) controller.Role = RoleAuthority;
    pawn.Role = RoleAuthority;
    pawn.SetPhysics(1, nullptr, FVector(0.f, 0.f, 1.f));
}

void KtViewerWorld::PlaceOnFloor(ULevel& level, APawn& pawn, const FVector& base) {
    // The trace sweeps a box of the pawn's collision size, so the spot found has room for the body
    // and not just its centre.
    const FVector extent(pawn.CollisionRadius, pawn.CollisionRadius, pawn.CollisionHeight);
    // The search widens both ways: the first try runs from 80 above the base to 30 below it, the
    // thirtieth from 950 above to 900 below.
    for (INT n = 1; n <= FloorTries; ++n) {
        const FVector start(base.X, base.Y, base.Z + FloorStartHeight + FloorStep * n);
        const FVector end(base.X, base.Y, base.Z - FloorStep * n);
        FCheckResult hit;
        hit.Reset();
        level.SingleLineCheck(hit, &pawn, end, start, FloorTraceFlags, extent);
        // A height of zero counts as a miss and moves on to the next, longer trace.
        if (hit.Location.Z == 0.f) continue;
        const FLOAT t = hit.Time * TimeFactor;
        // A hit early in the trace is raised: time 0.1 gives t = 1.2 and a lift of 0.95, while
        // time 0.2 gives 2.4 and no lift.
        if (t < LiftThreshold) hit.Location.Z += LiftConstant - t;
        level.FarMoveActor(&pawn, hit.Location, 0, 0, 0);
        return;
    }
}

APawn* KtViewerWorld::Alive(APawn* pawn) { return pawn && UObject::IsValidObject(pawn) ? pawn : nullptr; }
