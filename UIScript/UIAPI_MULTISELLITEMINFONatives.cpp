// The multisell item-information natives, by window name only (UUIAPI_MULTISELLITEMINFO).
#include "KtVIPShopItemInfoWnd.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "UUIAPI_MULTISELLITEMINFO.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIAPI_MULTISELLITEMINFO)
IMPLEMENT_AUTOCLASS(UUIAPI_MULTISELLITEMINFO)
KW_UIAPI_MULTISELLITEMINFO_NATIVES(KW_EXPORT_NATIVE, UUIAPI_MULTISELLITEMINFO)

namespace MultiSellItemInfoNatives {

template <class R> KtVIPShopItemInfoWnd* List(R resolve) { return Cast<KtVIPShopItemInfoWnd>(resolve()); }

template <class R> void SetItemInfo(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Index);
    P_GET_STRUCT(FItemInfo, Info);
    P_FINISH;
    if (KtVIPShopItemInfoWnd* w = List(resolve)) w->SetItemInfo(Index, Info);
}

template <class R> void Clear(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    if (KtVIPShopItemInfoWnd* w = List(resolve)) w->Clear();
}

}  // namespace MultiSellItemInfoNatives

KW_UIAPI_MULTISELLITEMINFO_NATIVES(KW_NAME_TWIN, UUIAPI_MULTISELLITEMINFO, MultiSellItemInfoNatives)
