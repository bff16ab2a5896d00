// The minimap natives, by window name only (UUIAPI_MINIMAPCTRL). A location vector is truncated
// toward zero before it is passed on.
#include "KtMinimapWnd.h"
#include "ScriptBinding.h"
#include "UUIAPI_MINIMAPCTRL.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIAPI_MINIMAPCTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_MINIMAPCTRL)
KW_UIAPI_MINIMAPCTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_MINIMAPCTRL)

namespace MinimapNatives {

template <class R> KtMinimapWnd* Minimap(R resolve) { return Cast<KtMinimapWnd>(resolve()); }

template <class R> void InitPosition(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve)) {
        m->GetMap().SetSavedView(0, 0);
        m->InitPosition();
    }
}

template <class R> void AdjustMapView(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STRUCT(FVector, Location);
    P_GET_UBOOL_OPTX(SwitchMap, 1);
    P_GET_UBOOL(Snap);
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve))
        m->AdjustMapView(appTrunc(Location.X), appTrunc(Location.Y), appTrunc(Location.Z), !SwitchMap, Snap);
}

template <class R> void RequestReduceBtn(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve)) m->ReduceBtnClick();
}

template <class R> void AddTarget(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve)) m->AddTargetLoc(appTrunc(Location.X), appTrunc(Location.Y), appTrunc(Location.Z));
}

template <class R> void DeleteTarget(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve))
        m->DeleteTargetLoc(appTrunc(Location.X), appTrunc(Location.Y), appTrunc(Location.Z));
}

template <class R> void DeleteAllTarget(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve)) m->Clear();
}

template <class R> void SetShowQuest(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_UBOOL(Show);
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve)) m->SetQuestOn(Show ? 1 : 0);
}

template <class R> void SetSSQStatus(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Status);
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve)) m->SetSSQStatus(Status);
}

// The location is read from the script's variable and not written back.
template <class R> void DrawGridIcon(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Texture);
    P_GET_STR(OverlapTexture);
    P_GET_STRUCT_REF(FVector, Location);
    P_GET_UBOOL(ClearFirst);
    P_GET_INT(InsetX);
    P_GET_INT(InsetY);
    P_GET_STR_OPTX(Tooltip, u"");
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve))
        m->DrawGridIcon(Texture, OverlapTexture, Location.X, Location.Y, Location.Z, ClearFirst ? 1 : 0, InsetX, InsetY,
                        Tooltip);
}

template <class R> void DeleteAllCursedWeaponIcon(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve)) m->DeleteAllCursedWeaponIcon();
}

template <class R> void IsOverlapped(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(X1);
    P_GET_INT(Y1);
    P_GET_INT(X2);
    P_GET_INT(Y2);
    P_FINISH;
    if (KtMinimapWnd* m = Minimap(resolve)) *(UBOOL*)Result = m->IsOverlapped(X1, Y1, X2, Y2);
}

}  // namespace MinimapNatives

KW_UIAPI_MINIMAPCTRL_NATIVES(KW_NAME_TWIN, UUIAPI_MINIMAPCTRL, MinimapNatives)
