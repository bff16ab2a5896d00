#include "FArchiveFileWriter.h"

#include "OutputDevice.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// What went wrong, with the system's reason.
FString Failure(const TCHAR* what) { return FString::Printf(u"%s (%s)", what, *FString::FromUtf8(std::strerror(errno))); }
}  // namespace

FArchiveFileWriter::FArchiveFileWriter(std::FILE* file, const FString& name, const std::string& writePath,
                                       const std::string& finalPath, UBOOL unbuffered, UBOOL inPlace, int folderFd)
    : FArchive(0), m_file(file), m_name(name), m_writePath(writePath), m_finalPath(finalPath), m_unbuffered(unbuffered),
      m_inPlace(inPlace), m_folderFd(folderFd) {
    if (m_folderFd >= 0) m_folderSync.Start(m_folderFd);
    if (m_file) {
        long end = std::ftell(m_file);
        m_pos = m_size = end > 0 && end < INT_MAX ? (INT)end : 0;
    }
}

FArchiveFileWriter::~FArchiveFileWriter() {
    Close();
    m_folderSync.Wait();
    if (m_folderFd >= 0) close(m_folderFd);
}

UBOOL FArchiveFileWriter::SyncWaited(FFileSync& sync, const TCHAR* what) {
    if (!sync.IsStarted()) return 1;
    const int synced = sync.Wait();
    if (synced != 0 && !IsError()) {
        errno = synced;
        SetError(Failure(what));
    }
    return synced == 0;
}

UBOOL FArchiveFileWriter::FolderSynced() { return SyncWaited(m_folderSync, u"the folder could not be synced"); }

void FArchiveFileWriter::Serialize(void* data, INT length) {
    if (length <= 0 || IsError() || m_closed || m_writebackStarted) return;
    if (length > INT_MAX - m_pos) {
        SetError(FString::Printf(u"a write of %d bytes at offset %d passes 2 GB", length, m_pos));
        return;
    }
    if (!FolderSynced()) return;
    if (std::fwrite(data, 1, (size_t)length, m_file) != (size_t)length) {
        SetError(FString::Printf(u"a write of %d bytes at offset %d failed (%s)", length, m_pos, *FString::FromUtf8(std::strerror(errno))));
        return;
    }
    m_pos += length;
    m_size = Max(m_size, m_pos);
    if (m_unbuffered) Flush();
}

void FArchiveFileWriter::Seek(INT pos) {
    if (m_closed || m_writebackStarted || pos < 0 || pos > m_size || std::fseek(m_file, pos, SEEK_SET) != 0) {
        SetError(FString::Printf(u"seek to %d outside %d bytes", pos, m_size));
        return;
    }
    m_pos = pos;
}

void FArchiveFileWriter::Flush() {
    if (!m_closed && !m_writebackStarted && !IsError() && std::fflush(m_file) != 0) SetError(Failure(u"the file could not be written"));
}

UBOOL FArchiveFileWriter::FlushForSync() {
    if (!FolderSynced()) return 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file)) {
        SetError(Failure(u"the file could not be written"));
        return 0;
    }
    // A file written in place keeps no bytes of what it held beyond the new end.
    if (m_inPlace && ftruncate(fileno(m_file), m_size) != 0) {
        SetError(Failure(u"the file could not be written"));
        return 0;
    }
    return 1;
}

void FArchiveFileWriter::BeginClose() {
    if (m_closed || m_writebackStarted || IsError() || !Syncs()) return;
    m_writebackStarted = 1;
    if (!FlushForSync()) return;
    // The data's writing starts at once; the sync then waits for it and for the file's size.
    sync_file_range(fileno(m_file), 0, 0, SYNC_FILE_RANGE_WRITE);
    m_sync.Start(fileno(m_file));
}

UBOOL FArchiveFileWriter::Close() {
    if (m_closed) return m_closeResult;
    m_closed = 1;
    if (!IsError() && !m_sync.IsStarted()) {
        if (Syncs()) {
            if (FlushForSync()) m_sync.Start(fileno(m_file));
        } else if (std::fflush(m_file) != 0 || std::ferror(m_file)) {
            SetError(Failure(u"the file could not be written"));
        }
    }
    SyncWaited(m_sync, u"the file could not be written");
    if (std::fclose(m_file) != 0 && !IsError()) SetError(Failure(u"the file could not be closed"));
    m_file = nullptr;
    if (!m_finalPath.empty()) {
        if (!IsError() && std::rename(m_writePath.c_str(), m_finalPath.c_str()) != 0)
            SetError(Failure(u"the file could not be put in place"));
        if (IsError()) {
            std::remove(m_writePath.c_str());
            GWarn->Logf(NAME_Warning, u"Archive %s: not written; any earlier file is kept", *m_name);
        }
    } else if (m_inPlace && IsError()) {
        // What it held is partly overwritten: no file is better than a mixed one.
        std::remove(m_writePath.c_str());
        GWarn->Logf(NAME_Warning, u"Archive %s: not written; the file is deleted", *m_name);
    }
    m_closeResult = !IsError();
    return m_closeResult;
}
