#include "UQxConsoleWnd.h"

IMPLEMENT_CLASS(UQxConsoleWnd)

#define CONSOLE_SLOT(Ret, Name, Params, Args) \
    Ret UQxConsoleWnd::Name Params { return SlotDefault<Ret>(); }
#define CONSOLE_BASE(Ret, Name, Params, Args) \
    Ret UQxConsoleWnd::Name Params { return BaseCalls.Record<Ret>(TEXT(#Name), std::forward_as_tuple Args); }
#define CONSOLE_OWN(Ret, Name, Params, Args)
#include "ConsoleSlots.def"
#undef CONSOLE_SLOT
#undef CONSOLE_BASE
#undef CONSOLE_OWN

// The frame tick runs every frame for the whole session, so it is counted rather than recorded.
void UQxConsoleWnd::Tick(FLOAT DeltaTime) {
    ++TickCount;
    LastDeltaTime = DeltaTime;
}

void UQxConsoleWnd::SetState(INT state) {
    BaseCalls.Record<void>(TEXT("SetState"), std::forward_as_tuple(state));
    m_State = state;
}
