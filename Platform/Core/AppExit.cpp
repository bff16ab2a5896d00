/*
 * Keeps the force flag of each exit request in one list that is created on first use and never
 * deleted.
 */
#include "AppExit.h"

namespace {
TArray<UBOOL>& Requests() {
    static TArray<UBOOL>* requests = new TArray<UBOOL>();
    return *requests;
}
}  // namespace

void appRequestExit(UBOOL force) { Requests().AddItem(force ? 1 : 0); }

UBOOL appIsRequestingExit() { return Requests().Num() > 0; }

const TArray<UBOOL>& appExitRequests() { return Requests(); }

void appResetExitRequests() { Requests().Empty(); }
