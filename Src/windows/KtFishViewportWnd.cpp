/*
 * Holds the state of one fishing fight as server updates bring it and paints that state, with
 * timers for the result message, the flash, the hint's blinking and the closing event. Init clears
 * the state, InitFishStatus sets the full HP and time, and SetFishStatus has to follow it, because
 * it measures both the HP change and the start of the fight against the held values. Tick moves
 * the timers and asks for a repaint only when TimedLooks gives a different value. AddPaintKey must
 * cover what OnPaint and its helpers read, under the same conditions, or a cached picture could
 * outlive a change.
 */
#include "KtFishViewportWnd.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "KtWndPaintCache.h"
#include "UMaterial.h"
#include "XMLUIManager.h"

#include <cstdint>

IMPLEMENT_CLASS(KtFishViewportWnd)

namespace {

// The result texts of an update: system strings of a catch step and system messages of a step
// with a penalty.
enum : INT {
    STR_Missed = 1261,
    STR_Escaped = 1264,
    STR_PumpingLoss = 1256,
    STR_PumpingGain = 1258,
    STR_ReelingLoss = 1257,
    STR_ReelingGain = 1259,
    MSG_PumpingPenalty = 1672,
    MSG_ReelingPenalty = 1671,
    MSG_PumpingHint = 1664,
    MSG_ReelingHint = 1665,
};
// MessageAlpha keeps a message solid while more than one second is left, so two seconds give one
// solid second and one of fading.
constexpr FLOAT MessageSeconds = 2.0f;
constexpr FLOAT FinalSeconds = 2.0f;
// Seconds into the fight after which the gauge shows and the hint starts.
constexpr INT StartSeconds = 3;
// The gauge: the filled length of full HP, and the whole bar.
constexpr INT GaugeFull = 115;
constexpr INT GaugeWidth = 230;

// Gives an empty text in place of null when the game data or the string is absent, so that callers
// can build an FString from the result without a test.
const TCHAR* SystemString(INT id) {
    const TCHAR* text = GQxGameData ? GQxGameData->GetSystemString(id) : nullptr;
    return text ? text : u"";
}

// The pointer leads into the message record's own text, not a copy. Without game data or a record
// it is an empty text, which the drawing and the paint key take like any other.
const TCHAR* SystemMessageText(INT id) {
    const FQxSystemMsgData* message = GQxGameData ? GQxGameData->GetSystemMsgData(id) : nullptr;
    return message ? *message->Text : u"";
}

// The alpha is ORed in, so the colour's top byte must be zero. COLOR_Red and COLOR_Grey fit;
// COLOR_Time and COLOR_Hint already carry 0xFF there and would stay opaque whatever the alpha.
DWORD WithAlpha(INT alpha, DWORD colour) { return ((DWORD)(alpha & 0xFF) << 24) | colour; }

// The constructor of the one static object registers the paint keys during static initialisation,
// before a window of these classes is painted. The cast in the first callback relies on the key
// being registered for this class.
struct FFishKey {
    FFishKey() {
        KtWndPaintCache::RegisterClassKey(&KtFishViewportWnd::StaticClass, [](KtWnd* window, KtWndPaintKey& key) {
            return static_cast<KtFishViewportWnd*>(window)->AddPaintKey(key);
        });
        // The plain viewport window paints nothing.
        KtWndPaintCache::RegisterClassKey(&KtViewportWnd::StaticClass, [](KtWnd*, KtWndPaintKey&) -> UBOOL { return 1; });
    }
} GFishKey;

}  // namespace

// The names stand in the order of ETexture, since the slot is used directly as the index. A slot
// outside the range gives null.
const TCHAR* KtFishViewportWnd::DefaultTextureName(INT slot) {
    static const TCHAR* const names[TEX_Count] = {
        u"QxUI_Tz3.FishingWnd.fishing_back",      u"QxUI_Tz3.FishingWnd.fishing_clockicon",
        u"QxUI_Tz3.FishingWnd.fishing_bar1",      u"QxUI_Tz3.FishingWnd.fishing_bar2",
        u"QxUI_Tz3.PlayerStatusWnd.ps_hpbarwarn1", u"QxUI_Tz3.FishingWnd.fishing_effect",
        u"Icon.skill_i.skill1313",                u"Icon.skill_i.skill1314",
    };
    return slot >= 0 && slot < TEX_Count ? names[slot] : nullptr;
}

KtFishViewportWnd::KtFishViewportWnd(const FString& back, const FString& clock, const FString& hpBar,
                                     const FString& hpBarBack, const FString& hpBarWarning, const FString& effect,
                                     const FString& pumping, const FString& reeling) {
    // This order has to match ETexture, because the loop stores each loaded texture under the same
    // index.
    const FString* names[TEX_Count] = {&back, &clock, &hpBar, &hpBarBack, &hpBarWarning, &effect, &pumping, &reeling};
    for (INT i = 0; i < TEX_Count; ++i) m_pTextures[i] = KtObject::LoadTexture(*names[i], 1);
}

INT KtFishViewportWnd::OnCreate() {
    guard(KtFishViewportWnd::OnCreate);
    KtWnd::OnCreate();
    // Fills only the slots that are still null, so textures loaded by the constructor with names
    // are kept, and one that failed to load there gets its default here.
    for (INT i = 0; i < TEX_Count; ++i)
        if (!m_pTextures[i]) m_pTextures[i] = KtObject::LoadTexture(DefaultTextureName(i), 1);
    m_bViewportPlaced = 0;
    NotePaintChange();
    return 1;
    unguard;
}

INT KtFishViewportWnd::OnDestroy() { return KtWnd::OnDestroy(); }

void KtFishViewportWnd::SetWindowSize(FLOAT width, FLOAT height) {
    KtWnd::SetWindowSize(width, height);
    // Later resizes leave the 3D view at its first place and size; OnCreate clears the flag, so a
    // window created again places it anew.
    if (m_bViewportPlaced) return;
    // The view leaves 4 of the width and 22 of the height to the frame: a window of 260 by 300
    // gives a view of 256 by 278.
    m_Viewport.SetViewport(0, 2, 20, appTrunc(m_rect.width - 4.f), appTrunc(m_rect.height - 20.f - 2.f));
    m_bViewportPlaced = 1;
    NotePaintChange();
}

// The event is raised last, so whoever handles it already finds the cleared state. Both start and
// stop pass through the same reset.
void KtFishViewportWnd::Init(INT start) {
    guard(KtFishViewportWnd::Init);
    m_nMaxHP = m_nHP = m_nMaxTime = m_nTime = 0;
    m_bStarted = 0;
    m_fFinalTimer = 0.f;
    m_fMessageTimer = 0.f;
    m_nMessageValue = 0;
    m_strMessage.Empty();
    m_bHintOn = 0;
    m_fHintElapsed = 0.f;
    m_byHintDisabled = 0;
    m_byHintKind = 0;
    m_bMessageRed = 0;
    m_byBarWarning = 0;
    NotePaintChange();
    XMLUIManager::RaiseUIEvent(start ? EVENT_Start : EVENT_Stop);
    unguard;
}

// Sets the held and the full values together: the gauge divides by the full HP, and SetFishStatus
// counts the elapsed time from the full time. The final timer is left alone.
void KtFishViewportWnd::InitFishStatus(INT hp, INT time, BYTE hintDisabled) {
    m_nMaxHP = m_nHP = hp;
    m_nMaxTime = m_nTime = time;
    m_bStarted = 0;
    m_fMessageTimer = 0.f;
    m_nMessageValue = 0;
    m_strMessage.Empty();
    m_bHintOn = 0;
    m_fHintElapsed = 0.f;
    m_byHintDisabled = hintDisabled;
    m_byHintKind = 0;
    m_bMessageRed = 0;
    m_byBarWarning = 0;
    NotePaintChange();
}

void KtFishViewportWnd::SetFishStatus(INT hp, INT time, BYTE effect, BYTE hintKind, BYTE action, INT penalty,
                                      BYTE barWarning) {
    guard(KtFishViewportWnd::SetFishStatus);
    // The change is taken in 64 bits: a server's HP far from the held one does not wrap.
    const SQWORD change = (SQWORD)hp - m_nHP;
    // This must be worked out before the held HP is replaced below, or it would be 0. A change
    // from -2000000000 to 2000000000 is 4000000000 and is held to 2147483647.
    const INT delta = (INT)Clamp<SQWORD>(change, INT32_MIN, INT32_MAX);
    // A new kind of hint restarts the blinking from its first step; the same kind sent again lets
    // it run on.
    if (hintKind != m_byHintKind) {
        m_byHintKind = hintKind;
        m_fHintElapsed = 0.f;
    }
    // An escape keeps the last HP and time, so the gauge does not jump to the values that come
    // with that action.
    if (action != ACTION_Escaped) {
        m_nHP = hp;
        m_nTime = time;
    }
    // With a full time of 30, the fight starts on the update that brings 27. The flag then stays
    // set until Init or InitFishStatus, and the hint is switched on only at this moment.
    if (!m_bStarted && (SQWORD)m_nMaxTime - m_nTime == StartSeconds) {
        m_bStarted = 1;
        if (!m_byHintDisabled) m_bHintOn = 1;
    }
    if (action == ACTION_Missed) ShowFishString(STR_Missed, 0);
    if (action == ACTION_Escaped) {
        m_bHintOn = 0;
        ShowFishString(STR_Escaped, 0);
    }
    // Until the fight has started, the flash and the skill results are held back, while the missed
    // and escaped texts above show at once.
    if (m_bStarted) {
        if (effect) ShowEffect();
        if (action == ACTION_Pumping || action == ACTION_Reeling) {
            const UBOOL pumping = action == ACTION_Pumping;
            // The penalty text needs both a loss of HP and a penalty above 0. A change of 0 takes
            // the gain text, and DrawMessage then leaves out the number.
            if (delta < 0 && penalty > 0)
                ShowFishStringWithPenalty(pumping ? MSG_PumpingPenalty : MSG_ReelingPenalty, delta, penalty);
            else if (delta < 0)
                ShowFishString(pumping ? STR_PumpingLoss : STR_ReelingLoss, delta);
            else
                ShowFishString(pumping ? STR_PumpingGain : STR_ReelingGain, delta);
        }
    }
    m_byBarWarning = barWarning;
    NotePaintChange();
    unguard;
}

// Only arms the timer; Tick counts it down and raises the event. Calling this again before then
// starts the two seconds afresh.
void KtFishViewportWnd::SetFinalAction() {
    m_fFinalTimer = FinalSeconds;
    if (m_bStarted) ShowEffect();
}

// Restarts a flash that is still running, because the elapsed time goes back to 0.
void KtFishViewportWnd::ShowEffect() {
    m_bEffectOn = 1;
    m_nEffectAlpha = 255;
    m_fEffectElapsed = 0.f;
    NotePaintChange();
}

// The number is formatted here once, so that painting and the paint key use the same ready text. A
// new message replaces the one showing and gets the full time again.
void KtFishViewportWnd::SetMessage(const FString& text, INT value, INT red) {
    m_strMessage = text;
    m_nMessageValue = value;
    m_strMessageNumber = FString::Printf(u"%d", value);
    m_fMessageTimer = MessageSeconds;
    m_bMessageRed = red;
    NotePaintChange();
}

// Only a value above 0 makes the text red, so losses and texts with the value 0 are grey.
void KtFishViewportWnd::ShowFishString(INT systemStringID, INT value) {
    SetMessage(FString(SystemString(systemStringID)), value, value > 0);
}

// The buffer starts zeroed, so without a console the message is an empty text. The text is red
// here although the value is a loss, whose number DrawMessage draws in grey.
void KtFishViewportWnd::ShowFishStringWithPenalty(INT systemMessageID, INT value, INT penalty) {
    TCHAR text[1024] = {};
    if (KConsoleServices* console = KConsoleServices::Get())
        console->GetSystemMsgWithParamNumber(systemMessageID, penalty, text);
    SetMessage(FString(text), value, 1);
}

// -1 means no message, which differs from 0, a message faded out but still timed. With 0.5 seconds
// left the result is 127.
INT KtFishViewportWnd::MessageAlpha() const {
    if (m_fMessageTimer <= 0.f) return -1;
    return m_fMessageTimer > 1.f ? 255 : appTrunc(m_fMessageTimer * 255.f);
}

// Packs the message's alpha into the upper 32 bits, the flash's alpha into bits 8 to 15, the flash
// flag into bit 1 and the hint into bit 0. A solid message with the hint and no flash gives
// 0x000000FF00000001. The casts to DWORD keep a negative alpha from spreading into other fields.
QWORD KtFishViewportWnd::TimedLooks() const {
    const UBOOL hint = m_bHintOn && IsHintShownAt(m_fHintElapsed);
    return (QWORD)(DWORD)MessageAlpha() << 32 | (DWORD)(m_nEffectAlpha & 0xFF) << 8 | (DWORD)(m_bEffectOn != 0) << 1 |
           (DWORD)(hint != 0);
}

UBOOL KtFishViewportWnd::AddPaintKey(KtWndPaintKey& key) const {
    // The count must equal the values written through the pointer: one for each texture, then the
    // view's handle, position, size and the timed looks.
    QWORD* v = key.Extend(TEX_Count + 4);
    for (UTexture* texture : m_pTextures) *v++ = (QWORD)(UPTRINT)texture;
    *v++ = (QWORD)m_Viewport.GetHandle();
    *v++ = (QWORD)(DWORD)m_Viewport.GetX() << 32 | (DWORD)m_Viewport.GetY();
    *v++ = (QWORD)(DWORD)appTrunc(m_Viewport.GetWidth()) << 32 | (DWORD)appTrunc(m_Viewport.GetHeight());
    *v++ = TimedLooks();
    // Message fields enter the key only while a message shows, as in DrawMessage, so old text does
    // not make equal pictures look different.
    if (MessageAlpha() >= 0) {
        key.Add((QWORD)(DWORD)m_nMessageValue << 32 | (DWORD)(m_bMessageRed != 0));
        key.AddText(m_strMessage);
        key.AddText(m_strMessageNumber);
    }
    key.Add((QWORD)(DWORD)m_bStarted << 32 | (DWORD)m_byBarWarning << 8 | m_byHintKind);
    // Time and HP are drawn by the gauge alone, and OnPaint calls that only after the start;
    // before it, their changes do not alter the key.
    if (m_bStarted) {
        key.Add((QWORD)(DWORD)m_nTime);
        key.Add((QWORD)(DWORD)m_nMaxHP << 32 | (DWORD)m_nHP);
    }
    // The hint's text is the game data's system message, read at each paint.
    if (m_bHintOn && IsHintShownAt(m_fHintElapsed)) {
        key.ReadsOutside();
        key.AddText(SystemMessageText(m_byHintKind == 0 ? MSG_PumpingHint : MSG_ReelingHint));
    }
    return 1;
}

void KtFishViewportWnd::Tick(FLOAT seconds) {
    guard(KtFishViewportWnd::Tick);
    // Only a change of what is drawn repaints the window: a message in its first second, a
    // flash between its steps and the hint between its blinks stay as they are.
    const QWORD looks = TimedLooks();
    // The flash is full up to 0.04 seconds, off up to 0.08, then falls in two slopes until 0.2.
    // The first slope runs below zero, and drawing takes the low byte: at 0.09 seconds the value
    // is -145, drawn as 111. At 0.12 seconds the second slope gives about 85.
    if (m_bEffectOn) {
        m_fEffectElapsed += seconds;
        const DOUBLE e = m_fEffectElapsed;
        if (e <= 0.04) m_nEffectAlpha = 255;
        else if (e <= 0.08) m_nEffectAlpha = 0;
        else if (e <= 0.095) m_nEffectAlpha = appTrunc((FLOAT)(255.0 - (e - 0.05) * 10000.0));
        else if (e < 0.2) m_nEffectAlpha = appTrunc((FLOAT)(105.0 - (e - 0.08) * 500.0));
        else {
            m_bEffectOn = 0;
            m_nEffectAlpha = 0;
            m_fEffectElapsed = 0.f;
        }
    }
    if (m_bHintOn) m_fHintElapsed += seconds;
    if (m_fMessageTimer > 0.f) m_fMessageTimer = Max(m_fMessageTimer - seconds, 0.f);
    // The outer test makes the event come once: after the timer has reached 0 or less, this block
    // is skipped until SetFinalAction sets it again.
    if (m_fFinalTimer > 0.f) {
        m_fFinalTimer -= seconds;
        if (m_fFinalTimer <= 0.f) XMLUIManager::RaiseUIEvent(EVENT_Final);
    }
    if (TimedLooks() != looks) NotePaintChange();
    unguard;
}

// Two blinks of a tenth of a second with equal gaps, then steady from 0.4 seconds on. A negative
// time shows nothing.
UBOOL KtFishViewportWnd::IsHintShownAt(FLOAT t) const {
    return (t >= 0.f && t < 0.1f) || (t >= 0.2f && t < 0.3f) || t >= 0.4f;
}

INT KtFishViewportWnd::OnPaint(KtGDevice* device) {
    guard(KtFishViewportWnd::OnPaint);
    if (!device) return 0;
    // The coordinates below count from the window's corner; the origin is put back to 0, 0 at the
    // end. The background comes first, since the view, message, gauge and hint are drawn over it.
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    if (m_pTextures[TEX_Back])
        device->DrawTextureRect(0, 20, appTrunc(m_rect.width), appTrunc(m_rect.height - 20.f), m_pTextures[TEX_Back], 0,
                                255);
    m_Viewport.DrawViewport(device);
    DrawMessage(device);
    if (m_bStarted) DrawGauge(device);
    DrawHint(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtFishViewportWnd::DrawMessage(KtGDevice* device) {
    const INT alpha = MessageAlpha();
    if (alpha < 0) return;
    device->DrawTextW(13, 256, WithAlpha(alpha, m_bMessageRed ? COLOR_Red : COLOR_Grey), *m_strMessage);
    if (m_nMessageValue == 0) return;
    KtSize size;
    KtGDevice::GetTextSize(size, *m_strMessageNumber);
    // Aligns the number's right edge at 242: a text 30 wide starts at 212.
    device->DrawTextW(242 - size.width, 256, WithAlpha(alpha, m_nMessageValue > 0 ? COLOR_Red : COLOR_Grey),
                      *m_strMessageNumber);
}

void KtFishViewportWnd::DrawGauge(KtGDevice* device) {
    if (m_pTextures[TEX_Clock]) device->DrawTexture(110, 215, 12, 16, 0, 0, 12, 16, m_pTextures[TEX_Clock], 255, 1);
    device->DrawSpecialDigit(2, 125, 216, COLOR_Time, *FString::Printf(u"%d", m_nTime), 255);
    // Guards the division. HP 50 of 100 fills 57 and leaves 173 for the back part, which starts at
    // 70. As the whole bar is twice the length of full HP, HP may reach double its starting value
    // before the bar is full.
    if (m_nMaxHP != 0) {
        // In 64 bits: a server's HP times the bar length stays exact; the length is a coordinate.
        const INT filled = appClampCoord((int64_t)((SQWORD)m_nHP * GaugeFull / m_nMaxHP));
        UTexture* bar = m_pTextures[m_byBarWarning ? TEX_HPBarWarning : TEX_HPBar];
        if (bar) device->DrawTexture(13, 236, filled, 11, 0, 0, 8, 11, bar, 255, 1);
        if (m_pTextures[TEX_HPBarBack])
            device->DrawTexture(filled + 13, 236, GaugeWidth - filled, 11, 0, 0, 8, 11, m_pTextures[TEX_HPBarBack], 255, 1);
    }
    if (m_bEffectOn && m_pTextures[TEX_Effect])
        device->DrawTexture(-22, 221, 297, 41, 0, 0, 297, 41, m_pTextures[TEX_Effect], (BYTE)(m_nEffectAlpha & 0xFF), 1);
}

void KtFishViewportWnd::DrawHint(KtGDevice* device) {
    // The same condition as in AddPaintKey and TimedLooks; the three have to stay alike for the
    // blinking to be repainted.
    if (!m_bHintOn || !IsHintShownAt(m_fHintElapsed)) return;
    const UBOOL pumping = m_byHintKind == 0;
    if (UTexture* icon = m_pTextures[pumping ? TEX_Pumping : TEX_Reeling])
        device->DrawTexture(13, 33, 32, 32, 0, 0, 32, 32, icon, 255, 1);
    device->DrawTextW(53, 33, COLOR_Hint, SystemMessageText(pumping ? MSG_PumpingHint : MSG_ReelingHint),
                      appTrunc(m_rect.width - 63.f));
}
