// The gauge of the character's points and of experience: a filled bar with 64-bit values, a
// warning look below 30 percent of the maximum, a translucent part for points still to be
// regenerated, and a text: the title with "current / maximum" in absolute mode, or a percentage
// with two decimals in percent mode (experience within its level).
#pragma once

#include "KControl.h"

class UTexture;

class KtWndPaintKey;

class KWINDOW_API KtStatusBarCtrl : public KControl {
    DECLARE_CLASS(KtStatusBarCtrl, KControl, 0, KWindow)
public:
    KtStatusBarCtrl();
    // Every text "undefined" counts as absent; a regeneration or warning texture switches its
    // part on.
    KtStatusBarCtrl(const TCHAR* title, INT textureWidth, INT textureHeight, const TCHAR* fore, const TCHAR* back,
                    const TCHAR* regen, const TCHAR* warning);

    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key (the setters mark the bar).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;

    // Absolute mode.
    void SetPoint(SQWORD current, SQWORD maximum);
    // Percent mode over lower ... upper.
    void SetPointPercent(SQWORD current, SQWORD lower, SQWORD upper);
    // Percent mode over the experience range of the level (levels 1 to 99; from 100 on a full
    // bar; below 1 nothing changes).
    void SetPointExp(SQWORD experience, INT level);
    // Starts a regeneration display.
    void SetRegenInfo(INT duration, INT period, FLOAT rate);

    SQWORD GetCurrent() const { return m_Current; }
    SQWORD GetMaximum() const { return m_Maximum; }
    SQWORD GetLower() const { return m_Lower; }
    INT GetPercentMode() const { return m_bPercentMode; }
    INT GetWarning() const { return m_bWarning; }
    INT GetRegenFlag() const { return m_bRegen; }
    DOUBLE GetRegenTime() const { return m_RegenTime; }
    DOUBLE GetRegenAmount() const { return m_RegenAmount; }
    const FString& GetTitle() const { return m_Title; }
    // The text the bar shows after its title: "current/maximum" parts or the percentage.
    FString GetPercentText() const;

private:
    void SetValues(SQWORD current, SQWORD lower, SQWORD upper, INT percentMode);
    void AdvanceRegen();
    void ResetRegen();
    // The denominator of the fill: the maximum, or upper - lower in percent mode.
    SQWORD GetRange() const { return m_bPercentMode ? m_Maximum - m_Lower : m_Maximum; }

    UTexture* m_pForeTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pRegenTexture = nullptr;
    UTexture* m_pWarnTexture = nullptr;
    INT m_nTextureWidth = 0, m_nTextureHeight = 0;
    SQWORD m_Maximum = 0;
    SQWORD m_Current = 0;
    SQWORD m_Lower = 0;
    DOUBLE m_RegenTime = 0.0;
    INT m_nRegenPeriod = 0;
    DOUBLE m_RegenRate = 0.0;
    DOUBLE m_RegenAmount = 0.0;
    DOUBLE m_LastRegenStep = 0.0;
    INT m_bWarning = 0;
    INT m_bRegen = 0;
    FString m_Title;
    INT m_bPercentMode = 0;
};
