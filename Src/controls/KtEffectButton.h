// A 32 x 32 button with a blinking highlight and a glow that a script starts (BeginEffect),
// and a fixed action by its kind when it is released: a tutorial question mark to the server,
// the quest tab of the main window, or the mail window.
#pragma once

#include "KtButton.h"

class UTexture;

// The kinds of the "Type" attribute of the definitions, stored as 4-byte integers.
enum EEffectButtonType : INT { EBT_Tutorial = 0, EBT_Quest = 1, EBT_Mail = 2 };

class KWINDOW_API KtEffectButton : public KtButton {
    DECLARE_CLASS(KtEffectButton, KtButton, 0, KWindow)
public:
    enum : INT { BlinkTimerID = 0xF0E0F0, FadeTimerID = 0xF0E0F1, GrowTimerID = 0xF0E0F2 };

    // Blink time 500 ms, no kind; the glow textures are the built-in ones.
    KtEffectButton();
    // The button part from the three textures and the flags, the glow textures from their names
    // (black fallback; an empty name leaves the built-in one), the kind and the blink time.
    static KtEffectButton* Make(INT type, const FString& normal, const FString& pushed, const FString& highlight,
                                const FString& effect1, const FString& effect2, INT blinkMs, INT flags);

    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;

    // Keeps the datum and starts the glow.
    void SetData(INT data);
    void StartEffect();

    INT GetEffectType() const { return m_nEffectType; }
    INT GetEffectData() const { return m_nEffectData; }
    INT GetBlinkTime() const { return m_nBlinkTime; }
    INT GetEffectAlpha() const { return m_nEffectAlpha; }
    INT GetEffectSize() const { return m_nEffectSize; }
    INT IsRising() const { return m_bRising; }
    INT IsRunning() const { return m_bRunning; }
    INT IsBlinkOn() const { return m_bBlink; }
    UTexture* GetEffectTexture1() const { return m_pEffectTex1; }
    UTexture* GetEffectTexture2() const { return m_pEffectTex2; }

private:
    INT m_nBlinkTime = 500;
    INT m_nBlinkTimerID = 0;
    BYTE m_bBlink = 0;
    INT m_nEffectType = -1;
    INT m_nEffectData = 0;
    UTexture* m_pEffectTex1 = nullptr;
    UTexture* m_pEffectTex2 = nullptr;
    INT m_nFadeTimerID = 0;
    INT m_nGrowTimerID = 0;
    INT m_nEffectAlpha = 0;
    INT m_nEffectSize = 50;
    BYTE m_bRising = 0;
    BYTE m_bRunning = 0;
};
