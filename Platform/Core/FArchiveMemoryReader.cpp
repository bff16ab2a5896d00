/*
 * Copies out of a caller's buffer, with the base class's read cursor as the position. A read in
 * the error state gives zeros and closes the window.
 */
#include "FArchiveMemoryReader.h"

#include <cstring>

FArchiveMemoryReader::FArchiveMemoryReader(const void* data, INT size, const FString& name)
    : FArchive(1), m_data((const BYTE*)data), m_size(data ? Max(size, 0) : 0), m_name(name) {
    SetReadWindow(m_data, m_data + m_size);
}

void FArchiveMemoryReader::Serialize(void* data, INT length) {
    if (length <= 0) return;
    const INT pos = Tell();
    // Compared with the bytes left, since pos + length could overflow: at offset 90 of 100, a read
    // of 11 fails.
    if (!IsError() && length > m_size - pos)
        SetError(FString::Printf(u"a read of %d bytes at offset %d passes the end (%d bytes)", length, pos, m_size));
    if (IsError()) {
        std::memset(data, 0, (size_t)length);
        SetReadWindow(m_data + m_size, m_data + m_size);
        return;
    }
    std::memcpy(data, m_ReadCursor, (size_t)length);
    SetReadWindow(m_ReadCursor + length, m_data + m_size);
}

void FArchiveMemoryReader::Seek(INT pos) {
    if (pos < 0 || pos > m_size) {
        SetError(FString::Printf(u"seek to %d outside %d bytes", pos, m_size));
        return;
    }
    SetReadWindow(m_data + pos, m_data + m_size);
}
