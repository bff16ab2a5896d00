/*
 * Builds a window's children from its rows; a row whose kind is missing or fails still runs its
 * keeper, which then receives null.
 */
#include "KtChildTable.h"

void KtMakeChildren(KtWnd& owner, const KtChildRow* rows, INT count) {
    guard(KtMakeChildren);
    for (INT i = 0; rows && i < count; ++i) {
        const KtChildRow& row = rows[i];
        KtWnd* child = row.Kind ? row.Kind(owner, row) : nullptr;
        if (child && row.Event != KtChildRow::NoEvent)
            if (KControl* control = Cast<KControl>(child)) control->SetEventCode(row.Event);
        if (row.Keep) row.Keep(owner, child);
    }
    unguard;
}
