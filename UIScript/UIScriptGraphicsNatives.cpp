// The graphics, resolution and language natives of UUIScript: detail levels of the running
// engine, the clipping ranges through the option manager, what the machine can do, the render
// device's display modes and the switch between them, and the language queries.
#include "UUIScript.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KConsoleWnd.h"
#include "KImeMode.h"
#include "KModuleState.h"
#include "KtOptionManager.h"
#include "ScriptFrame.h"
#include "ScriptStructs.h"
#include "UEngine.h"
#include "URenderDevice.h"
#include "UViewport.h"

namespace {
// The render device asks for at most this many display modes and refresh rates.
const INT MaxListed = 100;

KConsoleWnd* Console() { return KModule().Console; }
UEngine* Engine() { return KConsoleWnd::ModuleEngine(); }
URenderDevice* RenderDevice() { return Engine() ? Engine()->GRenDev : nullptr; }

// Ranges of one clipping level, largest first: terrain, actor, static mesh, static-mesh level
// of detail, and pawn.
struct FClippingLevel {
    FLOAT Terrain, Actor, StaticMesh, StaticMeshLod, Pawn;
};
const FClippingLevel GClippingLevels[] = {
    {8.0f, 6.0f, 4.0f, 6.0f, 3.0f}, {7.0f, 5.5f, 3.5f, 5.5f, 2.5f}, {6.0f, 5.0f, 3.0f, 5.0f, 2.0f},
    {5.0f, 4.5f, 2.5f, 4.5f, 1.5f}, {4.0f, 4.0f, 2.0f, 4.0f, 1.0f},
};

const FClippingLevel* ClippingLevel(INT level) {
    return level >= 0 && level < (INT)(sizeof(GClippingLevels) / sizeof(GClippingLevels[0])) ? &GClippingLevels[level]
                                                                                              : nullptr;
}

KtOptionManager* OptionManager() { return KConsoleWnd::ModuleOptionManager(); }

TArray<FDisplayMode> DisplayModes() {
    TArray<FDisplayMode> modes;
    if (URenderDevice* device = RenderDevice()) device->GetDisplayModes(modes, MaxListed);
    return modes;
}

// Stores a level in an engine global, within an optional range (inclusive).
void StoreLevel(FFrame& Stack, INT& global, INT low, INT high) {
    P_GET_INT(Level);
    P_FINISH;
    if (Level >= low && Level <= high) global = Level;
}
const INT AnyLow = (INT)0x80000000, AnyHigh = 0x7FFFFFFF;
}  // namespace

// native function SetTextureDetail(int Level): 0 to 2; a change also updates the device.
void UUIScript::execSetTextureDetail(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Level);
    P_FINISH;
    if (Level < 0 || Level > 2 || Level == GQxTextureDetail) return;
    GQxTextureDetail = Level;
    if (URenderDevice* device = RenderDevice()) device->UpdateTextureDetail();
}

void UUIScript::execSetModelingDetail(FFrame& Stack, RESULT_DECL) { StoreLevel(Stack, GQxUseReducePawnLOD, AnyLow, AnyHigh); }
void UUIScript::execSetMotionDetail(FFrame& Stack, RESULT_DECL) { StoreLevel(Stack, GQxUseSkipAnim, AnyLow, AnyHigh); }
void UUIScript::execSetShadow(FFrame& Stack, RESULT_DECL) { StoreLevel(Stack, GIsQxProjector, AnyLow, AnyHigh); }
void UUIScript::execSetBackgroundEffect(FFrame& Stack, RESULT_DECL) { StoreLevel(Stack, GQxRenderDeco, AnyLow, AnyHigh); }
void UUIScript::execSetReflectionEffect(FFrame& Stack, RESULT_DECL) { StoreLevel(Stack, GIsQxWaterEffectType, AnyLow, AnyHigh); }
void UUIScript::execSetHDR(FFrame& Stack, RESULT_DECL) { StoreLevel(Stack, GQxPostProcessType, 0, 5); }
void UUIScript::execSetWeatherEffect(FFrame& Stack, RESULT_DECL) { StoreLevel(Stack, GQxLevelOfWeather, AnyLow, AnyHigh); }

// native function SetTerrainClippingRange(int Level): 0 (largest) to 4, through the options.
void UUIScript::execSetTerrainClippingRange(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Level);
    P_FINISH;
    const FClippingLevel* level = ClippingLevel(Level);
    KtOptionManager* options = OptionManager();
    if (!level || !options) return;
    options->SetOptionFloat(u"ClippingRange", u"Terrain", level->Terrain);
    options->SetOptionFloat(u"ClippingRange", u"Actor", level->Actor);
    options->SetOptionFloat(u"ClippingRange", u"StaticMesh", level->StaticMesh);
    options->SetOptionFloat(u"ClippingRange", u"StaticMeshLod", level->StaticMeshLod);
}

// native function SetPawnClippingRange(int Level)
void UUIScript::execSetPawnClippingRange(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Level);
    P_FINISH;
    const FClippingLevel* level = ClippingLevel(Level);
    KtOptionManager* options = OptionManager();
    if (level && options) options->SetOptionFloat(u"ClippingRange", u"Pawn", level->Pawn);
}

void UUIScript::execGetMultiSample(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    URenderDevice* device = RenderDevice();
    *(INT*)Result = device ? device->GetMultiSample() : 0;
}

// native function GetShaderVersion(out int First, out int Second)
void UUIScript::execGetShaderVersion(FFrame& Stack, RESULT_DECL) {
    P_GET_INT_REF(First);
    P_GET_INT_REF(Second);
    P_FINISH;
    if (URenderDevice* device = RenderDevice()) device->GetShaderVersion(First, Second);
}

void UUIScript::execCanUseAudio(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(UBOOL*)Result = Engine() && Engine()->Audio ? 1 : 0;
}

void UUIScript::execCanUseJoystick(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(UBOOL*)Result = GQxCanUseJoystick ? 1 : 0;
}

void UUIScript::execCanUseHDR(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    URenderDevice* device = RenderDevice();
    *(UBOOL*)Result = device && device->SupportsCapability(16) ? 1 : 0;
}

void UUIScript::execIsEnableEngSelection(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(UBOOL*)Result = GEnableEngSelection ? 1 : 0;
}

void UUIScript::execGetServerAgeLimit(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(INT*)Result = Console() ? Console()->GetServerAgeLimit() : 0;
}

// native function GetResolutionList(out array<ResolutionInfo> List)
void UUIScript::execGetResolutionList(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(TArray<FResolutionInfo>, List);
    P_FINISH;
    List.Empty();
    for (const FDisplayMode& mode : DisplayModes()) {
        FResolutionInfo info;
        info.Value1 = mode.Width;
        info.Value2 = mode.Height;
        info.Value3 = mode.ColorBits;
        List.AddItem(info);
    }
}

void UUIScript::execGetResolutionIndex(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const TArray<FDisplayMode> modes = DisplayModes();
    INT index = -1;
    for (INT i = 0; i < modes.Num() && index < 0; ++i)
        if (modes(i).Width == GJovScreenX && modes(i).Height == GJovScreenY && modes(i).ColorBits == GColorBits) index = i;
    *(INT*)Result = index;
}

// native function GetCurrentResolution(out int Width, out int Height)
void UUIScript::execGetCurrentResolution(FFrame& Stack, RESULT_DECL) {
    P_GET_INT_REF(Width);
    P_GET_INT_REF(Height);
    P_FINISH;
    Width = GJovScreenX;
    Height = GJovScreenY;
}

// native function GetRefreshRateList(out array<int> Rates, optional int Width, optional int Height)
void UUIScript::execGetRefreshRateList(FFrame& Stack, RESULT_DECL) {
    P_GET_TARRAY_REF(INT, Rates);
    P_GET_INT_OPTX(Width, GJovScreenX);
    P_GET_INT_OPTX(Height, GJovScreenY);
    P_FINISH;
    Rates.Empty();
    if (URenderDevice* device = RenderDevice()) device->GetRefreshRates(Width, Height, GColorBits, Rates, MaxListed);
}

// native function SetResolution(int ModeIndex, int RateIndex): switches to a listed mode (else
// to 1024 x 768 x 32 at 60 Hz), tells the scripts, and keeps the mode in Option.ini.
void UUIScript::execSetResolution(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ModeIndex);
    P_GET_INT(RateIndex);
    P_FINISH;
    URenderDevice* device = RenderDevice();
    UViewport* viewport = Console() ? Console()->GetFirstViewport() : nullptr;
    if (!device || !viewport) return;
    const UBOOL fullscreen = viewport->IsFullscreen();
    const TArray<FDisplayMode> modes = DisplayModes();
    if (ModeIndex < 0 || ModeIndex >= modes.Num()) return;
    const FDisplayMode mode = modes(ModeIndex);
    TArray<INT> rates;
    device->GetRefreshRates(mode.Width, mode.Height, mode.ColorBits, rates, MaxListed);
    if (RateIndex < 0 || RateIndex >= rates.Num()) return;
    const INT rate = rates(RateIndex);
    if (mode.Width != GJovScreenX || mode.Height != GJovScreenY || mode.ColorBits != GColorBits || rate != GRefreshRate) {
        if (device->SetRes(viewport, mode.Width, mode.Height, mode.ColorBits / 8, rate, fullscreen, 0, 1)) {
            GColorBits = mode.ColorBits;
            GRefreshRate = rate;
        } else if (device->SetRes(viewport, 1024, 768, 4, 60, fullscreen, 0, 1)) {
            GColorBits = 32;
            GRefreshRate = 60;
        }
        Console()->NotifyResolutionChanged(mode.Width, mode.Height);
    }
    GConfig->SetInt(u"Video", u"GamePlayViewportX", GJovScreenX, KtOptionManager::FileName());
    GConfig->SetInt(u"Video", u"GamePlayViewportY", GJovScreenY, KtOptionManager::FileName());
    GConfig->SetInt(u"Video", u"ColorBits", GColorBits, KtOptionManager::FileName());
    GConfig->SetInt(u"Video", u"RefreshRate", GRefreshRate, KtOptionManager::FileName());
}

// native function int GetLanguage(): the language number of "localization.ini" plus one; a
// number outside 0 to 6 answers 0 (no language).
void UUIScript::execGetLanguage(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    INT language = 0;
    if (!GConfig->GetInt(u"LanguageSet", u"Language", language, u"localization.ini")) language = 0;
    *(INT*)Result = language >= 0 && language <= 6 ? language + 1 : 0;
}

// native function int GetCurrentIMELang(): the input-method mode plus one (0 outside -1 to 13).
void UUIScript::execGetCurrentIMELang(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const INT mode = GetIMEMode();
    *(INT*)Result = mode >= -1 && mode <= 13 ? mode + 1 : 0;
}
