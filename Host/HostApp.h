// The host program: the engine's stand-in around the module. It loads libKWindow.so, binds its
// natives by their exported names, makes the console "ConsoleWnd" through the class registry,
// starts it on a game folder and plays a scenario (Scenario.h) against it, writing a log and
// the screenshots into the output folder.
//
//   kwindow-host [--game DIR] [--scenario FILE] [--out DIR] [--convert | --no-convert]
//
// Defaults: the game folder "Data/Sample", its scenario "Sample.scenario", the output folder
// "./out". Exit codes are the values of EHostExit (HostUsage lists them).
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
    HOST_NoStart = 7,         // the module's console does not start: a broken module
    HOST_StepFailed = 8,
    HOST_BadDefinitions = 9,  // the definition documents do not convert into Interface.xdat
    HOST_Assertion = 10,
    HOST_NoXMLUI = 11,        // the console started but its XML UI did not
    HOST_ExpectFailed = 12,   // an expect step of the scenario did not hold
};

// The version that --version prints.
extern const char* const HostVersion;
// The usage text that --help prints.
extern const char* const HostUsage;

struct FHostOptions {
    // Empty: Data/Sample under the working folder, else the sample folder installed beside the
    // program (../share/KWindow/Sample).
    std::string GameDir;
    std::string Scenario;  // empty: <game>/Sample.scenario
    std::string OutDir = "out";
    // --convert: always convert the definition documents first; --no-convert: never (the
    // console imports whatever Interface.xdat there is); neither: convert when Interface.xdat
    // is missing or older than a definition document or the schema.
    enum EConvert { ConvertWhenStale, ConvertAlways, ConvertNever } Convert = ConvertWhenStale;
    // --strict: a finding of the definition checks (what the schema cannot see) stops the run
    // with exit code 9, as a definition that does not convert does.
    bool Strict = false;
    // --placeholders: a texture that the module's fallback replaced (no file has it) is drawn as
    // a visible placeholder instead of the black texture.
    bool Placeholders = false;
    // --init DIR: writes the least game folder that runs into DIR and exits.
    std::string InitDir;
    bool Help = false;     // --help, -h
    bool Version = false;  // --version
    // The module file; empty: ../lib/libKWindow.so beside the program.
    std::string Module;

    // Reads the command line ("--opt value" or "--opt=value"); false and error on a word it does
    // not know, a missing value, or both --convert and --no-convert.
    bool Parse(const std::vector<std::string>& args, std::string& error);
};

// The sample game folder that the package installs beside the program (../share/KWindow/Sample).
std::string InstalledSampleDir();

// Runs the host; answers the exit code.
int RunHost(const FHostOptions& options);
