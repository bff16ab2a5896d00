/*
 * Notes each call with its arguments in Log and plays nothing. The setters also store their value
 * in a public field, and the play calls hand out handles from one counter. Whether a tune plays is
 * a single flag that PlayTune sets and the two tune stops clear.
 */
#include "UAudioSubsystem.h"

IMPLEMENT_CLASS(UAudioSubsystem)

void UAudioSubsystem::SetSoundVolume(FLOAT volume)
{
    Log.Note(u"SetSoundVolume %.2f", volume);
    SoundVolume = volume;
}

void UAudioSubsystem::SetMusicVolume(FLOAT volume)
{
    Log.Note(u"SetMusicVolume %.2f", volume);
    MusicVolume = volume;
}

void UAudioSubsystem::SetWavVoiceVolume(FLOAT volume)
{
    Log.Note(u"SetWavVoiceVolume %.2f", volume);
    WavVoiceVolume = volume;
}

void UAudioSubsystem::SetOggVoiceVolume(FLOAT volume)
{
    Log.Note(u"SetOggVoiceVolume %.2f", volume);
    OggVoiceVolume = volume;
}

void UAudioSubsystem::StopSounds(INT a, INT b) { Log.Note(u"StopSounds %d,%d", a, b); }
void UAudioSubsystem::StopMusic(FLOAT fade, INT flag) { Log.Note(u"StopMusic %.2f,%d", fade, flag); }
void UAudioSubsystem::StopVoice(FLOAT fade, INT flag) { Log.Note(u"StopVoice %.2f,%d", fade, flag); }

INT UAudioSubsystem::PlayMusic(const FString& name, FLOAT fade, INT a, INT b, FLOAT volume, INT flag)
{
    Log.Note(u"PlayMusic %s %.2f,%d,%d,%.2f,%d", *name, fade, a, b, volume, flag);
    // The counter is shared with PlayTune, so music and tunes do not get the same number: music 1
    // is followed by tune 2. TunePlaying is left as it was.
    return NextHandle++;
}

UBOOL UAudioSubsystem::IsTunePlaying()
{
    Log.Note(u"IsTunePlaying");
    return TunePlaying;
}

INT UAudioSubsystem::PlayTune(const FString& name, FLOAT fade, INT a, INT b, FLOAT volume, INT flag)
{
    Log.Note(u"PlayTune %s %.2f,%d,%d,%.2f,%d", *name, fade, a, b, volume, flag);
    TunePlaying = 1;
    return NextHandle++;
}

void UAudioSubsystem::StopTune(INT handle, FLOAT fade, INT flag)
{
    Log.Note(u"StopTune %d %.2f,%d", handle, fade, flag);
    // The flag is not kept per handle: after tunes 1 and 2, StopTune on 1 already makes
    // IsTunePlaying answer 0.
    TunePlaying = 0;
}

void UAudioSubsystem::StopAllTunes(FLOAT fade, INT flag)
{
    Log.Note(u"StopAllTunes %.2f,%d", fade, flag);
    TunePlaying = 0;
}

FLOAT UAudioSubsystem::GetValue()
{
    Log.Note(u"GetValue");
    return Value;
}

void UAudioSubsystem::SetValue(FLOAT value)
{
    Log.Note(u"SetValue %.2f", value);
    Value = value;
}
