// The passport web login of the notification session: the account and password, the look-up
// of the login server at the passport nexus, and the login that trades the account, the
// password and the server's challenge for a ticket. Both requests are synchronous HTTPS GETs.
//
// Settings (section "Messenger" of the engine's main configuration file):
//   PassportNexus     the nexus host ("nexus.messenger.example"); the path is /rdr/pprdr.asp
//   PassportService   the service's web address named in the login ("http://messenger.example")
//   PassportHosts     the domains whose hosts may receive the account (comma-separated;
//                     "messenger.example"); a host is allowed when it is one of them or ends
//                     in "." and one of them
//   PassportRedirects how many redirects one request follows (5)
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API PassportCredentials {
public:
    enum : INT { MaxAccountChars = 127, MaxEscapedPasswordChars = 259, MaxHeaderChars = 8191, HeaderBufferBytes = 8192 };

    PassportCredentials(const FString& account, const FString& password) : m_Account(account), m_Password(password) {}

    // The login server's address ("https://" and the nexus's DALogin field), or false.
    bool GetLoginAddress(const FString& address, FString& loginAddress) const;
    // The ticket of the login server, or false (a refused password among other failures).
    bool Login(const FString& address, const FString& challenge, FString& ticket) const;

    // "https://<nexus host>/rdr/pprdr.asp".
    static FString GetNexusAddress();
    // Whether an address is https and names a host that the settings allow.
    static bool IsAllowedAddress(const FString& address);
    // Whether an account can be sent: not empty, at most MaxAccountChars, without comma, CR
    // or LF (which would end a header field or a protocol line).
    static bool IsUsableAccount(const FString& account);
    // The nexus answer's login address, from its raw headers; false without "DALogin=".
    static bool ParseLoginAddress(const FString& headers, FString& loginAddress);
    // The ticket from the login answer's raw headers; false without "from-PP".
    static bool ParseTicket(const FString& headers, FString& ticket);
    // The authorization header of a login (no line end), or false when a part is too long.
    bool BuildAuthorization(const FString& challenge, FString& header) const;

    const FString& GetAccount() const { return m_Account; }

private:
    // One GET with the extra header (may be empty); the raw headers of a 200 or other final
    // answer, or the Location of a 302 in location. False when no answer came.
    static bool Fetch(const FString& address, const FString& header, INT& status, FString& headers, FString& location);

    FString m_Account;
    FString m_Password;
};
