#include "KImeMode.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "UViewport.h"

INT KImeMode::GetIMEMode() { return KConsoleWnd::GetIMEMode(); }

INT KImeMode::QueryFirstViewport() {
    KConsoleWnd* console = KModule().Console;
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    return viewport ? (viewport->WantsDefaultPositions() ? 1 : 0) : 0;
}
