#include "FeatureNatives.h"

#include "OutputDevice.h"

namespace FeatureNatives {

bool FilterIntoBuffer(const FString& text, TCHAR* buffer, INT size, const TCHAR* native) {
    if (text.Len() >= size) {
        GLog->Logf(u"%s: refused a text of %d characters (at most %d)", native, text.Len(), size - 1);
        return false;
    }
    appStrncpy(buffer, *text, size);
    KConsoleWnd::FilterBadWords(buffer, size);
    return true;
}

}  // namespace FeatureNatives
