// A check box: a 12 x 12 box texture for its checked or unchecked state, enabled or disabled,
// with a title beside it. A click toggles it, reports the new state to the parent (0x501) and
// raises OnClickCheckBox on the window's script.
#pragma once

#include "KControl.h"

class KtGDevice;
class UTexture;

class KWINDOW_API KtCheckBox : public KControl {
    DECLARE_CLASS(KtCheckBox, KControl, 0, KWindow)
public:
    // Where a title id points: a system string or a system message.
    enum : INT { TS_SystemString = 0, TS_SystemMessage = 1 };

    KtCheckBox();
    // A check box titled by a text (an empty one for none) or by a system string id.
    static KtCheckBox* Make(const TCHAR* title, INT checked, INT leftAligned, INT maxWidth);
    static KtCheckBox* Make(INT titleId, INT checked, INT leftAligned, INT maxWidth);

    INT OnCreate() override;
    void SetEnable(INT enable) override;
    INT OnPaint(KtGDevice* device) override;
    // The window's tooltip record, drawn by its painter in the one-text form.
    INT OnPostPaint(KtGDevice* device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;

    // Each name given and not empty replaces its texture.
    void SetTexture(const TCHAR* checked, const TCHAR* unchecked, const TCHAR* disabled, const TCHAR* disabledChecked);
    void SetTitleText(FString title) { m_strTitle = title; NotePaintChange(); }
    // The title drawn: the title text when the id is negative, else the text of the id.
    FString GetTitle() const;
    void SetTitleSource(INT source) { m_nTitleSource = source; NotePaintChange(); }
    INT GetTitleID() const { return m_nTitleID; }

    INT IsChecked() const { return m_bChecked; }
    // Stores the flag; nothing is sent.
    void SetChecked(INT checked) { m_bChecked = checked; NotePaintChange(); }
    INT IsDisabled() const { return m_bDisabled; }
    // Stores the flag alone (the window's enabled flag stays).
    void SetDisabled(INT disabled) { m_bDisabled = disabled; NotePaintChange(); }
    INT IsLeftAligned() const { return m_bLeftAligned; }
    INT GetMaxWidth() const { return m_nMaxWidth; }
    UTexture* GetCheckedTexture() const { return m_pCheckedTex; }
    UTexture* GetUncheckedTexture() const { return m_pUncheckedTex; }
    UTexture* GetDisabledTexture() const { return m_pDisabledTex; }
    UTexture* GetDisabledCheckedTexture() const { return m_pDisabledCheckedTex; }

protected:
    void Setup(INT checked, INT leftAligned, INT maxWidth);

    UTexture* m_pCheckedTex = nullptr;
    UTexture* m_pUncheckedTex = nullptr;
    UTexture* m_pDisabledTex = nullptr;
    UTexture* m_pDisabledCheckedTex = nullptr;
    FString m_strTitle;
    INT m_nTitleID = -1;
    INT m_nTitleSource = TS_SystemString;
    INT m_bChecked = 0;
    INT m_bDisabled = 0;
    INT m_bLeftAligned = 0;
    INT m_nBoxWidth = 12;
    INT m_nBoxHeight = 12;
    INT m_nMaxWidth = 0;
};
