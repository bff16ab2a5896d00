// A console that keeps every call of every slot, in order, with its arguments decoded at the
// moment of the call. The engine base's own operations are recorded here as well and then run
// as the base does. A slot with an integer result answers what Recorder.SetAnswer gave for its
// name (0 otherwise); other results are neutral.
#pragma once

#include "UQxConsoleWnd.h"

class ENGINE_API URecordingConsole : public UQxConsoleWnd {
    DECLARE_CLASS(URecordingConsole, UQxConsoleWnd, 0, Engine)
public:
#define CONSOLE_SLOT(Ret, Name, Params, Args) Ret Name Params override;
#define CONSOLE_BASE(Ret, Name, Params, Args) Ret Name Params override;
#include "ConsoleSlots.def"
#undef CONSOLE_SLOT
#undef CONSOLE_BASE

    FCallRecorder Recorder;
};
