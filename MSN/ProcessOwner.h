// The messenger client as its sessions see it: what they read of it and what they report to
// it. The client facade (Msn) implements it; a session holds a pointer to its owner and never
// frees it. A session that needs more of its client adds the operation here, named as the
// client's own, and the client implements it.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API ProcessOwner {
public:
    virtual ~ProcessOwner() = default;

    // A numeric error line of a server (its three-digit code) or a failure of the client's
    // own ("930" for a connect that could not start, "911" for a refused sign-in).
    virtual void NotifyError(const FString& code) = 0;
};
