// A saving archive into a file (made by FFileManager::CreateFileWriter).
//
// A writer that replaces a file writes into a temporary file beside it and renames it over the
// target only when Close finds every write succeeded, so a failed write never destroys the good
// file. A writer that appends, or that writes unbuffered (a log that must keep each line even if
// the process dies), writes to the target itself. A writer in place (FILEWRITE_Reuse) writes over
// the target from its start; Close cuts it to the bytes written and syncs it, and a failure
// deletes it.
#pragma once

#include "FArchive.h"
#include "FFileSync.h"

#include <cstdio>
#include <string>

class CORE_API FArchiveFileWriter : public FArchive {
public:
    // file writes to writePath; when finalPath is not empty, Close renames writePath to it.
    // A writer in place given folderFd (its folder, open, which it then owns) starts syncing the
    // folder at once and changes nothing in the file before that sync is done: a swap of names
    // that put the file there (FFileManager::SwapIntoPlace) is then on the disk first, so the
    // file is no longer another name's after a power loss when it is overwritten.
    FArchiveFileWriter(std::FILE* file, const FString& name, const std::string& writePath, const std::string& finalPath,
                       UBOOL unbuffered, UBOOL inPlace = 0, int folderFd = -1);
    ~FArchiveFileWriter() override;

    void Serialize(void* data, INT length) override;
    INT Tell() override { return m_pos; }
    void Seek(INT pos) override;
    INT TotalSize() override { return m_size; }
    void Flush() override;
    // Answers true when the file is complete in its place.
    UBOOL Close() override;
    // For a writer that replaces a file or writes in place: flushes what is written (and cuts a
    // file written in place to it) and starts the sync to the disk now (FFileSync), so that the
    // caller can do other work while the disk is busy and Close has less left to wait for.
    // Nothing may be written after it; Close then waits for the sync, reports and finishes
    // exactly as it would have.
    void BeginClose();
    FString GetArchiveName() const override { return m_name; }

private:
    // Whether Close syncs the file before answering: a file that replaces another, or a file
    // written in place.
    UBOOL Syncs() const { return !m_finalPath.empty() || m_inPlace; }
    // Flushes the buffer and cuts a file written in place to the bytes written; false (with the
    // error set) when the system refuses.
    UBOOL FlushForSync();
    // Waits for a sync that was started (none started counts as done); false, with the error
    // what and the system's reason set, when it failed.
    UBOOL SyncWaited(FFileSync& sync, const TCHAR* what);
    // Waits for the folder's sync before the first change in place.
    UBOOL FolderSynced();

    std::FILE* m_file;
    FString m_name;
    std::string m_writePath;
    std::string m_finalPath;
    UBOOL m_unbuffered;
    UBOOL m_inPlace;
    INT m_pos = 0;
    INT m_size = 0;
    UBOOL m_closed = 0;
    UBOOL m_closeResult = 0;
    UBOOL m_writebackStarted = 0;
    FFileSync m_sync;
    int m_folderFd;
    FFileSync m_folderSync;
};
