// The multisell needed-item natives, by window name only (UUIAPI_MULTISELLNEEDEDITEM).
#include "KtVIPShopNeededItemWnd.h"
#include "ScriptBinding.h"
#include "UUIAPI_MULTISELLNEEDEDITEM.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIAPI_MULTISELLNEEDEDITEM)
IMPLEMENT_AUTOCLASS(UUIAPI_MULTISELLNEEDEDITEM)
KW_UIAPI_MULTISELLNEEDEDITEM_NATIVES(KW_EXPORT_NATIVE, UUIAPI_MULTISELLNEEDEDITEM)

namespace MultiSellNeededItemNatives {

template <class R> KtVIPShopNeededItemWnd* List(R resolve) { return Cast<KtVIPShopNeededItemWnd>(resolve()); }

template <class R> void AddData(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Param);
    P_FINISH;
    KtVIPShopNeededItemWnd* w = List(resolve);
    if (!w) return;
    FString icon;
    MultiSellNeededItemRecord record = KtVIPShopNeededItemWnd::ParseRecord(Param, icon);
    w->AddData(record, icon);
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtVIPShopNeededItemWnd* w = List(resolve)) w->Clear();
}

}  // namespace MultiSellNeededItemNatives

KW_UIAPI_MULTISELLNEEDEDITEM_NATIVES(KW_NAME_TWIN, UUIAPI_MULTISELLNEEDEDITEM, MultiSellNeededItemNatives)
