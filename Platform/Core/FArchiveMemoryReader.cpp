#include "FArchiveMemoryReader.h"

#include <cstring>

FArchiveMemoryReader::FArchiveMemoryReader(const void* data, INT size, const FString& name)
    : FArchive(1), m_data((const BYTE*)data), m_size(data ? Max(size, 0) : 0), m_name(name) {}

void FArchiveMemoryReader::Serialize(void* data, INT length) {
    if (length <= 0) return;
    if (!IsError() && length > m_size - m_pos)
        SetError(FString::Printf(u"a read of %d bytes at offset %d passes the end (%d bytes)", length, m_pos, m_size));
    if (IsError()) {
        std::memset(data, 0, (size_t)length);
        m_pos = m_size;
        return;
    }
    std::memcpy(data, m_data + m_pos, (size_t)length);
    m_pos += length;
}

void FArchiveMemoryReader::Seek(INT pos) {
    if (pos < 0 || pos > m_size) {
        SetError(FString::Printf(u"seek to %d outside %d bytes", pos, m_size));
        return;
    }
    m_pos = pos;
}
