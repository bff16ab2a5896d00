// The radar natives, by window name only (UUIAPI_RADAR).
#include "KtRadarWnd.h"
#include "ScriptBinding.h"
#include "UUIAPI_RADAR.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIAPI_RADAR)
IMPLEMENT_AUTOCLASS(UUIAPI_RADAR)
KW_UIAPI_RADAR_NATIVES(KW_EXPORT_NATIVE, UUIAPI_RADAR)

namespace RadarNatives {

template <class R> KtRadarWnd* Radar(R resolve) { return Cast<KtRadarWnd>(resolve()); }

template <class R> void AddTarget(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(X);
    P_GET_INT(Y);
    P_GET_INT(Z);
    P_FINISH;
    if (KtRadarWnd* r = Radar(resolve)) r->AddTargetLoc(X, Y, Z);
}

template <class R> void DeleteTarget(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(X);
    P_GET_INT(Y);
    P_GET_INT(Z);
    P_FINISH;
    if (KtRadarWnd* r = Radar(resolve)) r->DeleteTargetLoc(X, Y, Z);
}

template <class R> void DeleteAllTarget(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtRadarWnd* r = Radar(resolve)) r->Clear();
}

// Alpha is not used.
template <class R> void SetRadarColor(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STRUCT(FColor, Colour);
    P_GET_FLOAT(Seconds);
    P_FINISH;
    if (KtRadarWnd* r = Radar(resolve)) r->SetRadarColor(Colour.DWColor() & 0x00FFFFFF, Seconds);
}

}  // namespace RadarNatives

KW_UIAPI_RADAR_NATIVES(KW_NAME_TWIN, UUIAPI_RADAR, RadarNatives)
