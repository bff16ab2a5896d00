#include "Win32State.h"

#include "FileVersion.h"
#include "GdiObjects.h"
#include "ImeSettings.h"
#include "InputContext.h"
#include "KeyState.h"
#include "MessageBox.h"
#include "Modules.h"
#include "Registry.h"
#include "SystemInfo.h"
#include "Win32Handles.h"
#include "Win32Window.h"

void Win32ResetState()
{
    Win32ResetWindows();
    Win32ResetInputContexts();
    Win32ResetImeSettings();
    Win32ResetModules();
    Win32ResetGdiObjects();
    Win32ResetKeyState();
    Win32ResetMessageBoxes();
    Win32ResetSystemSettings();
    Win32ResetRegistry();
    Win32ResetFileVersions();
    // Comes last: with the count restarted, a table still holding records could be given a value
    // in use, and Add would replace that record.
    Win32ResetHandleValues();
}
