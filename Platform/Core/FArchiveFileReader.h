// A loading archive over an open file (made by FFileManager::CreateFileReader).
#pragma once

#include "FArchive.h"

#include <cstdio>

class CORE_API FArchiveFileReader : public FArchive {
public:
    // Takes the open file; size is its length in bytes.
    FArchiveFileReader(std::FILE* file, const FString& name, INT size);
    ~FArchiveFileReader() override;

    void Serialize(void* data, INT length) override;
    INT Tell() override { return m_pos; }
    void Seek(INT pos) override;
    INT TotalSize() override { return m_size; }
    UBOOL Close() override;
    FString GetArchiveName() const override { return m_name; }

private:
    std::FILE* m_file;
    FString m_name;
    INT m_size;
    INT m_pos = 0;
};
