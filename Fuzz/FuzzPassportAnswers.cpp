// Feeds arbitrary bytes, read as the web login's answer headers are, to the readers of the
// nexus's login address and of the login's ticket, and checks each address they give against
// the allowed hosts.
#include "CodePage.h"
#include "FuzzSupport.h"
#include "PassportCredentials.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const FString headers = appFromMultiByte(CP_UTF8_PAGE, reinterpret_cast<const char*>(data), (INT)size);
    FString address;
    if (PassportCredentials::ParseLoginAddress(headers, address)) {
        if (address.InStr(u"https://") != 0) __builtin_trap();
        if (address.Len() > headers.Len() + 8) __builtin_trap();
        (void)PassportCredentials::IsAllowedAddress(address);
    }
    FString ticket;
    if (PassportCredentials::ParseTicket(headers, ticket)) {
        if (ticket.Len() > headers.Len()) __builtin_trap();
        if (ticket.InStr(u"'") >= 0) __builtin_trap();
    }
    (void)PassportCredentials::IsAllowedAddress(headers);
    (void)PassportCredentials::IsUsableAccount(headers);
    PassportCredentials credentials(headers, headers);
    FString header;
    if (credentials.BuildAuthorization(headers, header) && header.Len() > PassportCredentials::MaxHeaderChars)
        __builtin_trap();
    return 0;
}
