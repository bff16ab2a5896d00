/*
 * Shows a benchmark score taken from the engine's replay manager, together with the machine's
 * details. ShowWindow copies the score into m_strScore, and OnPaint draws from that copy, so the
 * text on screen does not follow later changes in the manager. The OK button ends the benchmark:
 * it clears the global flag, resets the manager and then has the console update its benchmark
 * state.
 */
#include "KtBenchMarkResultWnd.h"

#include "EngineGlobals.h"
#include "FQxReplayManager.h"
#include "KConsoleServices.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtCountryTexture.h"
#include "KtRouteTable.h"
#include "KtWindowPaint.h"
#include "UEngine.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtBenchMarkResultWnd)

namespace {
FQxReplayManager* ReplayManager() {
    // Either the engine or its manager may be absent; callers get null and skip their replay work.
    UEngine* engine = KConsoleServices::ModuleEngine();
    return engine ? engine->ReplayManager : nullptr;
}
}  // namespace

INT KtBenchMarkResultWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtBenchMarkResultWnd;
    static const KtRoute<W> routes[] = {
        {OKButtonID, KtRoute<W>::AnyEvent, &W::OnOkBtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtBenchMarkResultWnd::OnCreate() {
    guard(KtBenchMarkResultWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.BenchMarkWnd.BenchMark_Result", 1);
    m_pMiniLogoTex = LoadTexture(KtCountryTextureName(u"%s_MiniLogoTexture", u"QxFont.start_minilogo-k"), 1);
    using W = KtBenchMarkResultWnd;
    // The button is placed from the screen's lower right corner, with the size read at creation:
    // 1024 by 768 puts it at 878, 645.
    const KtChildRow children[] = {
        // kind            id          x                  y                  w   h   textures                                                            caption  keep
        {KtChild::Button, OKButtonID, GJovScreenX - 146, GJovScreenY - 123, 96, 23, {u"QxUI_Tz3.Button.BigButton", u"QxUI_Tz3.Button.BigButton_down"}, 140,     KtKeep<&W::m_pOKButton>},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtBenchMarkResultWnd::OnDestroy() {
    const INT result = KtWnd::OnDestroy();
    m_pOKButton = nullptr;
    return result;
}

void KtBenchMarkResultWnd::ShowWindow() {
    // Without a replay manager the score of the last showing stays.
    if (FQxReplayManager* replay = ReplayManager()) m_strScore = replay->GetBMScore();
    NotePaintChange();
    KtWnd::ShowWindow();
}

INT KtBenchMarkResultWnd::OnOkBtnClick() {
    // The flag, the replay data and the replay state are put back first, so the console's update
    // already finds the benchmark ended.
    GIsBenchmarking = 0;
    if (FQxReplayManager* replay = ReplayManager()) {
        replay->ResetBMData();
        replay->SetState(1);
    }
    if (KConsoleServices* console = KConsoleServices::Get()) console->UpdateBenchMarkUIState();
    return 1;
}

INT KtBenchMarkResultWnd::OnPaint(KtGDevice* device) {
    guard(KtBenchMarkResultWnd::OnPaint);
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex, 1024, 768);
    device->DrawTexture(0, 0, 232, 120, 0, 0, 232, 120, m_pMiniLogoTex, 255, 1);
    // The score up to " -- " on the first line, the rest (separator included) below it.
    const FString head = m_strScore.Left(ScoreLimit);
    const INT separator = head.InStr(u" -- ");
    // For "Average -- 60" both searches give 7: the first line shows "Average" and the second " --
    // 60". Without a separator the first line takes the text, up to ScoreLimit characters, and the
    // second is not drawn.
    const INT tail = m_strScore.InStr(u" -- ");
    // The shortened string is a temporary that lives until the call has ended, so its characters
    // may be passed on directly.
    device->DrawTextW(100, 150, TextColor, *(separator == INDEX_NONE ? head : head.Left(separator)), 0, 5);
    if (tail != INDEX_NONE) device->DrawTextW(170, 180, TextColor, *m_strScore.Mid(tail), 0, 5);
    device->DrawTextW(100, 230, TextColor, *GMachineOS, 0, 5);
    device->DrawTextW(100, 260, TextColor, *GMachineCPU, 0, 5);
    device->DrawTextW(100, 290, TextColor, *GMachineVideo, 0, 5);
    return 1;
    unguard;
}
