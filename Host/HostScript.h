// The host's script class "Interface.HostScript": a stand-in for a compiled window script, which
// definition windows name with script="HostScript". It derives from the module's script class,
// declares every script event that native code raises, logs each event it receives with the
// owning window's name and runs the scenario's reactions for that window and event.
#pragma once

#include "HostNatives.h"
#include "Scenario.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class FHostScript {
public:
    // One event received: the owner window's name ("?" when none is found), the event, its
    // arguments as text and as the reactions read them, and the script object.
    typedef std::function<void(UObject* self, const std::string& window, const std::string& event,
                               const std::string& args, const FScenarioEvent& values)>
        FReceiver;

    // Registers the class (once per process; a later call only changes the receiver).
    static bool Register(FHostNatives& natives, FReceiver receiver, std::string& error);
    // Whether native code raises a script event of that name (compared without regard to case).
    static bool IsEvent(const std::string& name);
    // The names of every script event that native code raises.
    static std::vector<std::string> EventNames();
    // Forgets the receiver; events that arrive later are dropped.
    static void Unregister();
    // The name of the window whose script object is self ("" when none), through the module's
    // window handles and their natives.
    static std::string WindowOf(FHostNatives& natives, UObject* self);
};
