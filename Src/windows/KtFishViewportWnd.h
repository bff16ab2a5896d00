// The fishing window: a small 3D view of the catch drawn by the engine, the fish's HP gauge, the
// remaining time, short result messages with a number, a flash effect and a blinking skill
// hint. The engine drives it through the console (a new fish, one update per server message,
// the final action) and the console's frame tick runs its timers.
#pragma once

#include "KtViewportWnd.h"
#include "KtWnd.h"

class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtFishViewportWnd : public KtWnd {
    DECLARE_CLASS(KtFishViewportWnd, KtWnd, 0, KWindow)
public:
    // The textures in their order: background, clock icon, HP bar, HP bar back, HP bar warning,
    // flash effect, pumping icon, reeling icon.
    enum ETexture : INT {
        TEX_Back,
        TEX_Clock,
        TEX_HPBar,
        TEX_HPBarBack,
        TEX_HPBarWarning,
        TEX_Effect,
        TEX_Pumping,
        TEX_Reeling,
        TEX_Count
    };
    enum : INT {
        EVENT_Start = 2510,
        EVENT_Stop = 2520,
        EVENT_Final = 2480,
        // Server actions of an update.
        ACTION_Pumping = 1,
        ACTION_Reeling = 2,
        ACTION_Missed = 3,
        ACTION_Escaped = 4,
    };
    enum : DWORD { COLOR_Red = 0xFF0000, COLOR_Grey = 0xDCDCDC, COLOR_Time = 0xFFDCDCDC, COLOR_Hint = 0xFFE7DCB6 };
    // The texture each slot loads when the definition named none.
    static const TCHAR* DefaultTextureName(INT slot);

    // Made through the class alone: every texture comes from the defaults at creation.
    KtFishViewportWnd() = default;
    // The definition's eight texture names, in slot order, each loaded at once.
    KtFishViewportWnd(const FString& back, const FString& clock, const FString& hpBar, const FString& hpBarBack,
                      const FString& hpBarWarning, const FString& effect, const FString& pumping,
                      const FString& reeling);

    INT OnCreate() override;
    INT OnDestroy() override;
    // The first resize places the 3D view inside the frame.
    void SetWindowSize(FLOAT width, FLOAT height) override;
    INT OnPaint(KtGDevice* device) override;

    // Resets the state, then event 2510 (start not 0) or 2520.
    void Init(INT start);
    // A new fish with full HP and time.
    void InitFishStatus(INT hp, INT time, BYTE hintDisabled);
    // One update of the fight from the server.
    void SetFishStatus(INT hp, INT time, BYTE effect, BYTE hintKind, BYTE action, INT penalty, BYTE barWarning);
    // The end event follows two seconds later; the flash starts when the fight had begun.
    void SetFinalAction();
    // The flash, the hint, the message and the final timer by the frame's seconds.
    void Tick(FLOAT seconds);
    void ShowFishString(INT systemStringID, INT value);
    void ShowFishStringWithPenalty(INT systemMessageID, INT value, INT penalty);
    void ShowEffect();

    UTexture* GetTexture(INT slot) const { return slot >= 0 && slot < TEX_Count ? m_pTextures[slot] : nullptr; }
    const KtViewport& GetViewport() const { return m_Viewport; }
    INT IsViewportPlaced() const { return m_bViewportPlaced; }
    INT GetMaxHP() const { return m_nMaxHP; }
    INT GetHP() const { return m_nHP; }
    INT GetMaxTime() const { return m_nMaxTime; }
    INT GetTime() const { return m_nTime; }
    INT IsStarted() const { return m_bStarted; }
    INT GetEffectAlpha() const { return m_nEffectAlpha; }
    INT IsEffectOn() const { return m_bEffectOn; }
    FLOAT GetFinalTimer() const { return m_fFinalTimer; }
    const FString& GetMessage() const { return m_strMessage; }
    INT GetMessageValue() const { return m_nMessageValue; }
    FLOAT GetMessageTimer() const { return m_fMessageTimer; }
    INT IsMessageRed() const { return m_bMessageRed; }
    INT IsHintOn() const { return m_bHintOn; }
    FLOAT GetHintElapsed() const { return m_fHintElapsed; }
    BYTE GetHintKind() const { return m_byHintKind; }
    BYTE GetBarWarning() const { return m_byBarWarning; }
    // What the paint reads, for the paint cache.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;

private:
    void SetMessage(const FString& text, INT value, INT red);
    UBOOL IsHintShownAt(FLOAT t) const;
    // What the timers change of the picture: the message's alpha (-1 when it is not shown), the
    // flash and its alpha's low byte, and whether the hint shows.
    QWORD TimedLooks() const;
    INT MessageAlpha() const;
    void DrawMessage(KtGDevice* device);
    void DrawGauge(KtGDevice* device);
    void DrawHint(KtGDevice* device);

    UTexture* m_pTextures[TEX_Count] = {};
    INT m_nMaxHP = 0, m_nHP = 0;
    INT m_nMaxTime = 0, m_nTime = 0;
    INT m_bStarted = 0;
    INT m_nEffectAlpha = 0;
    INT m_bEffectOn = 0;
    FLOAT m_fEffectElapsed = 0.f;
    FLOAT m_fFinalTimer = 0.f;
    FString m_strMessage;
    INT m_nMessageValue = 0;
    FString m_strMessageNumber;
    FLOAT m_fMessageTimer = 0.f;
    INT m_bMessageRed = 0;
    INT m_bHintOn = 0;
    FLOAT m_fHintElapsed = 0.f;
    BYTE m_byHintDisabled = 0;
    BYTE m_byHintKind = 0;
    BYTE m_byBarWarning = 0;
    KtViewport m_Viewport;
    INT m_bViewportPlaced = 0;
};
