// The engine's configuration cache: ini files read once through the file manager's path
// mapping ("Option.ini" is <game>/System/Option.ini, ".\Qx.ini" the same folder), kept in memory,
// changed by the setters and written back by Flush.
//
// A getter answers whether the key was found and leaves the value untouched when not. The file
// name may be null for the main configuration file (SetDefaultFile). Sections and keys are looked
// up without regard to case; new ones are written as the caller spelled them. Booleans are
// written "True"/"False" and read as true from "True", "Yes", "On" or "1"; integers "%d"; floats
// "%f".
#pragma once

#include "FString.h"
#include "TArray.h"

#include <memory>

class FConfigFile;

class CORE_API FConfigCache {
public:
    FConfigCache();
    ~FConfigCache();

    UBOOL GetBool(const TCHAR* section, const TCHAR* key, UBOOL& value, const TCHAR* filename = nullptr);
    UBOOL GetInt(const TCHAR* section, const TCHAR* key, INT& value, const TCHAR* filename = nullptr);
    UBOOL GetFloat(const TCHAR* section, const TCHAR* key, FLOAT& value, const TCHAR* filename = nullptr);
    UBOOL GetString(const TCHAR* section, const TCHAR* key, FString& value, const TCHAR* filename = nullptr);
    // Copies at most size - 1 characters and always terminates (size > 0).
    UBOOL GetString(const TCHAR* section, const TCHAR* key, TCHAR* value, INT size, const TCHAR* filename = nullptr);
    // Every value of the key in the section, in file order, appended to values; answers whether
    // the section exists.
    UBOOL GetValues(const TCHAR* section, const TCHAR* key, TArray<FString>& values, const TCHAR* filename = nullptr);
    // Every entry of the section in file order (keys and values replaced); answers whether the
    // section exists.
    UBOOL GetSection(const TCHAR* section, TArray<FString>& keys, TArray<FString>& values, const TCHAR* filename = nullptr);
    UBOOL HasSection(const TCHAR* section, const TCHAR* filename = nullptr);

    // A section or key that is empty or holds a line break, a key with "=", a section with "]",
    // or a value with a line break would change the file's lines: such a set is refused with a
    // warning line.
    void SetBool(const TCHAR* section, const TCHAR* key, UBOOL value, const TCHAR* filename = nullptr);
    void SetInt(const TCHAR* section, const TCHAR* key, INT value, const TCHAR* filename = nullptr);
    void SetFloat(const TCHAR* section, const TCHAR* key, FLOAT value, const TCHAR* filename = nullptr);
    void SetString(const TCHAR* section, const TCHAR* key, const TCHAR* value, const TCHAR* filename = nullptr);

    // Writes every changed file (or only the named one). With read, the written files are dropped
    // from the cache so that the next access reads them again. A file that cannot be written is
    // logged, stays changed in the cache, and its good copy on disk is kept. Answers whether
    // every write succeeded.
    UBOOL Flush(UBOOL read, const TCHAR* filename = nullptr);

    // The file used when a call gives no file name ("System.ini" at start).
    void SetDefaultFile(const FString& name) { m_defaultFile = name; }
    const FString& GetDefaultFile() const { return m_defaultFile; }
    // Drops every cached file without writing it.
    void Reset();

private:
    struct FEntry;
    // The cached file (read on first use); null when the name is refused.
    FEntry* Find(const TCHAR* filename);
    FConfigFile* Read(const TCHAR* filename);
    FConfigFile* ForWrite(const TCHAR* section, const TCHAR* key, const FString& value, const TCHAR* filename);
    UBOOL WriteEntry(FEntry& entry);

    FString m_defaultFile;
    TArray<std::shared_ptr<FEntry>> m_files;
};

CORE_API extern FConfigCache* GConfig;
