// The host program: the engine's stand-in around the module. It loads libKWindow.so, binds its
// natives by their exported names, makes the console "ConsoleWnd" through the class registry,
// starts it on a game folder and plays a scenario (Scenario.h) against it, writing a log and
// the screenshots into the output folder.
//
//   kwindow-host [--game DIR] [--scenario FILE] [--out DIR] [--convert]
//
// Defaults: the game folder "Data/Sample", its scenario "Sample.scenario", the output folder
// "./out". Exit codes are the values of EHostExit.
#pragma once

#include <string>
#include <vector>

enum EHostExit {
    HOST_Ok = 0,
    HOST_BadCommandLine = 2,
    HOST_BadOutput = 2,  // the output folder or host.log cannot be written
    HOST_BadGameFolder = 3,
    HOST_BadScenario = 4,
    HOST_BadResource = 5,  // a glyph font or a texture of the game folder that does not load
    HOST_NoModule = 6,
    HOST_NoStart = 7,
    HOST_StepFailed = 8,
    HOST_Assertion = 10,
};

struct FHostOptions {
    std::string GameDir = "Data/Sample";
    std::string Scenario;  // empty: <game>/Sample.scenario
    std::string OutDir = "out";
    bool Convert = false;
    // The module file; empty: ../lib/libKWindow.so beside the program.
    std::string Module;

    // Reads the command line; false and error on a word it does not know or a missing value.
    bool Parse(const std::vector<std::string>& args, std::string& error);
};

// Runs the host; answers the exit code.
int RunHost(const FHostOptions& options);
