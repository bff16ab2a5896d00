// A time bar: given a total time in milliseconds it shrinks from full to empty while it runs
// and is drawn, then raises OnProgressTimeUp and notifies its parent (event 0). The time
// advances in the paint, by the engine's frame time, so a bar that is not drawn loses none.
#pragma once

#include "KControl.h"

class UTexture;

class KWINDOW_API KtProgressCtrl : public KControl {
    DECLARE_CLASS(KtProgressCtrl, KControl, 0, KWindow)
public:
    enum : INT { STATE_Running = 0, STATE_Stopped = 1 };

    KtProgressCtrl();
    // A null or empty name takes the default texture ("Default.BlackTexture" under the bar,
    // "Default.WhiteTexture" for the bar); a name that loads nothing gives the black texture.
    KtProgressCtrl(const TCHAR* backTexture, const TCHAR* barTexture, INT gap);

    INT OnPaint(KtGDevice* device) override;

    void SetProgressTime(DWORD total) {
        m_dwTotal = total;
        NotePaintChange();
    }
    // The bar then shows the given remaining time (none left when more than the total is given).
    void SetPos(DWORD remaining) {
        m_dwElapsed = remaining > m_dwTotal ? 0 : m_dwTotal - remaining;
        NotePaintChange();
    }
    void Start() {
        m_nState = STATE_Running;
        NotePaintChange();
    }
    void Stop() {
        m_nState = STATE_Stopped;
        NotePaintChange();
    }
    void Resume() {
        if (m_nState == STATE_Stopped) m_nState = STATE_Running;
        NotePaintChange();
    }
    void Reset() {
        m_dwElapsed = 0;
        m_nState = STATE_Stopped;
        NotePaintChange();
    }

    INT GetState() const { return m_nState; }
    DWORD GetElapsed() const { return m_dwElapsed; }
    DWORD GetTotal() const { return m_dwTotal; }
    INT GetGap() const { return m_nGap; }
    UTexture* GetBarTexture() const { return m_pBarTexture; }
    UTexture* GetBackTexture() const { return m_pBackTexture; }

private:
    UTexture* m_pBarTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    INT m_nGap = 2;
    INT m_nState = STATE_Stopped;
    DWORD m_dwElapsed = 0;
    DWORD m_dwTotal = 1;
};
