#include "Win32State.h"

#include "ImeSettings.h"
#include "InputContext.h"
#include "Win32Handles.h"
#include "Win32Window.h"

void Win32ResetState()
{
    Win32ResetWindows();
    Win32ResetInputContexts();
    Win32ResetImeSettings();
    Win32ResetHandleValues();
}
