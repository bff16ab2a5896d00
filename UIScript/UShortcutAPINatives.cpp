#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "KtShortcutItemManager.h"
#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

// A page from 0 to 9 becomes the current page (the manager raises event 640); any other changes
// nothing.
void UShortcutAPI::execSetShortcutPage(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Page);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (KtShortcutItemManager* manager = console ? console->GetShortcutItemManager() : nullptr) manager->SetShortcutPage(Page);
}
