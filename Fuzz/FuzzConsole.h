// Shared by the fuzz targets that drive the console: a console object with its managers (the
// client game data store, the inventory, the quick slots), kept from garbage collection.
#pragma once

#include "KConsoleWnd.h"

inline KConsoleWnd* FuzzMakeConsoleWithManagers() {
    KConsoleWnd* console = ConstructObject<KConsoleWnd>();
    console->AddToRoot();
    console->CreateManagers();
    return console;
}
