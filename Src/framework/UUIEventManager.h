// The base of the script classes that native code serves. The engine's interaction class that
// it extends in the scripts adds nothing the native side uses, so it derives from the engine
// object here.
#pragma once

#include "KWindowApi.h"
#include "UObject.h"

class KWINDOW_API UUIEventManager : public UObject {
    DECLARE_CLASS(UUIEventManager, UObject, 0x400000, KWindow)
};
