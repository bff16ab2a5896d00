// A loading archive over a byte buffer that the caller keeps alive for the archive's life. Its
// bytes are the base class's read window, so fields are read without a call each.
#pragma once

#include "FArchive.h"

class CORE_API FArchiveMemoryReader : public FArchive {
public:
    FArchiveMemoryReader(const void* data, INT size, const FString& name = FString(u"memory"));
    explicit FArchiveMemoryReader(const TArray<BYTE>& bytes, const FString& name = FString(u"memory"))
        : FArchiveMemoryReader(bytes.GetData(), bytes.Num(), name) {}

    void Serialize(void* data, INT length) override;
    INT Tell() override { return (INT)(m_ReadCursor - m_data); }
    void Seek(INT pos) override;
    INT TotalSize() override { return m_size; }
    FString GetArchiveName() const override { return m_name; }

private:
    const BYTE* m_data;
    INT m_size;
    FString m_name;
};
