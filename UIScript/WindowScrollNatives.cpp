// The scroll native of UWindowHandle: it works only on a handle whose window is a scroll window.
#include "KtScrollWnd.h"
#include "ScriptBinding.h"
#include "UIScriptLookup.h"
#include "UWindowHandle.h"

void UWindowHandle::execSetScrollPosition(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Position);
    P_FINISH;
    if (KtScrollWnd* scroll = Cast<KtScrollWnd>(UIScriptLookup::TargetOf(this))) scroll->SetScrollPosition(Position);
}
