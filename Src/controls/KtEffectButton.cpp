/*
 * Runs a button's blink and glow from timers and performs a fixed action when it is released. Make
 * stores the kind, blink time and optional textures, and OnCreate fills in the textures still
 * unset and resets the glow. SetData keeps the datum and calls StartEffect; OnTimer then advances
 * the alpha, size and blink state that OnPaint draws. The same datum is what the tutorial and
 * quest actions send on release.
 */
#include "KtEffectButton.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtConsole.h"
#include "KtGDevice.h"
#include "KtParam.h"
#include "UMaterial.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtEffectButton)

KtEffectButton::KtEffectButton() {}

KtEffectButton* KtEffectButton::Make(INT type, const FString& normal, const FString& pushed, const FString& highlight,
                                     const FString& effect1, const FString& effect2, INT blinkMs, INT flags) {
    KtEffectButton* button = ConstructObject<KtEffectButton>();
    if (!button) return nullptr;
    button->Initialize(normal, pushed, highlight, FString(), flags);
    button->m_nEffectType = type;
    button->m_nBlinkTime = blinkMs;
    // An empty name leaves the pointer null, which OnCreate takes as the sign to load the built-in
    // texture.
    if (effect1.Len()) button->m_pEffectTex1 = LoadTexture(effect1, 1);
    if (effect2.Len()) button->m_pEffectTex2 = LoadTexture(effect2, 1);
    button->m_bBlink = 0;
    return button;
}

INT KtEffectButton::OnCreate() {
    KtButton::OnCreate();
    if (!m_pEffectTex1) m_pEffectTex1 = LoadTexture(u"qxui_tz3.etc.glowbtn1", 1);
    if (!m_pEffectTex2) m_pEffectTex2 = LoadTexture(u"qxui_tz3.etc.glowbtn2", 1);
    m_bRising = 0;
    m_nEffectAlpha = 0;
    m_nEffectSize = 50;
    m_bRunning = 0;
    NotePaintChange();
    return 1;
}

void KtEffectButton::SetData(INT data) {
    m_nEffectData = data;
    StartEffect();
}

// A start while a glow runs adds a second set of the three timers beside the first, as the
// begin-effect native is known to do.
void KtEffectButton::StartEffect() {
    m_nEffectSize = 50;
    m_nEffectAlpha = 0;
    m_bRising = 1;
    m_nBlinkTimerID = SetTimer(BlinkTimerID, m_nBlinkTime);
    m_nFadeTimerID = SetTimer(FadeTimerID, 10);
    m_nGrowTimerID = SetTimer(GrowTimerID, 50);
    m_bRunning = 1;
    NotePaintChange();
}

INT KtEffectButton::OnTimer(INT timerId) {
    switch (timerId) {
    case BlinkTimerID: m_bBlink = !m_bBlink; break;
    case FadeTimerID:
        if (m_bRising) {
            // Alpha climbs by 15: tick 17 reaches 255, tick 18 would give 270, so it is held at
            // 255 and the fall begins. The fall takes 18 ticks as well, so one glow lasts 36 fade
            // ticks, nominally 360 ms.
            m_nEffectAlpha += 15;
            if (m_nEffectAlpha > 255) {
                m_nEffectAlpha = 255;
                m_bRising = 0;
            }
        } else {
            m_nEffectAlpha -= 15;
            if (m_nEffectAlpha < 0) {
                m_nEffectAlpha = 0;
                m_bRising = 1;
                // The fade ends the glow, so the growth stops with it. The blink timer is not
                // killed here, and the highlight goes on blinking.
                KillTimer(FadeTimerID);
                KillTimer(GrowTimerID);
                m_bRunning = 0;
            }
        }
        break;
    case GrowTimerID: m_nEffectSize += 5; break;
    default: return KtButton::OnTimer(timerId);
    }
    // The blink and the glow are drawn: the paint cache repaints the button.
    NotePaintChange();
    return 1;
}

INT KtEffectButton::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtEffectButton::OnLButtonUp);
    // The base answer is not used: the action below follows every release that reaches this
    // method.
    KtButton::OnLButtonUp(wParam, lParam);
    KConsoleServices* console = KConsoleServices::Get();
    switch (m_nEffectType) {
    case EBT_Tutorial:
        if (console) console->RequestTutorialQuestionMark(m_nEffectData);
        break;
    case EBT_Quest: {
        // Without a console or its window the quest event is still raised.
        if (KtConsole* root = console ? console->GetConsoleWnd() : nullptr) root->ShowMainWnd(4, true);
        KtParam param;
        param.AddParam(u"QuestID", m_nEffectData);
        XMLUIManager::RaiseUIEvent(730, param.GetString());
        break;
    }
    case EBT_Mail: {
        KtParam param;
        param.AddParam(u"Index", 5);
        XMLUIManager::RaiseUIEvent(1190, param.GetString());
        break;
    }
    default: break;
    }
    return 1;
    unguard;
}

INT KtEffectButton::OnPaint(KtGDevice* device) {
    guard(KtEffectButton::OnPaint);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    DrawButton(device);
    if (m_bRunning) {
        // The cast loses nothing, as OnTimer holds the alpha within 0 to 255 before it returns.
        const BYTE alpha = (BYTE)m_nEffectAlpha;
        device->DrawTexture(-48, -48, 128, 128, 0, 0, 128, 128, m_pEffectTex1, alpha, 0);
        // The size is a percentage of 128: 50 gives a side of 64 drawn from -16, 75 gives 96 drawn
        // from -32. Both stay centred on 16, 16, the middle of the button.
        const INT side = m_nEffectSize * 128 / 100;
        device->DrawTexture(16 - side / 2, 16 - side / 2, side, side, 0, 0, 128, 128, m_pEffectTex2, alpha, 0);
    } else if (m_bBlink) {
        device->DrawTexture(0, 0, 32, 32, 0, 0, 32, 32, m_pHighlightTex, 255, 1);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
