// kwindow-host --init DIR: writes the least game folder that the host runs: System/Option.ini,
// the host's glyph font (System/Default.gly with Textures/Fonts/Default.png), the definition
// schema, one definition document with one window, and a scenario that shows it, checks it and
// takes a screenshot. The option file, font and schema are copied from the sample game folder
// that comes with the host.
#pragma once

#include <string>

// Writes the folder; answers the host's exit code (0, or 3 when the folder exists and is not
// empty, cannot be written, or the sample to copy from is not found) and says why in error.
int InitGameFolder(const std::string& dir, std::string& error);
