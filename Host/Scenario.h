// A host scenario: the steps that the host plays against the console, one line each.
//
// Text format (UTF-8, one step per line; blank lines and lines starting with '#' are skipped;
// words are separated by blanks; a text value is written in double quotes, with \" and \\ as
// its only escapes):
//   frames N                  run N frames (Tick, then ConsolePostRender), N from 1 to 100000
//   frametime SECONDS         frame time of the following frames (start: 0.033), above 0, at most 10
//   key down|up|press KEY     a key message (press: down then up); KEY is a key name (Enter,
//                             Escape, Tab, Space, Back, Left, Up, Right, Down, Shift, Control,
//                             Alt, F1-F12, A-Z, 0-9) or a virtual-key number (decimal or 0x..)
//   char "TEXT"               one character message per character of the text
//   mouse move X Y            the cursor moves to (X, Y)
//   mouse down|up|click|doubleclick left|right X Y
//                             a button at (X, Y) (click: down then up; doubleclick: down, up,
//                             the double-click message, up, as the system sends them)
//   mouse wheel DELTA X Y     the wheel turned by DELTA at (X, Y)
//   packet NAME VALUE...      the console's packet operation NAME with its values: whole numbers,
//                             numbers with a point, or quoted texts; a parameter stack takes
//                             every value that is left
//   command "TEXT"            a console command (ExecutionConsole)
//   state NAME                the UI state NAME (SetUIState)
//   screenshot NAME [X Y WIDTH HEIGHT]
//                             the last frame as <out>/NAME.png; NAME of letters, digits, '-' and
//                             '_' (at most 64); with a region, only that part of the screen
//   native CLASS.NAME ARG... [-> int|bool|float|string|object]
//                             the bound native NAME of the script class CLASS with the arguments
//                             (numbers, quoted texts, bare words as texts); "->" gives the type of
//                             its answer, which is then logged
//   peer start "FILE"         starts the messenger's loopback servers scripted by the messenger
//                             peer file FILE of the game folder (MessengerPeerFile.h)
//   peer wait                 delivers the messenger's socket notices until the servers and the
//                             client wait for each other with nothing left to take
//   expect window NAME shown|hidden
//   expect log "TEXT"         a log line so far holds TEXT
//   expect request OPERATION VALUE...
//                             the network interface received OPERATION (with these values)
//   on WINDOW EVENT: STEP     a reaction: when the script of WINDOW receives EVENT, STEP (a
//                             native or expect step) runs
//   on WINDOW EVENT N KEY=VALUE...: STEP
//                             the same, only for an event whose first argument is the number N
//                             and whose parameter text holds each KEY with that VALUE (both
//                             optional); in STEP's texts, {KEY} stands for the value of KEY in
//                             the event's parameter text
// An error names the source and the line: "<source>:<line>: <what is wrong>".
#pragma once

#include <string>
#include <vector>

enum class EScenarioStep { Frames, FrameTime, Key, Char, Mouse, Packet, Command, State, Debug, Screenshot, Native, Expect, Ime, Peer };

// One value of a packet step.
struct FScenarioValue {
    // Record: a list-control record (a script's FLVDataRecord) whose cells hold the texts.
    // Struct: a structure of the module made from a parameter text by the module's reader of
    // that structure (StructName, TextValue); native steps only.
    // TreeNode: a tree node (FXMLTreeNodeInfo) named by the text, with the x offset IntValue;
    // TreeText: a tree node's text item (FXMLTreeNodeItemInfo) showing the text on one line.
    // DrawText: a draw item (FDrawItemInfo) of kind 1 starting a line with the text unwrapped;
    // DrawTexture: a draw item of kind 2 starting a line with the texture TextValue, Width x Height.
    // Handle: the script handle of the window that the text names (native steps only).
    enum EKind { Int, Float, Text, Record, Struct, TreeNode, TreeText, DrawText, DrawTexture, Handle } Kind = Int;
    long long IntValue = 0;
    double FloatValue = 0;
    std::string TextValue;  // UTF-8
    std::vector<std::string> Cells;  // UTF-8, a record's cell texts
    std::string StructName;
    int Width = 0, Height = 0;  // a draw texture's size
    bool operator==(const FScenarioValue& o) const {
        return Kind == o.Kind && IntValue == o.IntValue && FloatValue == o.FloatValue && TextValue == o.TextValue &&
               Cells == o.Cells && StructName == o.StructName && Width == o.Width && Height == o.Height;
    }
};

struct FScenarioStep {
    EScenarioStep Kind = EScenarioStep::Frames;
    int Line = 0;
    int Count = 0;          // frames; debug: the display mode (0 off, 1 every window, 2 the focused one)
    double Seconds = 0;     // frametime
    std::string Action;     // key: down, up, press; mouse: move, down, up, click, doubleclick, wheel;
                            // debug: names, boxes;
                            // ime: compose, result, cancel; peer: start, wait;
                            // expect: window, log, request; native: the answer's type (empty: none)
    std::string Button;     // mouse: left, right
    int Key = 0;            // virtual-key code
    int X = 0, Y = 0;       // mouse position; screenshot: the region's top-left corner
    int Width = 0, Height = 0;  // screenshot: the region's size (0: the whole screen)
    int Delta = 0;          // wheel delta
    std::string Name;       // packet operation, UI state, screenshot name, native "Class.Name",
                            // expected window or request operation
    std::string Text;       // char, command, ime and expected log text (UTF-8); peer start: the file
    bool Shown = false;     // expect window: shown (else hidden)
    bool At = false;        // expect window NAME at X Y: the place (X, Y) is expected instead
    std::vector<FScenarioValue> Values;  // packet, native and expected request values
    std::string Source;     // the line as written, without its blanks at the ends
};

// What a window's script received: the event's first argument when it is a number, and its
// parameter text (its first text argument, UTF-8).
struct FScenarioEvent {
    bool HasNumber = false;
    long long Number = 0;
    std::string Text;
    // The value of the key in the text as the scripts read it: after "KEY=" at the start or after
    // a blank, up to the next blank, or between the two 0x7F characters that wrap a text value;
    // false when the text does not hold the key.
    bool Value(const std::string& key, std::string& out) const;
};

// "on WINDOW EVENT [N] [KEY=VALUE...]: STEP": the step runs when the script of the window receives
// the event (with that first argument and those values in its parameter text).
struct FScenarioReaction {
    std::string Window, Event;  // compared without regard to case
    bool HasNumber = false;
    long long Number = 0;
    std::vector<std::pair<std::string, std::string>> Conditions;  // KEY, VALUE
    FScenarioStep Step;

    // Whether the event meets the reaction's number and conditions (the window and the event's
    // name are the caller's to compare).
    bool Matches(const FScenarioEvent& event) const;
    // The step with every {KEY} of its texts (quoted texts and structure texts) replaced by the
    // key's value in the event's parameter text; false and error when a key is not in it.
    bool StepFor(const FScenarioEvent& event, FScenarioStep& out, std::string& error) const;
};

class FScenario {
public:
    std::vector<FScenarioStep> Steps;
    std::vector<FScenarioReaction> Reactions;
    std::string Source;  // the file (or source name) the scenario was read from

    // Parses a scenario text. On failure answers false, error is "<source>:<line>: ..." and the
    // steps are left empty.
    static bool Parse(const std::string& text, const std::string& source, FScenario& out, std::string& error);
    // Reads and parses a file; a file that cannot be read is an error naming it.
    static bool LoadFile(const std::string& path, FScenario& out, std::string& error);
    // The virtual-key code of a key name (case-insensitive), or -1.
    static int KeyCode(const std::string& name);
};
