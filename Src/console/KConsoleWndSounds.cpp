// Sounds, music and voice through the engine: named sounds go to the engine object that Init
// kept, music and voice to its audio subsystem. Missing engine parts mean silence.
#include "KConsoleWnd.h"

#include "UAudioSubsystem.h"
#include "UEngine.h"

namespace {

// The interface sounds that controls and windows play by number.
const TCHAR* const GInterfaceSounds[] = {
    u"InterfaceSound.click_01",           u"itemsound.click_2",
    u"itemsound.click_failed",            u"itemsound.pickup",
    u"itemsound.trash_basket",            u"itemsound.window_open",
    u"itemsound.window_close",            u"itemsound.quest_tutorial",
    u"itemSound.itemdrop_etc_paper",      u"itemSound.cooltime_end",
    u"itemSound.petition",                u"InterfaceSound.charstat_open_01",
    u"InterfaceSound.charstat_close_01",  u"InterfaceSound.inventory_open_01",
    u"InterfaceSound.inventory_close_01", u"InterfaceSound.map_open_01",
    u"InterfaceSound.map_close_01",       u"InterfaceSound.system_open_01",
    u"InterfaceSound.system_close_01",
};
constexpr INT GInterfaceSoundCount = (INT)(sizeof(GInterfaceSounds) / sizeof(GInterfaceSounds[0]));

// A name that plays: not null, not empty, not the exact text "None" (letter case counts).
UBOOL IsPlayableSoundName(const TCHAR* name) { return name && *name && appStrcmp(name, u"None") != 0; }

}  // namespace

const TCHAR* KConsoleWnd::GetInterfaceSoundName(INT index) {
    return index >= 0 && index < GInterfaceSoundCount ? GInterfaceSounds[index] : nullptr;
}

INT KConsoleWnd::PlayConsoleSound(const TCHAR* name) {
    if (!IsPlayableSoundName(name) || !m_Engine) return 0;
    return m_Engine->PlaySound(name);
}

void KConsoleWnd::PlaySystemMsgSound(const TCHAR* name) {
    if (IsPlayableSoundName(name) && m_Engine) m_Engine->PlaySystemSound(name);
}

INT KConsoleWnd::StopConsoleSound(const TCHAR* name) { return m_Engine ? m_Engine->StopSound(name) : 0; }

void KConsoleWnd::PlayConsoleMusic(const FString& name, FLOAT value, INT a, INT b) {
    UAudioSubsystem* audio = m_Engine ? m_Engine->Audio : nullptr;
    if (!audio) return;
    audio->StopMusic(0.0f, 0);
    audio->PlayMusic(FString(name), value, a, b, 1.0f, 0);
}

void KConsoleWnd::StopConsoleMusic() {
    if (UAudioSubsystem* audio = m_Engine ? m_Engine->Audio : nullptr) audio->StopMusic(0.0f, 0);
}

void KConsoleWnd::StopConsoleVoice() {
    if (UAudioSubsystem* audio = m_Engine ? m_Engine->Audio : nullptr) audio->StopVoice(0.0f, 1);
}

// An index outside the table is the caller's error: it is refused (logged), never read.
void KConsoleWnd::PlayInterfaceSound(INT index) {
    const TCHAR* name = GetInterfaceSoundName(index);
    if (!name) {
        if (GLog) GLog->Logf(u"PlayInterfaceSound: no interface sound %d", index);
        return;
    }
    PlayConsoleSound(name);
}
