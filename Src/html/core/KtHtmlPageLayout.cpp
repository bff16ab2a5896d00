/*
 * Takes a page through loading, aligning, placing and drawing in that fixed order, and keeps the
 * resulting tree and runs until the next Build or Release.
 */
#include "KtHtmlPageLayout.h"

bool KtHtmlPageLayout::Build(const HtmlElementList& list, KtHtmlLayoutHost* host, INT font, INT width, INT height) {
    // The old page goes first, even if the new list then yields no page.
    Release();
    INT index = 0;
    while (index < list.Num() && list[index]->m_nKind != HTMLKIND_Html) ++index;
    if (index >= list.Num()) return false;
    m_Root = std::make_unique<KtHtmlFrame>(nullptr, host, font);
    m_Root->LoadHtml(list, index, 0);
    m_Root->Align(width, height);
    m_Root->AlignPosition(width, height);
    m_Root->Draw(m_Runs, 0, 0);
    return true;
}

void KtHtmlPageLayout::Release() {
    if (m_Root) m_Root->Release();
    m_Root.reset();
    m_Runs.clear();
}
