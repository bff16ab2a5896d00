// The credit roll ("CreditState"): one HTML page after the other in a 400 x 550 panel, placed on
// a 3 x 3 grid of the screen over an optional full-screen picture, each for the seconds its page
// gives, while one of five credit tunes plays. A click turns the page; Escape, or the end of the
// last page, goes back to the login screen and brings the intro music back.
#pragma once

#include "KControl.h"

class KtHtmlViewer;
class UAudioSubsystem;
class UTexture;
struct FQxCreditData;

class KWINDOW_API KtCreditWnd : public KControl {
    DECLARE_CLASS(KtCreditWnd, KControl, 0, KWindow)
public:
    enum : INT { TuneCount = 5, TuneNameSize = 255, FontSlot = 2, PanelWidth = 400, PanelHeight = 550 };

    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;

    // Starts the roll at page 0.
    void StartCredit();
    // One frame of the roll: the time of the page, the tune, the page turn.
    void Tick(FLOAT deltaSeconds);
    // The next page, or the end of the roll after the last one.
    void NextPage();
    // Ends the roll's bookkeeping: focus, page, time and the credit font.
    void StopCredit();

    // The top-left corner of the panel for a page position (1 to 9; any other counts as 1).
    static void GetPanelPosition(INT position, INT& x, INT& y);

    const TCHAR* GetTuneName(INT index) const { return index >= 0 && index < TuneCount ? m_TuneNames[index] : nullptr; }
    INT GetPageIndex() const { return m_nPage; }
    INT GetPageCount() const { return m_nPageCount; }
    INT GetPageDuration() const { return m_nDuration; }
    FLOAT GetElapsed() const { return m_fElapsed; }
    INT GetTuneHandle() const { return m_nTune; }
    UTexture* GetPageTexture() const { return m_pPageTex; }
    KtHtmlViewer* GetViewer() const { return m_pViewer; }
    // The audio value saved when the window was shown, given back when the roll ends.
    FLOAT GetSavedAudioValue() const { return m_fSavedValue; }

private:
    static UAudioSubsystem* Audio();
    // Takes the page's place, time, picture (when it names one) and text.
    void ShowPage(const FQxCreditData& page);
    // Back to the login screen with the intro music, then StopCredit.
    void EndRoll();

    UTexture* m_pPageTex = nullptr;
    KtHtmlViewer* m_pViewer = nullptr;
    FLOAT m_fElapsed = 0.f;
    INT m_nPage = 0;
    TCHAR m_TuneNames[TuneCount][TuneNameSize] = {};
    FLOAT m_fSavedValue = 0.f;
    INT m_nDuration = 0;
    INT m_nTune = 0;
    INT m_nPageCount = 0;
};
