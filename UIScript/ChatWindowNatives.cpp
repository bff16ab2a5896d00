// The chat list box's natives by handle: the background pieces and the place of the scroll bar.
// A handle whose target is not a chat list box makes them do nothing.
#include "KtChatListBox.h"
#include "ScriptBinding.h"
#include "ScriptFrame.h"
#include "UChatWindowHandle.h"
#include "UIScriptLookup.h"

IMPLEMENT_CLASS(UChatWindowHandle)
IMPLEMENT_AUTOCLASS(UChatWindowHandle)
IMPLEMENT_NATIVE(UChatWindowHandle, EnableTexture)
IMPLEMENT_NATIVE(UChatWindowHandle, SetScrollBarPosition)

void UChatWindowHandle::execEnableTexture(FFrame& Stack, RESULT_DECL) {
    P_GET_UBOOL(On);
    P_FINISH;
    if (KtChatListBox* box = Cast<KtChatListBox>(UIScriptLookup::TargetOf(this))) box->EnableTexture(On ? 1 : 0);
}

void UChatWindowHandle::execSetScrollBarPosition(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(X);
    P_GET_INT(Top);
    P_GET_INT(Bottom);
    P_FINISH;
    if (KtChatListBox* box = Cast<KtChatListBox>(UIScriptLookup::TargetOf(this))) box->SetScrollBarPosition(X, Top, Bottom);
}
