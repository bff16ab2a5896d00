// Requests about items that do more than forward their arguments.
#include "KConsoleWnd.h"

#include "NetworkInterface.h"

// The PK state of the moment goes with the item: a forced use (Ctrl held or the PK flag set).
INT KConsoleWnd::RequestUseItem(INT ServerID) {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    QxParamStack stack;
    stack.PushBack(ServerID);
    stack.PushBack(IsPKMode());
    return network->RequestUseItem(stack);
}
