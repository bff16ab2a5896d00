// Umbrella header of the operating-system stand-in: what the module includes in place of the
// system's own headers. (The input-method driver, ImeDriver.h, is for tests and the host.)
#pragma once

#include "Win32Types.h"
#include "WinMessages.h"
#include "VirtualKeys.h"
#include "Win32Window.h"
#include "Imm.h"
#include "GdiObjects.h"
#include "KeyState.h"
#include "MessageBox.h"
#include "SystemInfo.h"
#include "Registry.h"
#include "FileVersion.h"
#include "CodePages.h"
#include "Modules.h"
#include "Win32Time.h"
#include "WinStrings.h"
#include "Win32State.h"
