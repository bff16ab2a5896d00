// The one access point for the player's options. An option is addressed by a section and a
// key of "Option.ini" (read and written through the configuration cache, spelled as the caller
// spells them) and has one of four types. Many options also have a live copy in an engine
// global: setting one first applies it there, with the side effect the change needs, then
// writes the file; reading takes the file's value and falls back to the engine global only when
// the file lacks the key. Sections and keys are matched with the engine globals without regard
// to case.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API KtOptionManager {
public:
    // The four audio channels whose volumes the options and the volume natives set.
    enum EVolumeChannel : INT { VC_Sound, VC_Music, VC_WavVoice, VC_OggVoice };

    KtOptionManager();
    ~KtOptionManager();
    void Init() {}
    void Destroy() {}

    void SetOptionBool(const FString& section, const FString& key, UBOOL value);
    void SetOptionInt(const FString& section, const FString& key, INT value);
    void SetOptionFloat(const FString& section, const FString& key, FLOAT value);
    void SetOptionString(const FString& section, const FString& key, const FString& value);

    // 1 with the file's value, else the engine global's; 0 with value untouched when neither
    // has the option.
    UBOOL GetOptionBool(const FString& section, const FString& key, UBOOL& value);
    UBOOL GetOptionInt(const FString& section, const FString& key, INT& value);
    UBOOL GetOptionFloat(const FString& section, const FString& key, FLOAT& value);
    UBOOL GetOptionString(const FString& section, const FString& key, FString& value);

    // The engine-global halves: apply a value (with its side effect) or read the live value.
    void SetOptionBoolToGlobal(const FString& section, const FString& key, UBOOL value);
    void SetOptionIntToGlobal(const FString& section, const FString& key, INT value);
    void SetOptionFloatToGlobal(const FString& section, const FString& key, FLOAT value);
    void SetOptionStringToGlobal(const FString&, const FString&, const FString&) {}
    UBOOL GetOptionBoolFromGlobal(const FString& section, const FString& key, UBOOL& value);
    UBOOL GetOptionIntFromGlobal(const FString& section, const FString& key, INT& value);
    UBOOL GetOptionFloatFromGlobal(const FString& section, const FString& key, FLOAT& value);
    UBOOL GetOptionStringFromGlobal(const FString&, const FString&, FString&) { return 0; }

    // Hands a volume to the engine's audio subsystem; exactly 0 also stops what the channel
    // plays. Nothing without an audio subsystem.
    static void ApplyVolume(EVolumeChannel channel, FLOAT volume);

    static const TCHAR* FileName() { return u"Option.ini"; }
};
