/*
 * Keeps one instance, created on the first call to Get, which layout objects read and change while
 * a page is built.
 */
#include "KtHtmlLayoutState.h"

KtHtmlLayoutState& KtHtmlLayoutState::Get() {
    static KtHtmlLayoutState state;
    return state;
}

void KtHtmlLayoutState::Store(FString& buffer, const TCHAR* text) {
    buffer = FString(text ? text : u"", text ? Min(appStrlen(text), (INT)LinkBufferChars) : 0);
}

// The bottom entries go too; the next layout object's constructor puts them back.
void KtHtmlLayoutState::Clear() {
    m_LinkTarget.Empty();
    m_LinkMessage.Empty();
    HAlign.clear();
    VAlign.clear();
    Colors.clear();
}
