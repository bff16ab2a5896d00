// The layout state that every page builder shares while one page is built: the anchor's link
// target and message, and the stacks of horizontal and vertical alignment and of "FONT"
// colours. One page is built at a time; the viewer clears it when it releases a page.
#pragma once

#include "KWindowApi.h"

#include <vector>

class KWINDOW_API KtHtmlLayoutState {
public:
    // The link buffers hold 255 characters; a longer value is cut.
    enum : INT { LinkBufferChars = 255 };

    static KtHtmlLayoutState& Get();

    void SetLinkTarget(const TCHAR* text) { Store(m_LinkTarget, text); }
    void SetLinkMessage(const TCHAR* text) { Store(m_LinkMessage, text); }
    const FString& GetLinkTarget() const { return m_LinkTarget; }
    const FString& GetLinkMessage() const { return m_LinkMessage; }

    std::vector<INT> HAlign;
    std::vector<INT> VAlign;
    // The "COLOR" values of the open "FONT" tags that carry one, innermost last.
    std::vector<FString> Colors;

    // Puts the 0 bottom entries on empty alignment stacks (every layout object does on
    // construction, the viewer too).
    void EnsureBottoms() {
        if (HAlign.empty()) HAlign.push_back(0);
        if (VAlign.empty()) VAlign.push_back(0);
    }
    // Empties the buffers and the three stacks.
    void Clear();

private:
    static void Store(FString& buffer, const TCHAR* text);
    FString m_LinkTarget;
    FString m_LinkMessage;
};
