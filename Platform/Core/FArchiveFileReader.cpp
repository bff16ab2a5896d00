#include "FArchiveFileReader.h"

#include <cstring>

FArchiveFileReader::FArchiveFileReader(std::FILE* file, const FString& name, INT size)
    : FArchive(1), m_file(file), m_name(name), m_size(size) {}

FArchiveFileReader::~FArchiveFileReader() { Close(); }

void FArchiveFileReader::Serialize(void* data, INT length) {
    if (length <= 0) return;
    if (!IsError() && length > m_size - m_pos)
        SetError(FString::Printf(u"a read of %d bytes at offset %d passes the end (%d bytes)", length, m_pos, m_size));
    if (!IsError() && m_file) {
        size_t got = std::fread(data, 1, (size_t)length, m_file);
        if (got == (size_t)length) {
            m_pos += length;
            return;
        }
        SetError(FString::Printf(u"the file could not be read at offset %d", m_pos));
    }
    std::memset(data, 0, (size_t)length);
}

void FArchiveFileReader::Seek(INT pos) {
    if (pos < 0 || pos > m_size || !m_file || std::fseek(m_file, pos, SEEK_SET) != 0) {
        SetError(FString::Printf(u"seek to %d outside %d bytes", pos, m_size));
        return;
    }
    m_pos = pos;
}

UBOOL FArchiveFileReader::Close() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    return !IsError();
}
