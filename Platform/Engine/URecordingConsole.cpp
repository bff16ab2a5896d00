/*
 * Expands the shared slot list into one method body per entry. Plain slots return what the
 * recorder answers, while base slots are recorded first and then run UQxConsoleWnd's own version.
 */
#include "URecordingConsole.h"

IMPLEMENT_CLASS(URecordingConsole)

#define CONSOLE_SLOT(Ret, Name, Params, Args) \
    Ret URecordingConsole::Name Params { return Recorder.Record<Ret>(TEXT(#Name), std::forward_as_tuple Args); }
#define CONSOLE_BASE(Ret, Name, Params, Args)                                  \
    Ret URecordingConsole::Name Params {                                       \
        Recorder.Record<void>(TEXT(#Name), std::forward_as_tuple Args);        \
        return UQxConsoleWnd::Name Args;                                       \
    }
#include "ConsoleSlots.def"
#undef CONSOLE_SLOT
#undef CONSOLE_BASE
