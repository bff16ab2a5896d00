#include "FArchiveMemoryWriter.h"

#include <climits>
#include <cstdlib>
#include <cstring>

FArchiveMemoryWriter::FArchiveMemoryWriter(const FString& name) : FArchive(0), m_name(name) {}

FArchiveMemoryWriter::~FArchiveMemoryWriter() { std::free(m_buffer); }

void FArchiveMemoryWriter::Serialize(void* data, INT length) {
    if (length <= 0 || IsError()) return;
    const INT pos = Tell();
    if (length > INT_MAX - pos) {
        SetError(FString::Printf(u"a write of %d bytes at offset %d passes 2 GB", length, pos));
        return;
    }
    if (!m_bytes) {
        // The own buffer: grown when the bytes do not fit, then the window shows the room after them.
        if (length > m_capacity - pos) {
            // Doubling, so that writing n bytes copies fewer than n; never past 2 GB, which no
            // position may pass.
            const long long wanted = Max<long long>(Max<long long>((long long)pos + length, 2LL * m_capacity), 4096);
            if (!Grow((INT)Min<long long>(wanted, INT_MAX))) return;
        }
        std::memcpy(m_buffer + pos, data, (size_t)length);
        SetWriteWindow(m_buffer + pos + length, m_buffer + m_capacity);
        return;
    }
    if (m_pos == m_bytes->Num()) {
        // Appending, the usual case: the vector grows by its own steps, with no zeros written first.
        const BYTE* bytes = static_cast<const BYTE*>(data);
        m_bytes->Std().insert(m_bytes->Std().end(), bytes, bytes + length);
    } else {
        if (m_pos + length > m_bytes->Num()) m_bytes->SetNum(m_pos + length);
        std::memcpy(m_bytes->GetData() + m_pos, data, (size_t)length);
    }
    m_pos += length;
}

void FArchiveMemoryWriter::Seek(INT pos) {
    const INT num = Num();
    if (pos < 0 || pos > num) {
        SetError(FString::Printf(u"seek to %d outside %d bytes", pos, num));
        return;
    }
    if (m_bytes) {
        m_pos = pos;
        return;
    }
    m_size = num;
    SetWriteWindow(m_buffer + pos, m_buffer + m_capacity);
}

void FArchiveMemoryWriter::Reserve(INT size) {
    if (m_bytes) m_bytes->Reserve(size);
    else if (size > m_capacity) Grow(size);
}

UBOOL FArchiveMemoryWriter::Grow(INT size) {
    const INT pos = Tell();
    BYTE* grown = static_cast<BYTE*>(std::realloc(m_buffer, (size_t)size));
    if (!grown) {
        SetError(FString::Printf(u"a buffer of %d bytes cannot be had", size));
        return 0;
    }
    m_buffer = grown;
    m_capacity = size;
    SetWriteWindow(m_buffer + pos, m_buffer + m_capacity);
    return 1;
}
