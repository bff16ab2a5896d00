/*
 * Serves typed reads and writes of ini values from parsed files held in m_files. Getters and
 * setters reach a file through Read and Find, which maps the name to a real path and parses the
 * file on first use; the typed calls are conversions around the string ones. Setters must pass
 * ForWrite's checks and change only memory, where FConfigFile marks itself Dirty. Flush hands the
 * dirty files to WriteEntry, and a Reset before that loses the changes.
 */
#include "FConfigCache.h"

#include "FConfigFile.h"
#include "FFileManager.h"
#include "OutputDevice.h"

struct FConfigCache::FEntry {
    FString RealPath;
    FString Name;
    FConfigFile File;
};

namespace {

FString Trimmed(const FString& s) { return s.Trim().TrimTrailing(); }

bool HasLineBreak(const FString& s) { return s.InStr(u"\n") != INDEX_NONE || s.InStr(u"\r") != INDEX_NONE; }

// Any other text, such as "2", is false, and GetBool still reports the key as found.
UBOOL ParseBool(const FString& v) {
    return v == u"True" || v == u"Yes" || v == u"On" || v == u"1";
}

}  // namespace

FConfigCache::FConfigCache() : m_defaultFile(u"System.ini") {}
FConfigCache::~FConfigCache() = default;

void FConfigCache::Reset() {
    m_files.Empty();
    m_defaultFile = u"System.ini";
}

// A file that does not exist yet still gets an empty entry, so that a set can create it at the
// next Flush. The pointer survives growth of m_files, which holds shared pointers, but not the
// removal of its entry by Flush or Reset.
FConfigCache::FEntry* FConfigCache::Find(const TCHAR* filename) {
    FString name = (filename && *filename) ? FString(filename) : m_defaultFile;
    FString real;
    if (!GFileManager->GetRealPath(*name, real)) return nullptr;
    // Entries are told apart by real path, so "Option.ini" and ".\Option.ini" share one and see
    // each other's changes.
    for (auto& e : m_files)
        if (e->RealPath == real) return e.get();
    auto entry = std::make_shared<FEntry>();
    entry->RealPath = real;
    entry->Name = name;
    if (FArchive* ar = GFileManager->CreateFileReader(*real)) {
        TArray<BYTE> bytes;
        bytes.SetNum(ar->TotalSize());
        ar->Serialize(bytes.GetData(), bytes.Num());
        if (ar->IsError()) {
            GWarn->Logf(NAME_Warning, u"Config %s: the file could not be read", *name);
            entry->File.MarkUnreadable(FString(u"it could not be read"));
        } else {
            entry->File.Parse(bytes.GetData(), bytes.Num(), name);
        }
        delete ar;
    }
    m_files.AddItem(entry);
    return entry.get();
}

FConfigFile* FConfigCache::Read(const TCHAR* filename) {
    FEntry* e = Find(filename);
    return e ? &e->File : nullptr;
}

UBOOL FConfigCache::GetString(const TCHAR* section, const TCHAR* key, FString& value, const TCHAR* filename) {
    FConfigFile* f = Read(filename);
    const FString* v = f ? f->Find(FString(section), FString(key)) : nullptr;
    if (!v) return 0;
    value = *v;
    return 1;
}

UBOOL FConfigCache::GetString(const TCHAR* section, const TCHAR* key, TCHAR* value, INT size, const TCHAR* filename) {
    FString v;
    if (!value || size <= 0 || !GetString(section, key, v, filename)) return 0;
    appStrncpy(value, *v, size);
    return 1;
}

UBOOL FConfigCache::GetBool(const TCHAR* section, const TCHAR* key, UBOOL& value, const TCHAR* filename) {
    FString v;
    if (!GetString(section, key, v, filename)) return 0;
    value = ParseBool(v);
    return 1;
}

UBOOL FConfigCache::GetInt(const TCHAR* section, const TCHAR* key, INT& value, const TCHAR* filename) {
    FString v;
    if (!GetString(section, key, v, filename)) return 0;
    value = appAtoi(*v);
    return 1;
}

UBOOL FConfigCache::GetFloat(const TCHAR* section, const TCHAR* key, FLOAT& value, const TCHAR* filename) {
    FString v;
    if (!GetString(section, key, v, filename)) return 0;
    value = appAtof(*v);
    return 1;
}

UBOOL FConfigCache::GetValues(const TCHAR* section, const TCHAR* key, TArray<FString>& values, const TCHAR* filename) {
    FConfigFile* f = Read(filename);
    return f && f->FindAll(FString(section), FString(key), values);
}

UBOOL FConfigCache::GetSection(const TCHAR* section, TArray<FString>& keys, TArray<FString>& values, const TCHAR* filename) {
    // Emptied first because FConfigFile::GetSection only appends; a refused name or a missing
    // section thus leaves both arrays empty.
    keys.Empty();
    values.Empty();
    FConfigFile* f = Read(filename);
    return f && f->GetSection(FString(section), keys, values);
}

UBOOL FConfigCache::HasSection(const TCHAR* section, const TCHAR* filename) {
    FConfigFile* f = Read(filename);
    return f && f->HasSection(FString(section));
}

// The line break tests see the untrimmed text, so a name with a break at its end is refused too. A
// null result means either a refused value or a refused file name.
FConfigFile* FConfigCache::ForWrite(const TCHAR* section, const TCHAR* key, const FString& value, const TCHAR* filename) {
    FString s(section), k(key);
    if (Trimmed(s).IsEmpty() || Trimmed(k).IsEmpty() || HasLineBreak(s) || HasLineBreak(k) || HasLineBreak(value) ||
        k.InStr(u"=") != INDEX_NONE || s.InStr(u"]") != INDEX_NONE) {
        GWarn->Logf(NAME_Warning, u"Config %s: [%s] %s cannot be stored; not set", filename ? filename : *m_defaultFile,
                    *s.Left(80), *k.Left(80));
        return nullptr;
    }
    return Read(filename);
}

void FConfigCache::SetString(const TCHAR* section, const TCHAR* key, const TCHAR* value, const TCHAR* filename) {
    FString v(value);
    // Names are trimmed as Parse trims them, so they read back the same. The value keeps its outer
    // spaces, which Write protects with quotes.
    if (FConfigFile* f = ForWrite(section, key, v, filename)) f->Set(Trimmed(FString(section)), Trimmed(FString(key)), v);
}

void FConfigCache::SetBool(const TCHAR* section, const TCHAR* key, UBOOL value, const TCHAR* filename) {
    SetString(section, key, value ? u"True" : u"False", filename);
}

void FConfigCache::SetInt(const TCHAR* section, const TCHAR* key, INT value, const TCHAR* filename) {
    SetString(section, key, *FString::Printf(u"%d", value), filename);
}

void FConfigCache::SetFloat(const TCHAR* section, const TCHAR* key, FLOAT value, const TCHAR* filename) {
    // Six decimals are kept: 0.1234567 is stored as 0.123457.
    SetString(section, key, *FString::Printf(u"%f", value), filename);
}

UBOOL FConfigCache::WriteEntry(FEntry& e) {
    if (!e.File.DecodeProblem().IsEmpty()) {
        GWarn->Logf(NAME_Warning, u"Config %s: not written, since %s; the file is kept and the changes stay in the cache", *e.Name,
                    *e.File.DecodeProblem());
        return 0;
    }
    std::string text = e.File.Write();
    FArchive* ar = GFileManager->CreateFileWriter(*e.RealPath);
    UBOOL ok = 0;
    if (ar) {
        ar->Serialize(text.data(), (INT)text.size());
        ok = ar->Close();
        delete ar;
    }
    if (!ok) {
        GWarn->Logf(NAME_Warning, u"Config %s: could not be written; the changes stay in the cache", *e.Name);
        return 0;
    }
    // Cleared only after Close reported success, so that a failed write is tried again by the next
    // Flush.
    e.File.Dirty = 0;
    return 1;
}

UBOOL FConfigCache::Flush(UBOOL read, const TCHAR* filename) {
    FEntry* only = nullptr;
    // No name means every cached file here, not the default file as in the getters.
    if (filename && *filename) {
        only = Find(filename);
        if (!only) return 0;
    }
    UBOOL ok = 1;
    // The index moves on only past an entry that stays, because Remove(i) brings the next one to
    // i.
    for (INT i = 0; i < m_files.Num();) {
        FEntry& e = *m_files(i);
        if (only && &e != only) {
            ++i;
            continue;
        }
        // A clean file counts as written, so with read it is dropped as well. The write comes
        // before ok is combined, so one failure does not keep later files from being written.
        UBOOL written = !e.File.Dirty || WriteEntry(e);
        ok = ok && written;
        if (read && written) m_files.Remove(i);
        else ++i;
    }
    return ok;
}

static FConfigCache GConfigInstance;
FConfigCache* GConfig = &GConfigInstance;
