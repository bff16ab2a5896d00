// Where the page layout hands its runs of text in the Thai HTML mode: one receiver of a run's
// text and its frame's width (the Thai line-breaking tool), set by the console while the tool
// exists; without one the layout hands nothing.
#pragma once

#include "KWindowApi.h"

using KtHtmlLineBreakReceiver = void (*)(void* owner, const TCHAR* text, INT width);

struct KWINDOW_API KtHtmlLineBreaks {
    // The longest run handed over.
    enum : INT { RunLimit = 1023 };
    static void SetReceiver(KtHtmlLineBreakReceiver receiver, void* owner);
    static bool HasReceiver();
    static void Hand(const TCHAR* text, INT width);
};
