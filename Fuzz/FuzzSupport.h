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

// What an input leaves among the objects, in one pass over them (a world holds thousands):
// - the script handles of the windows it destroyed (handles true): a script may keep a handle, so
//   a window leaves it alive without its window; no script keeps one here, so they go;
// - object names (names true): each object made gets a new unique name ("Class_N", N counting
//   up), and names are never freed, so an input that makes and deletes objects would keep a few
//   names every time, and libFuzzer runs its whole-heap leak check after every input that keeps
//   memory. Counting the names from 0 again lets the next input reuse the names already made (the
//   names of objects still alive are skipped).
inline void FuzzForgetInputObjects(bool handles, bool names) {
    UClass* const handleClass = UWindowHandle::StaticClass();
    UClass* const classClass = UClass::StaticClass();
    for (INT i = 0; i < UObject::GetObjectArrayNum(); ++i) {
        UObject* object = UObject::GetObjectAt(i);
        if (!object) continue;
        if (names && object->IsA(classClass)) {
            static_cast<UClass*>(object)->NextUniqueIndex = 0;
        } else if (handles && object->IsA(handleClass) && !static_cast<UWindowHandle*>(object)->GetTargetWnd()) {
            object->RemoveFromRoot();
            delete object;
        }
    }
}
inline void FuzzReuseObjectNames() { FuzzForgetInputObjects(false, true); }
inline void FuzzDeleteDetachedHandles() { FuzzForgetInputObjects(true, false); }
