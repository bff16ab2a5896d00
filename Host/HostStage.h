// The engine stand-in's picture of the lobby's stage: the scene the game renders behind the
// character selection and creation windows. Its camera stands in front of the stage, looking
// down the stage's X axis (Y runs to the right, Z up); each character's pawn is a simple figure
// (a body and a head) at its place, and a point of the stage (a name over a character) is
// projected to the screen through the same camera.
#pragma once

#include "Core.h"

class UCanvas;
class UQxConsoleWnd;

class FHostStage {
public:
    // Where the stage point (x, y, z) appears on a screen of width x height; false for a point
    // at or behind the camera.
    static bool Project(FLOAT x, FLOAT y, FLOAT z, int width, int height, int& sx, int& sy);
    // Records the stage onto the canvas before the console draws: the scene's rectangle, then the
    // figures of the lobby's characters (characters: the lobby's list) or of the creation's
    // default characters, the farther first.
    static void Draw(UCanvas& canvas, const UQxConsoleWnd& console, bool creation);
};
