// A plain gauge: a background texture over the whole control and a foreground texture squeezed
// into the part of the width that the value covers of its maximum. No text, no input.
#pragma once

#include "KControl.h"

class UTexture;

class KWINDOW_API KtBarCtrl : public KControl {
    DECLARE_CLASS(KtBarCtrl, KControl, 0, KWindow)
public:
    KtBarCtrl();
    // Both textures load by name with the black fallback (an empty name included).
    KtBarCtrl(const FString& fore, const FString& back, INT usize, INT vsize);

    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    UClass* GetScriptHandleClass() override;

    void SetValue(INT maximum, INT value) {
        m_nMax = maximum;
        m_nValue = value;
        NotePaintChange();
    }
    void GetValue(INT* maximum, INT* value) const {
        if (maximum) *maximum = m_nMax;
        if (value) *value = m_nValue;
    }
    UTexture* GetForeTexture() const { return m_pForeTexture; }
    UTexture* GetBackTexture() const { return m_pBackTexture; }
    INT GetUSize() const { return m_nUSize; }
    INT GetVSize() const { return m_nVSize; }

private:
    INT m_nMax = 0;
    INT m_nValue = 0;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pForeTexture = nullptr;
    INT m_nUSize = 0, m_nVSize = 0;
};
