// Look-ups of the objects the client knows: one body for every line of KConsoleWndLookups.def.
#include "KConsoleWnd.h"

#include "NetworkInterface.h"

#define CONSOLE_LOOKUP(Ret, Name, Params, Args)   \
    Ret KConsoleWnd::Name Params const {          \
        NetworkInterface* network = GetNetwork(); \
        return network ? network->Name Args : nullptr; \
    }
#include "KConsoleWndLookups.def"
#undef CONSOLE_LOOKUP

// The network interface fills the caller's record; its own answer is dropped and the record is
// answered, known pet or not.
FPetRecord* KConsoleWnd::GetPetInfo(FPetRecord* pet) const {
    if (NetworkInterface* network = GetNetwork()) network->GetPetInfo(pet);
    return pet;
}

INT KConsoleWnd::GetEmblemTexture() const {
    NetworkInterface* network = GetNetwork();
    return network ? network->GetEmblemTextureNumber() : 0;
}
