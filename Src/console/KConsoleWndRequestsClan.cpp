// Requests about clans, alliances and castle sieges that do more than forward their arguments.
#include "KConsoleWnd.h"

#include "NetworkInterface.h"

// The three unregisters send no data (null, size 0) to their upload operation.
INT KConsoleWnd::RequestClanUnregisterCrest() {
    NetworkInterface* network = GetNetwork();
    return network ? network->UploadClanCrest(0, nullptr) : 0;
}

INT KConsoleWnd::RequestClanUnregisterEmblem() {
    NetworkInterface* network = GetNetwork();
    return network ? network->UploadClanEmblem(0, nullptr) : 0;
}

INT KConsoleWnd::RequestUnregisterAllianceCrest() {
    NetworkInterface* network = GetNetwork();
    return network ? network->UploadAllianceCrest(0, nullptr) : 0;
}
