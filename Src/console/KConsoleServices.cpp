// The console's answers to the services of KConsoleServices.def: each row is KConsoleWnd's
// operation of the same name, on the console object the services belong to.
#include "KConsoleServices.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"

KConsoleServices* KConsoleServices::Get() { return KModule().Console; }

KtConsole* KConsoleServices::GetRoot() {
    KConsoleServices* console = Get();
    return console ? console->GetConsoleWnd() : nullptr;
}

#define CONSOLE_SERVICE(Ret, Name, Params, Args, Qual) \
    Ret KConsoleServices::Name Params Qual { return static_cast<Qual KConsoleWnd*>(this)->Name Args; }
#define CONSOLE_SERVICE_STATIC(Ret, Name, Params, Args) \
    Ret KConsoleServices::Name Params { return KConsoleWnd::Name Args; }
#include "KConsoleServices.def"
#undef CONSOLE_SERVICE
#undef CONSOLE_SERVICE_STATIC
