/*
 * Runs a roll of credit pages, each an HTML text in a panel over a picture, with randomly chosen
 * music. StartCredit registers the font and shows page 0; Tick adds up the time and calls NextPage
 * when the page's duration has passed, as a click does at once. After the last page, or on Escape,
 * EndRoll returns to the login state and StopCredit resets the counters and gives the font back.
 * ShowWindow changes a value of the audio system and keeps the old one in m_fSavedValue for
 * EndRoll.
 */
#include "KtCreditWnd.h"

#include "AppTime.h"
#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KtHtmlViewer.h"
#include "KtWindowPaint.h"
#include "UAudioSubsystem.h"
#include "UEngine.h"
#include "UMaterial.h"
#include "VirtualKeys.h"

IMPLEMENT_CLASS(KtCreditWnd)

UAudioSubsystem* KtCreditWnd::Audio() {
    UEngine* engine = KConsoleServices::ModuleEngine();
    return engine ? engine->Audio : nullptr;
}

void KtCreditWnd::GetPanelPosition(INT position, INT& x, INT& y) {
    // Positions 1 to 9 count through a grid of three columns, row by row; others fall back to the
    // top left cell. Position 6 is column 2, row 1, which on a 1024 by 768 screen gives x = 594
    // and y = 109.
    const INT column = position >= 1 && position <= 9 ? (position - 1) % 3 : 0;
    const INT row = position >= 1 && position <= 9 ? (position - 1) / 3 : 0;
    const INT xs[3] = {30, GJovScreenX / 2 - 200, GJovScreenX - 430};
    const INT ys[3] = {30, GJovScreenY / 2 - 275, GJovScreenY - 580};
    x = xs[column];
    y = ys[row];
}

INT KtCreditWnd::OnCreate() {
    guard(KtCreditWnd::OnCreate);
    KControl::OnCreate();
    m_pViewer = MakeChild<KtHtmlViewer>(KtChildPlace{0, 30, 30, PanelWidth, PanelHeight, KWS_VISIBLE}, (INT)FontSlot);
    if (m_pViewer) {
        // The panel tells this window of its clicks and of Escape.
        m_pViewer->SetParentWndHandle(GetHandle());
        m_pViewer->ShowWindow();
        m_pViewer->ShowScrollBar(0);
    }
    // Seeds the random numbers from the cycle counter, so that Tick's choice of tunes differs
    // between runs.
    appRandInit((INT)appCycles());
    for (INT k = 0; k < TuneCount; ++k) {
        FString name;
        // The configuration keys count from 1 while the slots count from 0; a missing key leaves
        // its slot with "intro".
        if (!GConfig || !GConfig->GetString(u"Credit", *FString::Printf(u"CreditSound%d", k + 1), name, u"ALAudio.int"))
            name = u"intro";
        // A slot holds at most 254 characters and its terminator.
        const FString kept = name.Left(TuneNameSize - 1);
        appStrncpy(m_TuneNames[k], *kept, TuneNameSize);
    }
    // Without game data the count is 0, and the first NextPage ends the roll.
    m_nPageCount = GQxGameData ? GQxGameData->GetCreditCount() : 0;
    return 1;
    unguard;
}

INT KtCreditWnd::OnDestroy() {
    m_pViewer = nullptr;
    return KControl::OnDestroy();
}

void KtCreditWnd::ShowPage(const FQxCreditData& page) {
    guard(KtCreditWnd::ShowPage);
    INT x = 0, y = 0;
    GetPanelPosition(page.Position, x, y);
    if (m_pViewer) m_pViewer->MoveWindowClient(x, y);
    m_nDuration = page.Duration;
    // A page that names no texture keeps the picture of the page before it.
    if (!page.Texture.IsEmpty()) m_pPageTex = LoadTexture(*page.Texture, 1);
    if (m_pViewer) m_pViewer->LoadHtml(*(FString(u"..\\QxText\\") + page.HtmlFile));
    NotePaintChange();
    unguard;
}

void KtCreditWnd::StartCredit() {
    guard(KtCreditWnd::StartCredit);
    // The font is registered before the first page is loaded, as the panel was made with this font
    // slot. StopCredit unregisters it.
    KtGDevice::RegisterFont(FontSlot, u"QxUI.CreditWnd.CreditFont", u"CreditFont.gly");
    if (const FQxCreditData* page = GQxGameData ? GQxGameData->GetCreditData(0) : nullptr) ShowPage(*page);
    // Stopping the running tunes lets Tick find silence and start one of the credit tunes.
    if (UAudioSubsystem* audio = Audio()) audio->StopAllTunes(0.f, 0);
    unguard;
}

void KtCreditWnd::Tick(FLOAT deltaSeconds) {
    guard(KtCreditWnd::Tick);
    m_fElapsed += deltaSeconds;
    UAudioSubsystem* audio = Audio();
    // A new tune is picked when none is playing and the window is shown, so the music goes on
    // across page changes.
    if (audio && !audio->IsTunePlaying() && IsShowWindow(0)) {
        if (m_nTune) audio->StopTune(m_nTune, 0.f, 0);
        const INT k = appRand() % TuneCount;
        m_nTune = audio->PlayTune(m_TuneNames[k], 1.5f, 0, 0, 1.0f, 0);
    }
    if (m_fElapsed > (FLOAT)m_nDuration) NextPage();
    unguard;
}

void KtCreditWnd::NextPage() {
    guard(KtCreditWnd::NextPage);
    ++m_nPage;
    // The time starts again at 0 so that the new page gets its full duration.
    m_fElapsed = 0.f;
    // With three pages the indices run from 0 to 2; the call that makes m_nPage 3 gets null and
    // ends the roll.
    const FQxCreditData* page = GQxGameData && m_nPage < m_nPageCount ? GQxGameData->GetCreditData(m_nPage) : nullptr;
    if (page)
        ShowPage(*page);
    else
        EndRoll();
    unguard;
}

void KtCreditWnd::EndRoll() {
    guard(KtCreditWnd::EndRoll);
    KConsoleServices* console = KConsoleServices::Get();
    if (console) console->SetUIState(u"LoginState");
    UAudioSubsystem* audio = Audio();
    if (m_nTune && audio) {
        audio->StopTune(m_nTune, 2.f, 0);
        if (console) console->PlayIntroMusic();
        audio->SetValue(m_fSavedValue);
    }
    // This comes last because it clears the page state, which leaves the next StartCredit
    // beginning at page 0.
    StopCredit();
    unguard;
}

void KtCreditWnd::StopCredit() {
    ReleaseFocus();
    m_fElapsed = 0.f;
    m_nPage = 0;
    m_nDuration = 0;
    KtGDevice::UnregisterFont(FontSlot);
}

void KtCreditWnd::ShowWindow() {
    guard(KtCreditWnd::ShowWindow);
    if (UAudioSubsystem* audio = Audio()) {
        KConsoleServices* console = KConsoleServices::Get();
        if (KtWnd* options = console ? console->FindXMLControl(u"OptionWnd") : nullptr) options->HideWindow();
        // The old value has to be read before it is set to 0, or EndRoll would have nothing to
        // restore.
        m_fSavedValue = audio->GetValue();
        audio->SetValue(0.f);
    }
    KtWnd::ShowWindow();
    unguard;
}

INT KtCreditWnd::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    // Escape ends the roll, and the key still goes on to the base class.
    if (wParam == VK_ESCAPE) EndRoll();
    return KtWnd::OnKeyDown(wParam, lParam);
}

INT KtCreditWnd::OnLButtonDown(WPARAM, LPARAM) {
    if (IsShowWindow(0)) NextPage();
    return 1;
}

INT KtCreditWnd::OnPaint(KtGDevice* device) {
    KtWindowPaint paint(*this, device);
    // Until a page has named a texture there is no picture to draw.
    if (m_pPageTex) paint.Background(m_pPageTex, 1024, 768);
    return 1;
}
