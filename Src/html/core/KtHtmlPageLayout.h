// One laid-out page: the root frame made at the page's first "HTML" element, aligned to the
// width and height it is shown in, placed (which registers its links and controls with the
// host), and the runs it draws. A page is laid out once per load.
#pragma once

#include "HtmlElement.h"
#include "KtHtmlFrame.h"

#include <memory>

class KWINDOW_API KtHtmlPageLayout {
public:
    KtHtmlPageLayout() = default;
    ~KtHtmlPageLayout() { Release(); }
    KtHtmlPageLayout(const KtHtmlPageLayout&) = delete;
    KtHtmlPageLayout& operator=(const KtHtmlPageLayout&) = delete;

    // Builds and lays out the page; false (and no root) for a list without an "HTML" element.
    bool Build(const HtmlElementList& list, KtHtmlLayoutHost* host, INT font, INT width, INT height);
    void Release();

    KtHtmlFrame* GetRoot() const { return m_Root.get(); }
    const KtHtmlRunList& GetRuns() const { return m_Runs; }
    // The height of the laid-out page; 0 without a page.
    INT GetMaxHeight() const { return m_Root ? m_Root->GetMaxHeight() : 0; }

private:
    std::unique_ptr<KtHtmlFrame> m_Root;
    KtHtmlRunList m_Runs;
};
