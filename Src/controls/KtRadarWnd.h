// The radar of the game screen: a background in its current colour, one mark per target location
// and the engine's own radar marks. The background colour fades to a new one in 100-millisecond
// steps of a UI timer; the end of a fade raises UI event 80.
#pragma once

#include "KtWnd.h"
#include "RadarTargetLoc.h"

class KtWndPaintKey;

class KWINDOW_API KtRadarWnd : public KtWnd {
    DECLARE_CLASS(KtRadarWnd, KtWnd, 0, KWindow)
public:
    enum : INT { FadeTimerID = (INT)0xFE000001, FadeStepMs = 100, EVENT_FadeEnd = 80 };

    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // Appends a location (duplicates allowed); removes every location equal in x, y and z.
    void AddTargetLoc(INT x, INT y, INT z);
    void DeleteTargetLoc(INT x, INT y, INT z);
    // Fades the background from its current colour to rgb's red, green and blue.
    void SetRadarColor(DWORD rgb, FLOAT seconds);

    const TArray<RadarTargetLoc>& GetTargets() const { return m_Targets; }
    INT GetFadeTimeLeft() const { return m_nFadeTimeLeft; }
    const FLOAT* GetCurrentColour() const { return m_Current; }
    INT GetFadeTimer() const { return m_nFadeTimer; }
    // The background colour as drawn: each component of the current colour cut to a byte.
    DWORD GetDrawnColour() const;
    // What the paint reads, for the paint cache: the drawn colour and the target marks.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;

private:
    TArray<RadarTargetLoc> m_Targets;
    INT m_nFadeTimeLeft = 0;
    FLOAT m_Current[3] = {0.f, 0.f, 0.f};
    FLOAT m_Target[3] = {0.f, 0.f, 0.f};
    FLOAT m_Step[3] = {0.f, 0.f, 0.f};
    INT m_nFadeTimer = 0;
};
