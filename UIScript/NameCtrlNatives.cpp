// The name control natives: by handle (UNameCtrlHandle) and by window name (UUIAPI_NAMECTRL).
#include "KtNameCtrl.h"
#include "ScriptBinding.h"
#include "UNameCtrlHandle.h"
#include "UUIAPI_NAMECTRL.h"
#include "WindowTwinNatives.h"

// Each template here reads a native's arguments off the script frame, asks a resolver for the
// window and forwards the call to it if it is a KtNameCtrl. The KW_TWIN line at the end binds
// every template to both script classes, which differ only in how the window is found. Without a
// name control the setters do nothing and GetName answers an empty string.
IMPLEMENT_CLASS(UNameCtrlHandle)
IMPLEMENT_AUTOCLASS(UNameCtrlHandle)
KW_NAMECTRLHANDLE_NATIVES(KW_EXPORT_NATIVE, UNameCtrlHandle)
IMPLEMENT_CLASS(UUIAPI_NAMECTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_NAMECTRL)
KW_UIAPI_NAMECTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_NAMECTRL)

namespace NameCtrlNatives {

template <class R> KtNameCtrl* Label(R resolve) { return Cast<KtNameCtrl>(resolve()); }

// The plain grey of SetName.
constexpr DWORD DefaultColour = 0xFFDCDCDC;

template <class R> void SetName(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Name);
    P_GET_INT(Kind);
    P_GET_INT(Alignment);
    P_FINISH;
    if (KtNameCtrl* c = Label(resolve)) c->SetNameData(*Name, Kind, Alignment, DefaultColour);
}

template <class R> void SetNameWithColor(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Name);
    P_GET_INT(Kind);
    P_GET_INT(Alignment);
    P_GET_TYPED(FColor, ST_Color, nullptr, Colour, FColor(0, 0, 0, 0));
    P_FINISH;
    if (KtNameCtrl* c = Label(resolve)) c->SetNameData(*Name, Kind, Alignment, Colour.DWColor());
}

template <class R> void GetName(FFrame& Stack, RESULT_DECL, R resolve) {
    // There are no arguments, yet the frame must still step past the end-of-parameters mark.
    P_FINISH;
    KtNameCtrl* c = Label(resolve);
    *(FString*)Result = c ? c->GetName() : FString();
}

}  // namespace NameCtrlNatives

KW_NAMECTRLHANDLE_NATIVES(KW_TWIN, UNameCtrlHandle, UUIAPI_NAMECTRL, NameCtrlNatives)
