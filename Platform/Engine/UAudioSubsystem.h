// The engine's audio subsystem, as a recorder: every call is noted in Log; answers are fields.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UObject.h"

class ENGINE_API UAudioSubsystem : public UObject {
    DECLARE_CLASS(UAudioSubsystem, UObject, 0, Engine)
public:
    FEngineCallLog Log;

    // Volumes of the four channels, and the one further value the credits save and restore.
    FLOAT SoundVolume = 1.0f;
    FLOAT MusicVolume = 1.0f;
    FLOAT WavVoiceVolume = 1.0f;
    FLOAT OggVoiceVolume = 1.0f;
    FLOAT Value = 1.0f;
    // Answer of IsTunePlaying; the next handle PlayTune and PlayMusic give.
    UBOOL TunePlaying = 0;
    INT NextHandle = 1;

    virtual void SetSoundVolume(FLOAT volume);
    virtual void SetMusicVolume(FLOAT volume);
    virtual void SetWavVoiceVolume(FLOAT volume);
    virtual void SetOggVoiceVolume(FLOAT volume);
    virtual void StopSounds(INT a, INT b);
    virtual void StopMusic(FLOAT fade, INT flag);
    virtual void StopVoice(FLOAT fade, INT flag);
    virtual INT PlayMusic(const FString& name, FLOAT fade, INT a, INT b, FLOAT volume, INT flag);
    virtual UBOOL IsTunePlaying();
    virtual INT PlayTune(const FString& name, FLOAT fade, INT a, INT b, FLOAT volume, INT flag);
    virtual void StopTune(INT handle, FLOAT fade, INT flag);
    virtual void StopAllTunes(FLOAT fade, INT flag);
    virtual FLOAT GetValue();
    virtual void SetValue(FLOAT value);
};
