#include "FName.h"

#include <unordered_map>
#include <vector>

namespace {

// The table lives for the whole process (never destroyed), so that names made during static
// initialisation or destruction of any library stay valid.
struct FNameTable {
    std::vector<FString> Entries;
    std::unordered_map<FString, INT, FStringNoCaseHash> Index;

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
    auto it = t.Index.find(FString(text));
    if (it != t.Index.end()) m_index = it->second;
    else if (find == FNAME_Add) m_index = t.Add(text);
}

const TCHAR* FName::operator*() const { return *Table().Entries[(size_t)m_index]; }

INT FName::GetMaxNames() { return (INT)Table().Entries.size(); }

const TCHAR* FName::GetEntry(INT index) {
    FNameTable& t = Table();
    return (index >= 0 && index < (INT)t.Entries.size()) ? *t.Entries[(size_t)index] : nullptr;
}
