/*
 * Keeps one receiver and its owner for the whole program and passes text runs on to it.
 */
#include "KtHtmlLineBreaks.h"

namespace {
KtHtmlLineBreakReceiver GReceiver = nullptr;
void* GOwner = nullptr;
}  // namespace

void KtHtmlLineBreaks::SetReceiver(KtHtmlLineBreakReceiver receiver, void* owner) {
    GReceiver = receiver;
    // Clearing the receiver also forgets its owner, so no stale pointer stays behind.
    GOwner = receiver ? owner : nullptr;
}

bool KtHtmlLineBreaks::HasReceiver() { return GReceiver != nullptr; }

void KtHtmlLineBreaks::Hand(const TCHAR* text, INT width) {
    if (GReceiver) GReceiver(GOwner, text, width);
}
