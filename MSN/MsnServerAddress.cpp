#include "MsnServerAddress.h"

#include "FConfigCache.h"

MsnServerAddress::MsnServerAddress() : Host(GetDefaultHost()), Port(DefaultPort) {}

FString MsnServerAddress::GetDefaultHost()
{
    FString host;
    if (GConfig && GConfig->GetString(u"Messenger", u"DispatchServer", host) && host.Len() > 0) return host;
    return FString(u"dispatch.messenger.example");
}
