// The request to end the application. The engine would leave its main loop at the end of the
// frame; here the request is recorded, so that the host can stop and tests can see it.
#pragma once

#include "TArray.h"

// Asks the application to end; force is kept with the request.
CORE_API void appRequestExit(UBOOL force);
// True once an exit was requested (until the reset).
CORE_API UBOOL appIsRequestingExit();
// The force values of every request so far, in order.
CORE_API const TArray<UBOOL>& appExitRequests();
// No request again.
CORE_API void appResetExitRequests();
