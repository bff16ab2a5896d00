// The engine's render device, as a recorder: every call is noted in Log; what it answers comes
// from the fields, which tests set.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UObject.h"

class UViewport;
class UQxFont;

// One display mode as the device lists it.
struct FDisplayMode {
    INT Width = 0;
    INT Height = 0;
    INT ColorBits = 0;
};

class ENGINE_API URenderDevice : public UObject {
    DECLARE_CLASS(URenderDevice, UObject, 0, Engine)
public:
    FEngineCallLog Log;

    // Answers.
    TArray<FDisplayMode> DisplayModes;     // default: 800x600, 1024x768, 1280x1024 at 32 bits
    TArray<INT> RefreshRates;              // the same list for every mode; default 60, 75
    FDisplayMode CurrentMode;              // 1024x768x32
    UBOOL SetResAnswer = 1;
    UBOOL Trilinear = 0;
    INT MultiSample = 0;
    INT ShaderVersion[2] = {2, 0};
    TArray<INT> Capabilities;              // arguments for which the capability query answers true
    UQxFont* TrueTypeFont = nullptr;       // the font object of the true-type path (GIsTrueFontUse)

    URenderDevice();
    // At most max modes, in list order.
    virtual INT GetDisplayModes(TArray<FDisplayMode>& out, INT max);
    virtual INT GetRefreshRates(INT width, INT height, INT colorBits, TArray<INT>& out, INT max);
    virtual FDisplayMode GetCurrentDisplayMode();
    // Switches the viewport to a mode. On success the viewport and the engine's screen size
    // (GJovScreenX, GJovScreenY) take the size.
    virtual UBOOL SetRes(UViewport* viewport, INT width, INT height, INT bytesPerPixel, INT refreshRate,
                         UBOOL fullscreen, INT value6, UBOOL lastFlag);
    virtual UBOOL GetTrilinear();
    virtual void SetTrilinear(UBOOL on);
    virtual void ReloadTextureDetail();
    virtual void UpdateTextureDetail();
    virtual UBOOL SupportsCapability(INT what);
    virtual INT GetMultiSample();
    virtual void GetShaderVersion(INT& first, INT& second);
    // The font object that measures text while the engine uses true-type fonts; null for none.
    virtual UQxFont* GetTrueTypeFont() { return TrueTypeFont; }
};
