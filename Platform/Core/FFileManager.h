// The engine's file manager over the game folder.
//
// The module names files with Windows paths relative to the game's System folder
// ("..\Interface\Classes", "..\iwo\", "Option.ini"). Each path is mapped onto the game folder:
// backslashes become slashes, "." and ".." are applied, and each component is matched without
// regard to case against what exists ("..\QxText\A.htm" finds "qxtext/a.htm"); components that do
// not exist yet keep the caller's spelling. A path that climbs out of the game folder, or an
// absolute path outside it, is refused with a warning line.
#pragma once

#include "FArchive.h"
#include "OutputDevice.h"

#include <sys/stat.h>

#include <string>
#include <vector>

enum EFileRead {
    FILEREAD_NoFail = 0x01,  // a file that cannot be opened is a fatal error
};

enum EFileWrite {
    FILEWRITE_NoFail = 0x01,            // a file that cannot be created is a fatal error
    FILEWRITE_NoReplaceExisting = 0x02, // fail when the file exists
    FILEWRITE_EvenIfReadOnly = 0x04,    // replace a read-only file too
    FILEWRITE_Unbuffered = 0x08,        // every write reaches the file at once
    FILEWRITE_Append = 0x10,            // write after the existing content
    FILEWRITE_AllowRead = 0x20,         // others may read while it is written
    // A scratch file that nothing reads while it is written: a plain file of its own (not a
    // link) is overwritten where it stands and keeps its disk space; Close cuts it to what was
    // written and syncs it. A missing file, or one that cannot be overwritten so, is written as a
    // replacing writer writes. A failed write deletes it. The folder is synced (while the caller
    // goes on) before the file's first change, so that a swap of names that put it there
    // (FFileManager::SwapIntoPlace) is on the disk before it is overwritten.
    FILEWRITE_Reuse = 0x40,
};

class CORE_API FFileManager {
public:
    FFileManager();

    // The game folder (a real directory); the working directory becomes its "System" folder.
    UBOOL SetRoot(const FString& gameDir);
    FString GetRoot() const;

    // Maps a module path to the real path (for C-runtime readers). False, with a warning line,
    // when the path is refused.
    UBOOL GetRealPath(const TCHAR* path, std::string& realPath);
    UBOOL GetRealPath(const TCHAR* path, FString& realPath);

    // A reader over the file, or null (reported to error) when it cannot be opened.
    FArchive* CreateFileReader(const TCHAR* filename, DWORD readFlags = 0, FOutputDevice* error = GNull);
    // A writer for the file (EFileWrite flags), or null (reported to error). The parent folder
    // must exist.
    FArchive* CreateFileWriter(const TCHAR* filename, DWORD writeFlags = 0, FOutputDevice* error = GNull);
    // Moves (renames) a file onto dest; an existing dest is replaced only with replace, a
    // read-only one only with evenReadOnly too.
    UBOOL Move(const TCHAR* dest, const TCHAR* src, UBOOL replace = 1, UBOOL evenReadOnly = 0);
    // Puts src, a file written and synced, in dest's place in one step, and a plain file that
    // was at dest in src's place (the two trade places), so that writing src again with
    // FILEWRITE_Reuse reuses the old file's disk space instead of freeing it and taking new (that
    // writer syncs the folder before it changes the file, so the swap is on the disk first).
    // Where they cannot trade places (nothing or no plain file at dest, or a file system that
    // cannot), src is moved over dest as Move does. A read-only dest is replaced only with
    // evenReadOnly.
    UBOOL SwapIntoPlace(const TCHAR* dest, const TCHAR* src, UBOOL evenReadOnly = 0);
    // The system's reason for the last open or move that failed ("Permission denied").
    const FString& GetLastError() const { return m_lastError; }
    // A reader over bytes that the caller keeps alive.
    FArchive* CreateBufferReader(const void* data, INT size);

    // Size in bytes, or -1 when the file is missing (or is a folder).
    INT FileSize(const TCHAR* filename);
    // Last modification time in nanoseconds since 1970, or 0 when the file is missing.
    SQWORD GetFileTime(const TCHAR* filename);
    // Deletes a file. A read-only file is deleted only with evenReadOnly. A missing file counts as
    // deleted unless requireExists.
    UBOOL Delete(const TCHAR* filename, UBOOL requireExists = 0, UBOOL evenReadOnly = 0);
    // Makes a folder; with tree, every missing folder of the path. An existing folder succeeds.
    UBOOL MakeDirectory(const TCHAR* path, UBOOL tree = 0);
    // Deletes an empty folder; with tree, the folder and everything in it.
    UBOOL DeleteDirectory(const TCHAR* path, UBOOL requireExists = 0, UBOOL tree = 0);
    // The names (without folder) of the entries matching the last component of wildcard ('*' and
    // '?', without regard to case; "*.*" matches every name), files and/or folders, sorted by name
    // without regard to case. A link to a folder is left out with a warning line. result is
    // replaced.
    void FindFiles(TArray<FString>& result, const TCHAR* wildcard, UBOOL files, UBOOL directories);

    // The real path of the working directory (<game>/System at start).
    FString GetCurrentDirectory();
    // Changes the working directory to an existing folder inside the game folder.
    UBOOL SetDefaultDirectory(const TCHAR* path);

    // Back to the folder the process started in: root = its parent, working directory = it.
    void Reset();

private:
    UBOOL Resolve(const TCHAR* path, std::string& real, UBOOL quiet = 0);
    // The checks of a move of src onto dest: both paths resolved, src there, and dest (whose
    // status it gives) replaceable as asked. False with the reason in m_lastError.
    UBOOL CheckMove(const TCHAR* dest, const TCHAR* src, UBOOL replace, UBOOL evenReadOnly, std::string& from, std::string& to,
                    struct stat& destStat, bool& destExists);

    std::string m_root;              // canonical real path of the game folder
    std::vector<std::string> m_work; // the working directory, as components below the root
    FString m_lastError;
};

CORE_API extern FFileManager* GFileManager;

// Resets the file manager and drops every cached ini file without writing it (tests).
CORE_API void appResetFileSystem();
