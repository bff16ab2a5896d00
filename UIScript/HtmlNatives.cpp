// The HTML control natives by handle (UHtmlHandle) and by window name (UUIAPI_HTMLCTRL), each
// written once as a template over the resolver. The viewer kind is decided on every call: a
// bulletin-board viewer, any other HTML viewer (plain), or no viewer, on which nothing happens
// and a result stays 0.
#include "ControlTwinNatives.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtBBSHtmlViewer.h"
#include "KtHtmlViewer.h"
#include "ScriptBinding.h"
#include "UUIAPI_HTMLCTRL.h"

IMPLEMENT_CLASS(UHtmlHandle)
IMPLEMENT_AUTOCLASS(UHtmlHandle)
IMPLEMENT_CLASS(UUIAPI_HTMLCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_HTMLCTRL)

KW_HTMLCTRL_NATIVES(KW_EXPORT_NATIVE, UHtmlHandle)
KW_HTMLCTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_HTMLCTRL)

namespace {
namespace HtmlTwinNatives {

using ControlTwinNatives::ControlOf;

template <class R> void LoadHtml(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(FileName);
    P_FINISH;
    if (KtHtmlViewer* viewer = ControlOf<KtHtmlViewer>(resolve)) viewer->LoadHtml(*FileName);
}

template <class R> void LoadHtmlFromString(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Text);
    P_FINISH;
    KtWnd* window = resolve();
    if (KtBBSHtmlViewer* board = Cast<KtBBSHtmlViewer>(window))
        board->LoadHtmlFormString(*Text);
    else if (KtHtmlViewer* viewer = Cast<KtHtmlViewer>(window))
        viewer->LoadHtmlFormString(*Text);
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtHtmlViewer* viewer = ControlOf<KtHtmlViewer>(resolve)) viewer->ReleaseHtml();
}

template <class R> void GetFrameMaxHeight(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    KtHtmlViewer* viewer = ControlOf<KtHtmlViewer>(resolve);
    *(INT*)Result = viewer ? viewer->GetFrameHeight() : 0;
}

template <class R> void ControllerExecution(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Command);
    P_FINISH;
    KtHtmlViewer* viewer = ControlOf<KtHtmlViewer>(resolve);
    KConsoleWnd* console = KModule().Console;
    *(INT*)Result = viewer && console ? console->ControllerExecution(*Command, viewer) : 0;
}

template <class R> void SetHtmlBuffData(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Data);
    P_FINISH;
    if (KtBBSHtmlViewer* board = ControlOf<KtBBSHtmlViewer>(resolve)) board->SetHtmlBuffData(*Data);
}

template <class R> void SetPageLock(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_UBOOL(Lock);
    P_FINISH;
    if (KtBBSHtmlViewer* board = ControlOf<KtBBSHtmlViewer>(resolve)) board->SetPageLock(Lock);
}

template <class R> void IsPageLock(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    KtBBSHtmlViewer* board = ControlOf<KtBBSHtmlViewer>(resolve);
    *(UBOOL*)Result = board && board->IsPageLock() ? 1 : 0;
}

}  // namespace HtmlTwinNatives
}  // namespace

KW_HTMLCTRL_NATIVES(KW_TWIN, UHtmlHandle, UUIAPI_HTMLCTRL, HtmlTwinNatives)
