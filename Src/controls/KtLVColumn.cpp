/*
 * Keeps the texture names of a list column in fixed-size character arrays. The constructor loads
 * the default piece names, and the setters overwrite single slots afterwards, so a piece that no
 * caller sets keeps its default. Each write goes through one bounded copy.
 */
#include "KtLVColumn.h"

#include "AppString.h"

namespace {
const TCHAR* const DefaultTabs[KtLVColumn::PieceCount] = {u"QxUI_Tz3.ListCtrl.tab1", u"QxUI_Tz3.ListCtrl.tab2",
                                                           u"QxUI_Tz3.ListCtrl.tab3"};
const TCHAR* const DefaultDownTabs[KtLVColumn::PieceCount] = {
    u"QxUI_Tz3.ListCtrl.tab1_down", u"QxUI_Tz3.ListCtrl.tab2_down", u"QxUI_Tz3.ListCtrl.tab3_down"};

// The slot is a reference to an array of exactly NameSize characters, so a buffer of another size
// does not compile and the bound cannot drift from it.
void Store(TCHAR (&slot)[KtLVColumn::NameSize], const TCHAR* name) { appStrncpy(slot, name ? name : u"", KtLVColumn::NameSize); }
}  // namespace

KtLVColumn::KtLVColumn() { SetDefaultTabTex(); }

void KtLVColumn::SetTabTex(const TCHAR* name, INT index) {
    if (index >= 0 && index < PieceCount) Store(m_szTabTex[index], name);
}

void KtLVColumn::SetTabDownTex(const TCHAR* name, INT index) {
    if (index >= 0 && index < PieceCount) Store(m_szTabDownTex[index], name);
}

void KtLVColumn::SetDefaultTabTex() {
    for (INT k = 0; k < PieceCount; ++k) {
        Store(m_szTabTex[k], DefaultTabs[k]);
        Store(m_szTabDownTex[k], DefaultDownTabs[k]);
    }
}

void KtLVColumn::SetBackTex(const TCHAR* name) { Store(m_szBackTex, name); }
void KtLVColumn::SetBackDownTex(const TCHAR* name) { Store(m_szBackDownTex, name); }
