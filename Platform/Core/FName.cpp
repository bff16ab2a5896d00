#include "FName.h"

#include <unordered_map>
#include <vector>

namespace {

// The table lives for the whole process (never destroyed), so that names made during static
// initialisation or destruction of any library stay valid.
// The index is searched with the caller's text itself: a look-up makes no string.
struct FNameHash {
    using is_transparent = void;
    size_t operator()(const FString& s) const { return FStringNoCaseHash::Of(*s, s.Len()); }
    size_t operator()(const TCHAR* text) const { return FStringNoCaseHash::Of(text, 0x7FFFFFFF); }
};
struct FNameEqual {
    using is_transparent = void;
    bool operator()(const FString& a, const FString& b) const { return a == b; }
    bool operator()(const TCHAR* a, const FString& b) const { return b == a; }
    bool operator()(const FString& a, const TCHAR* b) const { return a == b; }
};

struct FNameTable {
    std::vector<FString> Entries;
    std::unordered_map<FString, INT, FNameHash, FNameEqual> Index;

    FNameTable() {
        for (INT i = 0; i < NAME_MaxEvent; ++i) Add(appEventName((EName)i));
    }
    INT Add(const TCHAR* text) {
        Entries.push_back(FString(text));
        INT i = (INT)Entries.size() - 1;
        Index.emplace(Entries.back(), i);
        return i;
    }
};

FNameTable& Table() {
    static FNameTable* table = new FNameTable();
    return *table;
}

}  // namespace

FName::FName(EName event) : m_index((event >= 0 && event < NAME_MaxEvent) ? (INT)event : 0) {}

FName::FName(const TCHAR* text, EFindName find) {
    if (!text || !*text) return;
    FNameTable& t = Table();
    auto it = t.Index.find(text);
    if (it != t.Index.end()) m_index = it->second;
    else if (find == FNAME_Add) m_index = t.Add(text);
}

const TCHAR* FName::operator*() const { return *Table().Entries[(size_t)m_index]; }

INT FName::GetMaxNames() { return (INT)Table().Entries.size(); }

const TCHAR* FName::GetEntry(INT index) {
    FNameTable& t = Table();
    return (index >= 0 && index < (INT)t.Entries.size()) ? *t.Entries[(size_t)index] : nullptr;
}
