// The root of the interface's engine objects. An instance is kept from garbage collection
// (flag RF_NotForGC) from construction until Destroy; its owner deletes it explicitly.
#pragma once

#include "KWindowApi.h"
#include "UObject.h"
#include "WinMessages.h"

class AActor;
class UTexture;

class KWINDOW_API KtObject : public UObject {
    DECLARE_CLASS(KtObject, UObject, 0, KWindow)
public:
    KtObject();
    ~KtObject() override;
    void Destroy() override;

    // A texture by full name ("Package.Group.Name"): first among the loaded objects, then
    // loaded through the engine. When neither has it: null with useFallback 0, else the black
    // default texture (null when that is missing too), or what the engine's missing-texture
    // report answers in its place (FMissingTextures: a placeholder while the host draws them),
    // reported with the window that asks (KtTextureAsker). The texture answered is kept from
    // garbage collection.
    static UTexture* LoadTexture(const TCHAR* name, INT useFallback = 1);
    static UTexture* LoadTexture(const FString& name, INT useFallback = 1) { return LoadTexture(*name, useFallback); }
    // A texture that may not exist (a derived hover texture): found or loaded as above, else
    // null, without the black texture and without a log line.
    static UTexture* LoadOptionalTexture(const FString& name);

    // UI timers of the console for this object; the object later gets message 0x113 with the id.
    INT SetTimer(INT timerId, INT intervalMs);
    void KillTimer(INT timerId);

    // The mouse cursor through the console, unless the cursor is locked.
    static void SetQxCursor(INT index, UTexture* itemTexture, UTexture* overlay);
    static void LockQxCursor();
    static void UnlockQxCursor();
    static INT IsQxCursorLocked();

    // Spawns one actor of the class ("Package.Class") in the level of the first viewport's
    // actor, at the origin with zero rotation; null when the class does not load or spawning fails.
    static AActor* SpawnActor(const TCHAR* className);

    // The input context of the game window.
    static HIMC GetIMEContext();
    static void ReleaseIMEContext(HIMC context);

    // The duration of the last frame in seconds, as the console's frame tick stored it.
    static FLOAT GetDeltaTime();
};
