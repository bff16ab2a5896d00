// Shared by the fuzz targets: the log devices are detached once, so that the lines that corrupt
// input rightly produces do not slow the run; a temporary game folder; writing an input to a file.
#pragma once

#include "Core.h"
#include "FFileManager.h"
#include "UClass.h"
#include "UObject.h"
#include "UWindowHandle.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline void FuzzSilenceLogs() {
    static bool done = [] {
        GWarn->RemoveAll();
        GLog->RemoveAll();
        return true;
    }();
    (void)done;
}

// A game folder with "System" and "Interface", made once, that the file manager serves.
inline const std::string& FuzzGameDir() {
    static const std::string dir = [] {
        char tmpl[] = "/tmp/kwindow-fuzz-XXXXXX";
        std::string d = mkdtemp(tmpl);
        std::filesystem::create_directories(d + "/System");
        std::filesystem::create_directories(d + "/Interface");
        GFileManager->SetRoot(FString::FromUtf8(d.c_str()));
        return d;
    }();
    return dir;
}

inline void FuzzWriteFile(const std::string& path, const void* data, size_t size) {
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

// Each object made gets a new unique name ("Class_N", N counting up), and names are never
// freed: an input that makes and deletes objects would keep a few names every time, and
// libFuzzer runs its whole-heap leak check after every input that keeps memory. Counting the
// names from 0 again after an input lets the next input reuse the names already made (the names
// of objects still alive are skipped).
inline void FuzzReuseObjectNames() {
    for (TObjectIterator<UClass> it; it; ++it) it->NextUniqueIndex = 0;
}

// The script handles of the windows an input destroyed: a script may keep a handle, so a window
// leaves it alive without its window; no script keeps one here, so they go with the input.
inline void FuzzDeleteDetachedHandles() {
    for (TObjectIterator<UWindowHandle> it; it; ++it)
        if (!it->GetTargetWnd()) {
            it->RemoveFromRoot();
            delete *it;
        }
}
