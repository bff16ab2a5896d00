// Shared by the fuzz targets: the log devices are detached once, so that the lines that corrupt
// input rightly produces do not slow the run; a temporary game folder; writing an input to a file.
#pragma once

#include "Core.h"
#include "FFileManager.h"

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
