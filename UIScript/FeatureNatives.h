// The shapes of the feature natives that only forward (FeatureForwards.def), and the small
// helpers that the feature natives with rules share. Each shape reads the native's parameters,
// finishes the frame, applies the row's guard and calls the console operation; nothing is sent
// without the module's console.
#pragma once

#include "QxParamStack.h"
#include "ScriptFrame.h"

#include <type_traits>
#include <utility>

class KConsoleWnd;
class KtDataManager;

namespace FeatureNatives {

// The colour of every system message that these natives show.
inline constexpr DWORD MessageColour = 0xFFB09B79;

// The module's console, or null.
KConsoleWnd* Console();
// The console's client game data store, or null.
KtDataManager* Store();

// Reads `count` INT parameters into values.
inline void ReadInts(FFrame& Stack, INT* values, INT count) {
    for (INT i = 0; i < count; ++i) {
        P_GET_INT(value);
        values[i] = value;
    }
}

// True when the first `guarded` values are above 0.
inline bool Passes(const INT* values, INT guarded) {
    for (INT i = 0; i < guarded; ++i)
        if (values[i] <= 0) return false;
    return true;
}

template <class Op, size_t... I> void CallPlain(KConsoleWnd* console, Op op, const INT* v, std::index_sequence<I...>) {
    (console->*op)(v[I]...);
}

// The script's INT values are the operation's arguments.
template <INT Count, INT Guarded, class R, class... A> void Plain(FFrame& Stack, R (KConsoleWnd::*op)(A...)) {
    static_assert(sizeof...(A) == Count && (std::is_same_v<A, INT> && ...), "one INT argument per value");
    INT values[Count + 1] = {};
    ReadInts(Stack, values, Count);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console || !Passes(values, Guarded)) return;
    CallPlain(console, op, values, std::index_sequence_for<A...>{});
}

// The script's INT values pushed in order into a stack of 10.
template <INT Count, INT Guarded, class R> void Stacked(FFrame& Stack, R (KConsoleWnd::*op)(QxParamStack&)) {
    INT values[Count + 1] = {};
    ReadInts(Stack, values, Count);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console || !Passes(values, Guarded)) return;
    QxParamStack stack(10);
    for (INT i = 0; i < Count; ++i) stack.PushBack(values[i]);
    (console->*op)(stack);
}

// The script's one text pushed as its address into a stack of 10.
template <INT Count, INT Guarded, class R> void StackText(FFrame& Stack, R (KConsoleWnd::*op)(QxParamStack&)) {
    static_assert(Count == 1 && Guarded == 0, "one text, no guard");
    P_GET_STR(Text);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(*Text);
    (console->*op)(stack);
}

// The script's one text as the operation's argument.
template <INT Count, INT Guarded, class R> void PlainText(FFrame& Stack, R (KConsoleWnd::*op)(const TCHAR*)) {
    static_assert(Count == 1 && Guarded == 0, "one text, no guard");
    P_GET_STR(Text);
    P_FINISH;
    if (KConsoleWnd* console = Console()) (console->*op)(*Text);
}

// No values.
template <INT Count, INT Guarded, class R> void Nothing(FFrame& Stack, R (KConsoleWnd::*op)()) {
    static_assert(Count == 0 && Guarded == 0, "no values");
    P_FINISH;
    if (KConsoleWnd* console = Console()) (console->*op)();
}

// Copies a script text into a working buffer of `size` characters and masks the listed bad
// words in it. A text that does not fit is refused (false, with a log line naming the native)
// instead of being cut or written past the buffer.
bool FilterIntoBuffer(const FString& text, TCHAR* buffer, INT size, const TCHAR* native);

}  // namespace FeatureNatives
