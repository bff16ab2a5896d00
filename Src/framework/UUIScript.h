// The script object of a frame window: native code raises the window's script events on it.
#pragma once

#include "UUIEventManager.h"

class UWindowHandle;

class KWINDOW_API UUIScript : public UUIEventManager {
    DECLARE_CLASS(UUIScript, UUIEventManager, 0x400000, KWindow)
public:
    enum : INT { EventCount = 46 };

    // Makes the engine names of the script events, in their table order, and keeps them in
    // module-wide name variables. Every call sets the same names again.
    void Initialize();
    // The name made for event index i (0-45) by Initialize; NAME_None before it or outside.
    static FName GetEventName(INT index);

    // The script handle of the frame window that owns this script object.
    void SetOwnerWndHandle(UWindowHandle* handle) { m_pOwnerWndHandle = handle; }
    UWindowHandle* GetOwnerWndHandle() const { return m_pOwnerWndHandle; }

    // Script events: each finds the script function of that name (a missing one fails the
    // engine's check) and runs it with its arguments in declaration order.
    void eventOnTimer(INT timerId);
    void eventOnKeyDown(BYTE key);
    void eventOnKeyUp(BYTE key);
    void eventOnLButtonDown(UWindowHandle* handle, INT x, INT y);
    void eventOnLButtonUp(UWindowHandle* handle, INT x, INT y);
    void eventOnLButtonDblClick(INT x, INT y);
    void eventOnRButtonDown(INT x, INT y);
    void eventOnRButtonUp(INT x, INT y);
    void eventOnRButtonDblClick(INT x, INT y);

private:
    void Raise(const TCHAR* name, void* parms);
    UWindowHandle* m_pOwnerWndHandle = nullptr;
};
