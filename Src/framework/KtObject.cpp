/*
 * Implements the garbage collection flag of the interface objects and their shared services for
 * textures, timers, the cursor, actors and the input method. Timer, cursor, spawn and frame time
 * calls go through the console and still return normally when there is none. The cursor lock, the
 * game window and the kept black texture are state shared through KModule().
 */
#include "KtObject.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtTextureAsker.h"
#include "FMissingTextures.h"
#include "Imm.h"
#include "AActor.h"
#include "ULevel.h"
#include "UMaterial.h"
#include "UViewport.h"

IMPLEMENT_CLASS(KtObject)

static const TCHAR* const BlackTextureName = TEXT("Default.BlackTexture");

KtObject::KtObject() { SetFlags(RF_NotForGC); }

// ConditionalDestroy skips an object that is already destroyed. Virtual calls made here stop at
// KtObject, so a derived class's Destroy override is not reached from this destructor.
KtObject::~KtObject() { ConditionalDestroy(); }

void KtObject::Destroy() {
    ClearFlags(RF_NotForGC);
    Super::Destroy();
}

UTexture* KtObject::LoadTexture(const TCHAR* name, INT useFallback) {
    guard(KtObject::LoadTexture);
    if (!name) return nullptr;
    // A request for the black texture itself, in any letter case, counts as one without fallback,
    // so its absence gives null instead of a replacement.
    const bool fallback = useFallback && appStricmp(name, BlackTextureName) != 0;
    UTexture* texture = Cast<UTexture>(UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, name));
    // With the fallback, the missing texture's one report line comes from the replacement below,
    // which names the window that asked; without it, the object system's own line stands. A name
    // already recorded missing is not asked of the loaders again: its request is counted on the
    // entry found, with no text made.
    const INT known = !texture && fallback ? FMissingTextures::FindKnownMissing(name) : INDEX_NONE;
    if (!texture && known == INDEX_NONE) texture = UTexture::Load(name, fallback ? LOAD_Quiet : LOAD_None);
    if (!texture) {
        if (!fallback) return nullptr;
        // The black texture, asked for once while no object's life ends, not by every missing request.
        UTexture* black = KModule().FallbackTexture.Find(BlackTextureName, 0);
        const TCHAR* asker = KtTextureAsker::CurrentName();
        texture = known != INDEX_NONE ? FMissingTextures::ReplaceKnown(known, asker, black)
                                      : FMissingTextures::Replace(name, asker, black);
        if (!texture) return nullptr;
    }
    texture->SetFlags(RF_NotForGC);
    return texture;
    unguard;
}

UTexture* KtObject::LoadOptionalTexture(const FString& name) {
    guard(KtObject::LoadOptionalTexture);
    if (name.IsEmpty()) return nullptr;
    UTexture* texture = UTexture::Load(*name, LOAD_Quiet);
    if (texture) texture->SetFlags(RF_NotForGC);
    return texture;
    unguard;
}

INT KtObject::SetTimer(INT timerId, INT intervalMs) {
    // Without a console no timer is started and the caller gets its own id back.
    if (KConsoleServices* console = KConsoleServices::Get()) return console->KSetTimer(timerId, intervalMs, this);
    return timerId;
}

void KtObject::KillTimer(INT timerId) {
    if (KConsoleServices* console = KConsoleServices::Get()) console->KKillTimer(timerId, this);
}

void KtObject::SetQxCursor(INT index, UTexture* itemTexture, UTexture* overlay) {
    if (KConsoleServices* console = KConsoleServices::Get()) console->SetQxCursor(index, itemTexture, overlay);
}

// The lock is a flag, not a count: one unlock ends any number of locks.
void KtObject::LockQxCursor() { KModule().CursorLocked = 1; }
void KtObject::UnlockQxCursor() { KModule().CursorLocked = 0; }
INT KtObject::IsQxCursorLocked() { return KModule().CursorLocked; }

AActor* KtObject::SpawnActor(const TCHAR* className) {
    guard(KtObject::SpawnActor);
    KConsoleServices* console = KConsoleServices::Get();
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    // The level is reached through the viewport's actor, so nothing can be spawned while the
    // viewport has none.
    ULevel* level = (viewport && viewport->Actor) ? viewport->Actor->GetLevel() : nullptr;
    if (!level || !className) return nullptr;
    UClass* actorClass = UObject::StaticLoadClass(AActor::StaticClass(), nullptr, className);
    if (!actorClass) return nullptr;
    AActor* actor = level->SpawnActor(actorClass, FVector(0, 0, 0), FRotator(0, 0, 0));
    if (actor) actor->SetFlags(RF_NotForGC);
    return actor;
    unguard;
}

// A context taken here has to be given back through ReleaseIMEContext, which passes the same
// window.
HIMC KtObject::GetIMEContext() { return ImmGetContext(KModule().GameWindow); }
void KtObject::ReleaseIMEContext(HIMC context) { ImmReleaseContext(KModule().GameWindow, context); }

FLOAT KtObject::GetDeltaTime() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? console->GetDeltaTime() : 0.0f;
}
