// The host and port of a messenger server: the dispatch server by default, or what a server
// hands out for the next connection.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

struct KWINDOW_API MsnServerAddress {
    enum : INT { DefaultPort = 1863 };

    FString Host;
    INT Port;

    // The dispatch server (its host a setting) on port 1863.
    MsnServerAddress();
    MsnServerAddress(const FString& host, INT port) : Host(host), Port(port) {}

    // Key "DispatchServer" of section "Messenger" of the engine's main configuration file, or
    // "dispatch.messenger.example" when it is not set.
    static FString GetDefaultHost();
};
