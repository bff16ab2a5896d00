// The console's operations by name, for the scenario's packet steps: one entry per operation
// of the console base class (ConsoleSlots.def), each able to check a list of scenario values
// against its parameters and to call the operation with them.
//
// Values by parameter type: whole numbers for the integer types, numbers for FLOAT and DOUBLE,
// texts for TCHAR* and FString; a parameter stack takes every value that is left (numbers pushed
// as integers, texts as texts); a record passed by value or reference is a zeroed record and
// takes no value. An operation with any other pointer parameter (windows, users, out values)
// cannot be called from a scenario.
#pragma once

#include "Scenario.h"

#include <string>
#include <vector>

class UQxConsoleWnd;

class FHostConsoleOps {
public:
    // True when an operation of that name takes these values; otherwise false and error says
    // why (an unknown name, or what the operation takes).
    static bool Check(const std::string& name, const std::vector<FScenarioValue>& values, std::string& error);
    // Calls the first operation of that name that takes the values. answer is the result as text
    // ("" for an operation without one). False and error as for Check.
    static bool Call(UQxConsoleWnd* console, const std::string& name, const std::vector<FScenarioValue>& values,
                     std::string& answer, std::string& error);
    // Number of operations of the table.
    static int Count();
};
