// A saving archive that writes into a byte array owned by the caller (at the position, growing
// the array as needed).
#pragma once

#include "FArchive.h"

class CORE_API FArchiveMemoryWriter : public FArchive {
public:
    explicit FArchiveMemoryWriter(TArray<BYTE>& bytes, const FString& name = FString(u"memory"))
        : FArchive(0), m_bytes(bytes), m_name(name) {}

    void Serialize(void* data, INT length) override;
    INT Tell() override { return m_pos; }
    void Seek(INT pos) override;
    INT TotalSize() override { return m_bytes.Num(); }
    FString GetArchiveName() const override { return m_name; }

private:
    TArray<BYTE>& m_bytes;
    INT m_pos = 0;
    FString m_name;
};
