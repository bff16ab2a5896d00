#include "FArchiveMemoryWriter.h"

#include <climits>
#include <cstring>

void FArchiveMemoryWriter::Serialize(void* data, INT length) {
    if (length <= 0 || IsError()) return;
    if (length > INT_MAX - m_pos) {
        SetError(FString::Printf(u"a write of %d bytes at offset %d passes 2 GB", length, m_pos));
        return;
    }
    if (m_pos == m_bytes.Num()) {
        // Appending, the usual case: the vector grows by its own steps, with no zeros written first.
        const BYTE* bytes = static_cast<const BYTE*>(data);
        m_bytes.Std().insert(m_bytes.Std().end(), bytes, bytes + length);
    } else {
        if (m_pos + length > m_bytes.Num()) m_bytes.SetNum(m_pos + length);
        std::memcpy(m_bytes.GetData() + m_pos, data, (size_t)length);
    }
    m_pos += length;
}

void FArchiveMemoryWriter::Seek(INT pos) {
    if (pos < 0 || pos > m_bytes.Num()) {
        SetError(FString::Printf(u"seek to %d outside %d bytes", pos, m_bytes.Num()));
        return;
    }
    m_pos = pos;
}
