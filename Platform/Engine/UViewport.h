// The engine's viewports and their input, and the client that owns them.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UObject.h"
#include "Win32Types.h"

class UCanvas;
class APlayerController;

// Key state of a viewport's input, indexed by the engine's key codes (which equal the virtual-key
// codes for the keyboard: 16 Shift, 17 Ctrl, 18 Alt).
class ENGINE_API UInput : public UObject {
    DECLARE_CLASS(UInput, UObject, 0, Engine)
public:
    BYTE KeyDownTable[256] = {};
    UBOOL KeyDown(INT key) const { return key >= 0 && key < 256 && KeyDownTable[key] != 0; }
    void SetKeyDown(INT key, UBOOL down) { if (key >= 0 && key < 256) KeyDownTable[key] = down ? 1 : 0; }
};

class ENGINE_API UViewport : public UObject {
    DECLARE_CLASS(UViewport, UObject, 0, Engine)
public:
    FEngineCallLog Log;
    HWND Window = nullptr;
    UCanvas* Canvas = nullptr;        // owned by whoever made the viewport (the test world, the host)
    APlayerController* Actor = nullptr;
    UInput* Input = nullptr;
    INT SizeX = 1024;
    INT SizeY = 768;
    FLOAT MouseX = 0.0f;
    FLOAT MouseY = 0.0f;
    DOUBLE CurrentTime = 0.0;
    UBOOL Fullscreen = 0;
    // Answers of the yes-or-no queries the console makes.
    UBOOL DisplayModeAnswer = 0;       // the display-mode query (exclusive display mode in use)
    UBOOL DefaultPositionAnswer = 0;   // asks for the windows' default positions
    UBOOL KeepPositionAnswer = 0;      // the second query of that decision
    // What Exec answers; the commands it got are in Log as "Exec <command>".
    UBOOL ExecAnswer = 1;
    FLOAT LastFrameTime = 0.0f;

    virtual HWND GetWindow() { return Window; }
    virtual UBOOL IsFullscreen() { return Fullscreen; }
    virtual UBOOL IsDisplayModeActive() { return DisplayModeAnswer; }
    virtual UBOOL WantsDefaultPositions() { return DefaultPositionAnswer; }
    virtual UBOOL KeepsPositions() { return KeepPositionAnswer; }
    // Console-command execution: the command is noted and the answer given; output goes to ar.
    virtual UBOOL Exec(const TCHAR* command, FOutputDevice& ar);
    // The frame time handed on while the full-screen effect is on.
    virtual void SetFrameTime(FLOAT deltaSeconds);
    void AddReferencedObjects(TArray<UObject*>& out) override;
};

class ENGINE_API UClient : public UObject {
    DECLARE_CLASS(UClient, UObject, 0, Engine)
public:
    FEngineCallLog Log;
    TArray<UViewport*> Viewports;
    FLOAT Gamma = 0.8f;

    // Applies the display gamma (Gamma) to the screen.
    virtual void ApplyGamma();
    void AddReferencedObjects(TArray<UObject*>& out) override;
};
