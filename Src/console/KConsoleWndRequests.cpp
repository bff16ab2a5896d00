// The request operations that only forward: one body, expanded for every forwarding line of
// KConsoleWndRequests.def. The operations with rules of their own live in the area files
// (KConsoleWndRequests<Area>.cpp).
#include "KConsoleWnd.h"

#include "NetworkInterface.h"

#define REQUEST_FORWARD(Name, Params, Args)       \
    INT KConsoleWnd::Name Params {                \
        NetworkInterface* network = GetNetwork(); \
        return network ? network->Name Args : 0;  \
    }
#define REQUEST_FORWARD_SLOT(Name, Params, Args)                          \
    void KConsoleWnd::Name Params {                                       \
        if (NetworkInterface* network = GetNetwork()) network->Name Args; \
    }
#define REQUEST_OWN(Ret, Name, Params)
#define REQUEST_OWN_SLOT(Ret, Name, Params)
#include "KConsoleWndRequests.def"
#undef REQUEST_FORWARD
#undef REQUEST_FORWARD_SLOT
#undef REQUEST_OWN
#undef REQUEST_OWN_SLOT
