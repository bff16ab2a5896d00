// A saving archive into a file (made by FFileManager::CreateFileWriter).
//
// A writer that replaces a file writes into a temporary file beside it and renames it over the
// target only when Close finds every write succeeded, so a failed write never destroys the good
// file. A writer that appends, or that writes unbuffered (a log that must keep each line even if
// the process dies), writes to the target itself.
#pragma once

#include "FArchive.h"

#include <cstdio>
#include <string>
#include <thread>

class CORE_API FArchiveFileWriter : public FArchive {
public:
    // file writes to writePath; when finalPath is not empty, Close renames writePath to it.
    FArchiveFileWriter(std::FILE* file, const FString& name, const std::string& writePath, const std::string& finalPath,
                       UBOOL unbuffered);
    ~FArchiveFileWriter() override;

    void Serialize(void* data, INT length) override;
    INT Tell() override { return m_pos; }
    void Seek(INT pos) override;
    INT TotalSize() override { return m_size; }
    void Flush() override;
    // Answers true when the file is complete in its place.
    UBOOL Close() override;
    // For a writer that replaces a file: starts taking the written bytes to the disk (the flush
    // and the sync that Close would do) on a worker thread, so that the caller can do other work
    // while the disk is busy. Nothing may be written after it; Close waits for the worker and
    // then reports and finishes exactly as it would have.
    void BeginClose();
    FString GetArchiveName() const override { return m_name; }

private:
    std::FILE* m_file;
    FString m_name;
    std::string m_writePath;
    std::string m_finalPath;
    UBOOL m_unbuffered;
    INT m_pos = 0;
    INT m_size = 0;
    UBOOL m_closed = 0;
    UBOOL m_closeResult = 0;
    // The worker of BeginClose, and what it found: the step that failed (0 none, 1 the flush,
    // 2 the sync) and the system's error number. It only makes system calls: the reports stay
    // on the thread that closes.
    std::thread m_syncWorker;
    int m_syncFailedStep = 0;
    int m_syncErrno = 0;
    UBOOL m_syncStarted = 0;
    // Flushes and, when the file replaces another, syncs it; answers the step that failed.
    int FlushAndSync(int& number);
};
