#include "UQxConsoleWnd.h"

IMPLEMENT_CLASS(UQxConsoleWnd)

#define CONSOLE_SLOT(Ret, Name, Params, Args) \
    Ret UQxConsoleWnd::Name Params { return SlotDefault<Ret>(); }
#define CONSOLE_BASE(Ret, Name, Params, Args) \
    Ret UQxConsoleWnd::Name Params { return BaseCalls.Record<Ret>(TEXT(#Name), std::forward_as_tuple Args); }
#include "ConsoleSlots.def"
#undef CONSOLE_SLOT
#undef CONSOLE_BASE

void UQxConsoleWnd::SetState(INT state) {
    BaseCalls.Record<void>(TEXT("SetState"), std::forward_as_tuple(state));
    m_State = state;
}
