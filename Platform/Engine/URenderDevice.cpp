/*
 * Answers device queries from plain fields and logs each call before acting on it. The two list
 * queries refill the caller's array and return its new length. A successful SetRes changes what
 * GetCurrentDisplayMode returns afterwards, and also updates the global screen size and the
 * viewport.
 */
#include "URenderDevice.h"

#include "EngineGlobals.h"

#include "UViewport.h"

IMPLEMENT_CLASS(URenderDevice)

URenderDevice::URenderDevice()
{
    DisplayModes = {{800, 600, 32}, {1024, 768, 32}, {1280, 1024, 32}};
    RefreshRates = {60, 75};
    CurrentMode = {1024, 768, 32};
}

INT URenderDevice::GetDisplayModes(TArray<FDisplayMode>& out, INT max)
{
    Log.Note(u"GetDisplayModes max=%d", max);
    out.Empty();
    // With the default list, a max of 2 gives 800x600 and 1024x768 and returns 2; a max of 0 or
    // less leaves out empty.
    for (INT i = 0; i < DisplayModes.Num() && i < max; ++i) out.AddItem(DisplayModes[i]);
    return out.Num();
}

INT URenderDevice::GetRefreshRates(INT width, INT height, INT colorBits, TArray<INT>& out, INT max)
{
    Log.Note(u"GetRefreshRates %dx%dx%d max=%d", width, height, colorBits, max);
    out.Empty();
    // The mode arguments are only logged and do not filter the rates.
    for (INT i = 0; i < RefreshRates.Num() && i < max; ++i) out.AddItem(RefreshRates[i]);
    return out.Num();
}

FDisplayMode URenderDevice::GetCurrentDisplayMode()
{
    Log.Note(u"GetCurrentDisplayMode");
    return CurrentMode;
}

UBOOL URenderDevice::SetRes(UViewport* viewport, INT width, INT height, INT bytesPerPixel, INT refreshRate,
                            UBOOL fullscreen, INT value6, UBOOL lastFlag)
{
    Log.Note(u"SetRes %dx%d bytes=%d rate=%d full=%d value=%d last=%d", width, height, bytesPerPixel, refreshRate,
             fullscreen, value6, lastFlag);
    // A zero answer refuses the switch: the call is logged, but mode, globals and viewport keep
    // their values.
    if (SetResAnswer) {
        // The call takes bytes per pixel while the mode stores bits, so 4 becomes 32.
        CurrentMode = {width, height, bytesPerPixel * 8};
        // The engine's screen size follows a successful switch.
        GJovScreenX = width;
        GJovScreenY = height;
        // The viewport may be null; the mode and the screen size have changed by then all the
        // same.
        if (viewport) {
            viewport->SizeX = width;
            viewport->SizeY = height;
            viewport->Fullscreen = fullscreen;
        }
    }
    return SetResAnswer;
}

UBOOL URenderDevice::GetTrilinear()
{
    Log.Note(u"GetTrilinear");
    return Trilinear;
}

void URenderDevice::SetTrilinear(UBOOL on)
{
    Log.Note(u"SetTrilinear %d", on);
    Trilinear = on;
}

void URenderDevice::ReloadTextureDetail() { Log.Note(u"ReloadTextureDetail"); }
void URenderDevice::UpdateTextureDetail() { Log.Note(u"UpdateTextureDetail"); }

UBOOL URenderDevice::SupportsCapability(INT what)
{
    Log.Note(u"SupportsCapability %d", what);
    return Capabilities.ContainsItem(what);
}

INT URenderDevice::GetMultiSample()
{
    Log.Note(u"GetMultiSample");
    return MultiSample;
}

void URenderDevice::GetShaderVersion(INT& first, INT& second)
{
    Log.Note(u"GetShaderVersion");
    first = ShaderVersion[0];
    second = ShaderVersion[1];
}
