// The inventory weight bar natives, by window name only (UUIAPI_INVENWEIGHT).
#include "KtInvenWeightWnd.h"
#include "ScriptBinding.h"
#include "UUIAPI_INVENWEIGHT.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIAPI_INVENWEIGHT)
IMPLEMENT_AUTOCLASS(UUIAPI_INVENWEIGHT)
KW_UIAPI_INVENWEIGHT_NATIVES(KW_EXPORT_NATIVE, UUIAPI_INVENWEIGHT)

namespace InvenWeightNatives {

template <class R> KtInvenWeightWnd* Bar(R resolve) { return Cast<KtInvenWeightWnd>(resolve()); }

template <class R> void AddWeight(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Weight);
    P_FINISH;
    if (KtInvenWeightWnd* w = Bar(resolve)) w->AddWeight(Weight);
}

template <class R> void ReduceWeight(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Weight);
    P_FINISH;
    if (KtInvenWeightWnd* w = Bar(resolve)) w->ReduceWeight(Weight);
}

template <class R> void ZeroWeight(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtInvenWeightWnd* w = Bar(resolve)) w->ZeroWeight();
}

}  // namespace InvenWeightNatives

KW_UIAPI_INVENWEIGHT_NATIVES(KW_NAME_TWIN, UUIAPI_INVENWEIGHT, InvenWeightNatives)
