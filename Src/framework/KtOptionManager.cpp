/*
 * Connects named options with the engine variables and objects they control. A table maps type,
 * section and key to a global, two flags and an effect; the setters look up a row and pass it to
 * ApplyInt or ApplyFloat, which store the value and carry out the effect. Public setters do this
 * first and then write the configuration, while public getters ask the configuration first and the
 * table second. Volumes and gamma have no global of their own and go to the audio subsystem and
 * the client object. Options without a row live in the configuration alone.
 */
#include "KtOptionManager.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtIMEManager.h"
#include "UAudioSubsystem.h"
#include "UEngine.h"
#include "URenderDevice.h"
#include "UViewport.h"

namespace {
// The type is part of the look-up, so an option listed as OT_Int is not found through the bool or
// float calls.
enum EOptionType { OT_Bool, OT_Int, OT_Float };

// What a change of an option makes the engine redo besides storing the value.
enum EOptionEffect {
    // Handled by the default branch of ApplyInt and ApplyFloat, which just stores the value; a row
    // with this effect therefore needs a non-null global.
    OE_None,
    OE_KeepMinFrameRate,
    OE_Trilinear,
    OE_ColorCursor,
    OE_Native,
    OE_EnterChatting,
    OE_Joystick,
    OE_Antialiasing,
    OE_RenderActorLimit,
    OE_Terrain,
    OE_SoundVolume,
    OE_MusicVolume,
    OE_WavVoiceVolume,
    OE_OggVoiceVolume,
    OE_Gamma,
};

// One option with an engine global: the global (null where the value lives in an engine
// object), whether a set applies it and whether a read falls back to it.
struct FOptionGlobal {
    const TCHAR* Section;
    const TCHAR* Key;
    EOptionType Type;
    // Booleans and integers share this pointer, and ApplyInt dereferences it before looking at the
    // effect, so it must be set in every OT_Bool and OT_Int row.
    INT* IntGlobal;
    FLOAT* FloatGlobal;
    // With Set 0 a public setter still writes the file but leaves the global alone, as for
    // REFRESHRATE. With Get 0 a key missing from the file is reported as not found, even if a
    // global exists, as for ISREJECTINGDUEL.
    UBOOL Set;
    UBOOL Get;
    EOptionEffect Effect;
};

// The u prefix is pasted onto the literals, so "VIDEO" becomes u"VIDEO". This macro and OPT_INT
// take the variable itself and add the &, while OPT_FLOAT takes a pointer so that a row can pass
// nullptr.
#define OPT_BOOL(s, k, g, set, get, e) {u##s, u##k, OT_Bool, &g, nullptr, set, get, e}
#define OPT_INT(s, k, g, set, get, e) {u##s, u##k, OT_Int, &g, nullptr, set, get, e}
#define OPT_FLOAT(s, k, g, set, get, e) {u##s, u##k, OT_Float, nullptr, g, set, get, e}

// Sections and keys must be written in upper case here, because FindOption raises only the
// caller's strings. USECOLORCURSOR stands under both VIDEO and GAME with one global: the VIDEO row
// applies changes, the GAME row just reads. A float row without a global may have Get 1 only if
// its value is the gamma, since GetOptionFloatFromGlobal reads the client's gamma for any such
// row.
const FOptionGlobal GOptionGlobals[] = {
    OPT_BOOL("VIDEO", "ISKEEPMINFRAMERATE", GQxKeepMinFrameRate, 1, 1, OE_KeepMinFrameRate),
    OPT_BOOL("VIDEO", "USETRILINEAR", GQxUseTrilinear, 1, 1, OE_Trilinear),
    OPT_BOOL("VIDEO", "USECOLORCURSOR", GQxUseColorCursor, 1, 1, OE_ColorCursor),
    OPT_BOOL("VIDEO", "GPUANIMATION", GQxGPUSkinning, 1, 1, OE_None),
    OPT_BOOL("QXWATEREFFECT", "ISUSEEFFECT", GIsQxWaterEffect, 1, 1, OE_None),
    OPT_BOOL("GAME", "ISNATIVE", GIsNative, 1, 1, OE_Native),
    OPT_BOOL("GAME", "MYNAME", GQxShowMyName, 1, 1, OE_None),
    OPT_BOOL("GAME", "NPCNAME", GQxShowNPCName, 1, 1, OE_None),
    OPT_BOOL("GAME", "OTHERPCNAME", GQxShowOtherPCName, 1, 1, OE_None),
    OPT_BOOL("GAME", "PLEDGEMEMBERNAME", GQxShowPledgeMemberName, 1, 1, OE_None),
    OPT_BOOL("GAME", "PARTYMEMBERNAME", GQxShowPartyMemberName, 1, 1, OE_None),
    OPT_BOOL("GAME", "GROUPNAME", GQxShowGroupName, 1, 1, OE_None),
    OPT_BOOL("GAME", "TRANSPARENCYMODE", GIsTransparencyMode, 1, 1, OE_None),
    OPT_BOOL("GAME", "ARROWMODE", GIsArrowMode, 1, 1, OE_None),
    OPT_BOOL("GAME", "AUTOTRACKINGPAWN", GQxUseAutoTrackingPawn, 1, 1, OE_None),
    OPT_BOOL("GAME", "ENTERCHATTING", GIsEnterChatting, 1, 1, OE_EnterChatting),
    OPT_BOOL("GAME", "OLDCHATTING", GIsOldChat, 1, 1, OE_None),
    OPT_BOOL("GAME", "USEJOYSTICK", GQxUsingJoystick, 1, 1, OE_Joystick),
    OPT_BOOL("GAME", "HIDEDROPITEM", GQxHideDropMesh, 1, 1, OE_None),
    OPT_BOOL("GAME", "ISREJECTINGDUEL", GIsRejectingDuel, 1, 0, OE_None),
    OPT_BOOL("GAME", "USECOLORCURSOR", GQxUseColorCursor, 0, 1, OE_None),
    OPT_INT("VIDEO", "ANTIALIASING", GQxAntialiasing, 1, 1, OE_Antialiasing),
    OPT_INT("VIDEO", "RENDERACTORLIMITED", GQxRenderActorLimitOpt, 1, 1, OE_RenderActorLimit),
    OPT_INT("VIDEO", "REFRESHRATE", GRefreshRate, 0, 1, OE_None),
    OPT_INT("VIDEO", "TEXTUREDETAIL", GQxTextureDetail, 0, 1, OE_None),
    OPT_INT("GAME", "SCREENSHOTQUALITY", GQxScreenShotQuality, 1, 1, OE_None),
    OPT_INT("GAME", "PARTYLOOTING", GQxPartyLooting, 1, 1, OE_None),
    OPT_FLOAT("CLIPPINGRANGE", "PAWN", &GQxOriginPawnCR, 1, 1, OE_None),
    OPT_FLOAT("CLIPPINGRANGE", "TERRAIN", &GQxOriginTerrainCR, 1, 1, OE_Terrain),
    OPT_FLOAT("CLIPPINGRANGE", "ACTOR", &GQxActorCR, 1, 0, OE_None),
    OPT_FLOAT("CLIPPINGRANGE", "STATICMESH", &GQxOriginStaticMeshCR, 1, 0, OE_None),
    OPT_FLOAT("CLIPPINGRANGE", "STATICMESHLOD", &GQxOriginStaticMeshLodCR, 1, 0, OE_None),
    OPT_FLOAT("AUDIO", "SOUNDVOLUME", nullptr, 1, 0, OE_SoundVolume),
    OPT_FLOAT("AUDIO", "MUSICVOLUME", nullptr, 1, 0, OE_MusicVolume),
    OPT_FLOAT("AUDIO", "WAVVOICEVOLUME", nullptr, 1, 0, OE_WavVoiceVolume),
    OPT_FLOAT("AUDIO", "OGGVOICEVOLUME", nullptr, 1, 0, OE_OggVoiceVolume),
    OPT_FLOAT("VIDEO", "GAMMA", nullptr, 1, 1, OE_Gamma),
};

#undef OPT_BOOL
#undef OPT_INT
#undef OPT_FLOAT

// The option of that type, section and key (compared upper-cased), or null.
const FOptionGlobal* FindOption(EOptionType type, const FString& section, const FString& key) {
    // A caller's "Video" and "useTrilinear" become "VIDEO" and "USETRILINEAR" before the
    // comparison. The first matching row wins, so a second row of the same type, section and key
    // would never be reached.
    const FString s = section.Caps(), k = key.Caps();
    for (const FOptionGlobal& option : GOptionGlobals)
        if (option.Type == type && s.Equals(option.Section) && k.Equals(option.Key)) return &option;
    return nullptr;
}

KConsoleServices* Console() { return KConsoleServices::Get(); }
UEngine* Engine() { return KConsoleServices::ModuleEngine(); }
// The engine and its parts may be absent, so callers test the result before using it.
URenderDevice* RenderDevice() { return Engine() ? Engine()->GRenDev : nullptr; }
UClient* Client() { return Engine() ? Engine()->Client : nullptr; }

void UpdateFog() {
    if (KConsoleServices* console = Console()) console->UpdateFog();
}

// Applies an INT-valued option (booleans and integers) to its global.
void ApplyInt(const FOptionGlobal& option, INT value) {
    INT& global = *option.IntGlobal;
    // Taken before any branch stores the value; branches that return on an unchanged value skip
    // their side effect as well.
    const UBOOL changed = global != value;
    switch (option.Effect) {
    case OE_KeepMinFrameRate:
        if (!changed) return;
        global = value;
        UpdateFog();
        if (GQxTextureDetail != 2)
            if (URenderDevice* device = RenderDevice()) device->ReloadTextureDetail();
        return;
    case OE_Trilinear:
        // The device's own state replaces the global before the comparison, so a global out of
        // step with the device cannot suppress the call. With the global at 1, the device at 0 and
        // a value of 1, the global first becomes 0, then differs, and SetTrilinear(1) runs.
        if (URenderDevice* device = RenderDevice()) global = device->GetTrilinear();
        if (global == value) return;
        global = value;
        if (URenderDevice* device = RenderDevice()) device->SetTrilinear(value);
        return;
    case OE_ColorCursor:
        global = value;
        if (value == 0)
            if (KConsoleServices* console = Console()) {
                // The cursor is reset before the lock is set, since a locked cursor no longer
                // accepts a change.
                console->SetQxCursor(0, nullptr, nullptr);
                console->LockQxCursor();
            }
        return;
    case OE_Native:
        if (!changed) return;
        global = value;
        if (GQxGameData) {
            // The new value is already in the global when the game data is emptied and loaded
            // again, so anything that reads the global during the load sees the new setting.
            GQxGameData->Empty();
            GQxGameData->Load(0);
        }
        if (KConsoleServices* console = Console()) {
            if (UViewport* viewport = console->GetFirstViewport())
                if (viewport->Actor) viewport->Actor->InvalidateZoneName();
            console->ResetConsoleLanguage();
        }
        return;
    case OE_EnterChatting:
        if (!changed) return;
        // The input method goes off before the mode is on, and comes back once it is off.
        if (value) KtIMEManager::DisableIME();
        global = value;
        if (!value) KtIMEManager::EnableIME();
        return;
    case OE_Joystick:
        // There is no test for a change here, so setting the same value again still refreshes the
        // joypad status.
        global = value;
        if (KConsoleServices* console = Console()) console->UpdateJoypadStatus();
        return;
    case OE_Antialiasing:
        if (!changed) return;
        global = value;
        if (URenderDevice* device = RenderDevice())
            if (UViewport* viewport = Console() ? Console()->GetFirstViewport() : nullptr) {
                // The resolution is set again with the mode already in use, so width and height
                // stay as they are. The colour depth is passed in bytes: 32 bits become 4.
                const FDisplayMode mode = device->GetCurrentDisplayMode();
                device->SetRes(viewport, mode.Width, mode.Height, mode.ColorBits / 8, GRefreshRate, viewport->IsFullscreen(), 0, 1);
            }
        return;
    case OE_RenderActorLimit: {
        global = value;
        static const INT Limits[] = {50, 100, 200, 300, 400, 10000};
        // The option is a step from 1 to 6, not the limit itself: 3 selects Limits[2], which is
        // 200 actors. A value outside the steps, such as 0 or 7, is stored in the option's global
        // but leaves the effective limit as it was.
        if (value >= 1 && value <= 6) GQxRenderActorLimit = Limits[value - 1];
        return;
    }
    default:
        global = value;
        return;
    }
}

// The volume and gamma branches must not touch FloatGlobal, which is null in their rows; the
// terrain and default branches dereference it.
void ApplyFloat(const FOptionGlobal& option, FLOAT value) {
    switch (option.Effect) {
    case OE_SoundVolume: KtOptionManager::ApplyVolume(KtOptionManager::VC_Sound, value); return;
    case OE_MusicVolume: KtOptionManager::ApplyVolume(KtOptionManager::VC_Music, value); return;
    case OE_WavVoiceVolume: KtOptionManager::ApplyVolume(KtOptionManager::VC_WavVoice, value); return;
    case OE_OggVoiceVolume: KtOptionManager::ApplyVolume(KtOptionManager::VC_OggVoice, value); return;
    case OE_Gamma:
        if (UClient* client = Client())
            if (client->Gamma != value) {
                client->Gamma = value;
                client->ApplyGamma();
            }
        return;
    case OE_Terrain:
        // An unchanged range returns early and spares the fog update, which otherwise runs once
        // the new range is stored.
        if (*option.FloatGlobal == value) return;
        *option.FloatGlobal = value;
        UpdateFog();
        return;
    default:
        *option.FloatGlobal = value;
        return;
    }
}
}  // namespace

KtOptionManager::KtOptionManager() { Init(); }

KtOptionManager::~KtOptionManager() { Destroy(); }

void KtOptionManager::ApplyVolume(EVolumeChannel channel, FLOAT volume) {
    UAudioSubsystem* audio = Engine() ? Engine()->Audio : nullptr;
    if (!audio) return;
    switch (channel) {
    case VC_Sound:
        audio->SetSoundVolume(volume);
        // The comparison is exact: a volume of 0.01 is merely very quiet, and sounds already
        // playing go on.
        if (volume == 0.0f) audio->StopSounds(0, 0);
        break;
    case VC_Music:
        audio->SetMusicVolume(volume);
        if (volume == 0.0f) audio->StopMusic(0.0f, 0);
        break;
    case VC_WavVoice:
        audio->SetWavVoiceVolume(volume);
        // StopVoice serves both voice channels; its last argument is 0 for the wav voice and 1 for
        // the ogg voice.
        if (volume == 0.0f) audio->StopVoice(0.0f, 0);
        break;
    case VC_OggVoice:
        audio->SetOggVoiceVolume(volume);
        if (volume == 0.0f) audio->StopVoice(0.0f, 1);
        break;
    }
}

void KtOptionManager::SetOptionBoolToGlobal(const FString& section, const FString& key, UBOOL value) {
    guard(KtOptionManager::SetOptionBoolToGlobal);
    const FOptionGlobal* option = FindOption(OT_Bool, section, key);
    // An option without a row, or with Set 0, is ignored silently, which lets the public setter
    // call this for any name.
    if (option && option->Set) ApplyInt(*option, (INT)value);
    unguard;
}

void KtOptionManager::SetOptionIntToGlobal(const FString& section, const FString& key, INT value) {
    guard(KtOptionManager::SetOptionIntToGlobal);
    const FOptionGlobal* option = FindOption(OT_Int, section, key);
    if (option && option->Set) ApplyInt(*option, value);
    unguard;
}

void KtOptionManager::SetOptionFloatToGlobal(const FString& section, const FString& key, FLOAT value) {
    guard(KtOptionManager::SetOptionFloatToGlobal);
    const FOptionGlobal* option = FindOption(OT_Float, section, key);
    if (option && option->Set) ApplyFloat(*option, value);
    unguard;
}

UBOOL KtOptionManager::GetOptionBoolFromGlobal(const FString& section, const FString& key, UBOOL& value) {
    const FOptionGlobal* option = FindOption(OT_Bool, section, key);
    if (!option || !option->Get) return 0;
    value = (UBOOL)*option->IntGlobal;
    return 1;
}

UBOOL KtOptionManager::GetOptionIntFromGlobal(const FString& section, const FString& key, INT& value) {
    const FOptionGlobal* option = FindOption(OT_Int, section, key);
    if (!option || !option->Get) return 0;
    value = *option->IntGlobal;
    return 1;
}

UBOOL KtOptionManager::GetOptionFloatFromGlobal(const FString& section, const FString& key, FLOAT& value) {
    const FOptionGlobal* option = FindOption(OT_Float, section, key);
    if (!option || !option->Get) return 0;
    // A row with a null global and Get 0, such as a volume, has already returned above, so what
    // gets past this test is the gamma.
    if (option->FloatGlobal) {
        value = *option->FloatGlobal;
        return 1;
    }
    // The gamma lives in the engine's client object.
    UClient* client = Client();
    if (!client) return 0;
    value = client->Gamma;
    return 1;
}

void KtOptionManager::SetOptionBool(const FString& section, const FString& key, UBOOL value) {
    // The effect runs before the configuration holds the new value, so code called by the effect
    // that reads this option through GetOptionBool can still get the old one.
    SetOptionBoolToGlobal(section, key, value);
    GConfig->SetBool(*section, *key, value, FileName());
}

void KtOptionManager::SetOptionInt(const FString& section, const FString& key, INT value) {
    SetOptionIntToGlobal(section, key, value);
    GConfig->SetInt(*section, *key, value, FileName());
}

void KtOptionManager::SetOptionFloat(const FString& section, const FString& key, FLOAT value) {
    // For AUDIO and SOUNDVOLUME with 0, this reaches ApplyVolume, which sets the volume and stops
    // the sounds; the 0 is then written to the file.
    SetOptionFloatToGlobal(section, key, value);
    GConfig->SetFloat(*section, *key, value, FileName());
}

void KtOptionManager::SetOptionString(const FString& section, const FString& key, const FString& value) {
    // This call has an empty body, so a string option takes effect through the configuration
    // alone.
    SetOptionStringToGlobal(section, key, value);
    GConfig->SetString(*section, *key, *value, FileName());
}

UBOOL KtOptionManager::GetOptionBool(const FString& section, const FString& key, UBOOL& value) {
    return GConfig->GetBool(*section, *key, value, FileName()) || GetOptionBoolFromGlobal(section, key, value);
}

UBOOL KtOptionManager::GetOptionInt(const FString& section, const FString& key, INT& value) {
    // The global is asked only when the configuration call returns 0. If VIDEO and REFRESHRATE are
    // missing from the file, the result is GRefreshRate; if they are present, the file's number
    // wins even when the global differs.
    return GConfig->GetInt(*section, *key, value, FileName()) || GetOptionIntFromGlobal(section, key, value);
}

UBOOL KtOptionManager::GetOptionFloat(const FString& section, const FString& key, FLOAT& value) {
    return GConfig->GetFloat(*section, *key, value, FileName()) || GetOptionFloatFromGlobal(section, key, value);
}

UBOOL KtOptionManager::GetOptionString(const FString& section, const FString& key, FString& value) {
    // The second half returns 0 for every string, so success depends on the file.
    return GConfig->GetString(*section, *key, value, FileName()) || GetOptionStringFromGlobal(section, key, value);
}
