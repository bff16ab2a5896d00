/*
 * Gives feature natives null-checked access to the console's data store and a bounded, filtered
 * text copy.
 */
#include "FeatureNatives.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "OutputDevice.h"

namespace FeatureNatives {

KConsoleWnd* Console() { return KModule().Console; }

KtDataManager* Store() {
    KConsoleWnd* console = Console();
    return console ? console->GetDataManager() : nullptr;
}

bool FilterIntoBuffer(const FString& text, TCHAR* buffer, INT size, const TCHAR* native) {
    // The terminator needs a slot: with a size of 64, 63 characters pass and 64 are refused.
    if (text.Len() >= size) {
        GLog->Logf(u"%s: refused a text of %d characters (at most %d)", native, text.Len(), size - 1);
        return false;
    }
    appStrncpy(buffer, *text, size);
    KConsoleWnd::FilterBadWords(buffer, size);
    return true;
}

}  // namespace FeatureNatives
