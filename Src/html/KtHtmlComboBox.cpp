#include "KtHtmlComboBox.h"

IMPLEMENT_CLASS(KtHtmlComboBox)

void KtHtmlComboBox::SetList(const TCHAR* list, const TCHAR* selection) {
    if (!list || !*list) return;
    const FString wanted = selection ? selection : u"";
    INT found = -1;
    FString last;
    const TCHAR* p = list;
    while (*p) {
        while (*p == u';') ++p;
        if (!*p) break;
        const TCHAR* end = p;
        while (*end && *end != u';') ++end;
        const FString item(p, (INT)(end - p));
        AddString(*item);
        if (item.Equals(wanted)) found = GetNumOfItems() - 1;
        last = item;
        p = end;
    }
    if (GetNumOfItems() == 0) return;
    if (wanted.IsEmpty())
        found = 0;
    else if (last.Equals(wanted))
        found = GetNumOfItems() - 1;
    SetSelectedNum(found);
}
