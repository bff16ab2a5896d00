// The push button: draws one of four textures chosen by its state and an optional name centred
// on it; plays the interface click sound when pressed, reports a click to its parent (0x501),
// raises OnClickButton and OnClickButtonWithHandle on the window's script, and can disable
// itself for a fixed time after each click (0x502 and OnButtonTimer at both ends).
#pragma once

#include "KControl.h"

class KtGDevice;
class UTexture;

class KWINDOW_API KtButton : public KControl {
    DECLARE_CLASS(KtButton, KControl, 0, KWindow)
public:
    // States of the button.
    enum : INT { BS_Normal = 0, BS_Pushed = 1, BS_Highlight = 2, BS_Drop = 3 };
    // Button flags: 1 enables Enter and Space; the bit 2 suppresses the highlight texture.
    enum : INT { BF_Keyboard = 1, BF_NoHighlight = 2 };
    // The UI timer of the disable time.
    enum : INT { DisableTimerID = (INT)0xFF00FF01 };

    // A button without textures. Buttons with textures are made by Make (engine objects are
    // made by their class's default construction): each shape loads the textures named, an
    // empty highlight or drop name standing for none.
    KtButton();
    static KtButton* Make(const FString& normal, const FString& pushed, INT flags);
    static KtButton* Make(const FString& normal, const FString& pushed, const FString& highlight, INT flags);
    static KtButton* Make(const FString& normal, const FString& pushed, const FString& highlight, const FString& drop,
                          INT flags);

    INT OnTimer(INT timerId) override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // While the mouse is over the button the tooltip is built from the tooltip id or text, then
    // drawn by the window's painter: the one-text form for a plain text tooltip (parameter 0 and
    // no tooltip type), else the full form.
    INT OnPostPaint(KtGDevice* device) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnDragItem(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;

    // The click: script events, notification, disable timer. Answers 1.
    virtual INT OnClickButton();
    // The left button was released over a button that does not take the click.
    virtual INT OnDragButton(INT x, INT y) { return 1; }

    // The name: a system string id (ignored when the string is missing) or a text (ignored
    // when empty); the text read back is the stored text, not the system string.
    void SetButtonName(INT id);
    void SetButtonName(const FString& name);
    FString GetButtonName() const { return m_strName; }
    INT GetButtonNameID() const { return m_nNameID; }
    // The name drawn: the system string of the id when it is set, else the stored text.
    FString GetDrawnName() const;

    // Texture setters: a non-empty name loads the texture (black fallback), an empty one clears
    // it. Each answers 1.
    INT SetForeground(const FString& name);
    INT SetBackground(const FString& name);
    INT SetHighlight(const FString& name);

    // Each clears the tooltip record, so the next post-paint builds it afresh; an id without its
    // system string, or an empty text, keeps the old setting.
    void SetToolTip(INT id, INT type);
    void SetToolTip(const FString& text, INT type, INT parameter);
    void SetDisableTimer(INT milliseconds);
    void SetTextOffset(INT x, INT y) { m_nTextOffsetX = x; m_nTextOffsetY = y; NotePaintChange(); }
    INT GetTextOffsetX() const { return m_nTextOffsetX; }
    INT GetTextOffsetY() const { return m_nTextOffsetY; }
    void SetSoundFlag(INT on) { m_bSoundOn = on; }
    INT GetSoundFlag() const { return m_bSoundOn; }

    INT GetState() const { return m_nState; }
    void SetState(INT state) { if (m_nState != state) m_nState = state, NotePaintChange(); }
    INT IsHover() const { return m_bHover; }
    INT GetButtonFlags() const { return m_dwButtonFlags; }
    INT GetTooltipKind() const { return m_nTooltipType; }
    const FString& GetButtonTooltip() const { return m_strButtonTooltip; }
    INT GetTooltipParameter() const { return m_nTooltipParam; }
    INT IsDisableTimerOn() const { return m_bDisableTimer; }
    INT IsTimerRunning() const { return m_bTimerRunning; }
    INT GetDisableTime() const { return m_nDisableTime; }
    UTexture* GetNormalTexture() const { return m_pNormalTex; }
    UTexture* GetPushedTexture() const { return m_pPushedTex; }
    UTexture* GetHighlightTexture() const { return m_pHighlightTex; }
    UTexture* GetDropTexture() const { return m_pDropTex; }

    // Draws the texture of the state and the name, in the coordinates the caller set.
    void DrawButton(KtGDevice* device);

protected:
    void Initialize(const FString& normal, const FString& pushed, const FString& highlight, const FString& drop,
                    INT flags);
    void ClearTooltipRecord();
    // With the sound flag set: the click sound, or the refusal sound when disabled.
    void PlayClickSound();
    // Highlighted with the capture while the button is the top window at the point, else normal
    // with the capture released.
    void SettleAt(INT x, INT y);

    INT m_nState = 0;
    INT m_bHover = 0;
    INT m_nTooltipType = 1;
    UTexture* m_pNormalTex = nullptr;
    UTexture* m_pPushedTex = nullptr;
    UTexture* m_pHighlightTex = nullptr;
    UTexture* m_pDropTex = nullptr;
    INT m_dwButtonFlags = 0;
    FString m_strName;
    INT m_nNameID = -1;
    FString m_strButtonTooltip;
    INT m_nTextOffsetX = 0;
    INT m_nTextOffsetY = 0;
    INT m_bSoundOn = 1;
    INT m_nTooltipParam = 0;
    INT m_nButtonTimerID = 0;
    INT m_bDisableTimer = 0;
    INT m_bTimerRunning = 0;
    INT m_nDisableTime = 0;
};
