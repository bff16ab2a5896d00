// A saving archive into memory.
//
// Over a byte array of the caller's, it writes at the position, growing the array as needed; the
// array holds every byte written at every moment. With a buffer of its own (made without an
// array), the room left in the buffer is the base class's write window, so fields are written
// without a call each; GetData and Num give the bytes written.
#pragma once

#include "FArchive.h"

class CORE_API FArchiveMemoryWriter : public FArchive {
public:
    explicit FArchiveMemoryWriter(TArray<BYTE>& bytes, const FString& name = FString(u"memory"))
        : FArchive(0), m_bytes(&bytes), m_name(name) {}
    // Writes into a buffer of its own.
    explicit FArchiveMemoryWriter(const FString& name);
    ~FArchiveMemoryWriter() override;
    FArchiveMemoryWriter(const FArchiveMemoryWriter&) = delete;
    FArchiveMemoryWriter& operator=(const FArchiveMemoryWriter&) = delete;

    void Serialize(void* data, INT length) override;
    INT Tell() override { return m_bytes ? m_pos : (INT)(m_WriteCursor - m_buffer); }
    void Seek(INT pos) override;
    INT TotalSize() override { return Num(); }
    FString GetArchiveName() const override { return m_name; }

    // Makes room for size bytes in all, so that writing up to there does not grow the buffer.
    void Reserve(INT size);
    // The bytes written (the caller's array's, or the own buffer's).
    BYTE* GetData() { return m_bytes ? m_bytes->GetData() : m_buffer; }
    INT Num() const { return m_bytes ? m_bytes->Num() : Max(m_size, (INT)(m_WriteCursor - m_buffer)); }

private:
    // The own buffer grown to size bytes (false, with the error set, when there is no memory).
    UBOOL Grow(INT size);

    TArray<BYTE>* m_bytes = nullptr;
    INT m_pos = 0;
    // The own buffer: m_capacity bytes, of which the first m_size (or up to the position, when
    // that is further) are written.
    BYTE* m_buffer = nullptr;
    INT m_capacity = 0;
    INT m_size = 0;
    FString m_name;
};
