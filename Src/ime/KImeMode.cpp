/*
 * Forwards both questions to the console; a missing console or viewport gives the same 0 as a
 * viewport's no.
 */
#include "KImeMode.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "UViewport.h"

INT KImeMode::GetIMEMode() { return KConsoleServices::GetIMEMode(); }

INT KImeMode::QueryFirstViewport() {
    KConsoleServices* console = KConsoleServices::Get();
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    return viewport ? (viewport->WantsDefaultPositions() ? 1 : 0) : 0;
}
