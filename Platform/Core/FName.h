// Names: case-insensitive texts interned in one global table and passed around by index.
// Index 0 is NAME_None ("None"); the log event names of EName occupy the indexes of their
// enum values, so FName(NAME_Warning) is "Warning". A name keeps the spelling it was first
// added with. Names are never removed from the table.
#pragma once

#include "FString.h"
#include "OutputDevice.h"

#include <functional>

enum EFindName {
    FNAME_Find,  // answer NAME_None when the text is not in the table yet
    FNAME_Add,   // add the text when it is not in the table yet
};

class CORE_API FName {
public:
    FName() = default;
    FName(EName event);
    // The empty text and "None" (any case) give NAME_None.
    FName(const TCHAR* text, EFindName find = FNAME_Add);
    FName(const FString& text, EFindName find = FNAME_Add) : FName(*text, find) {}

    // The text of the name; "None" for NAME_None.
    const TCHAR* operator*() const;
    FString ToString() const { return FString(**this); }
    INT GetIndex() const { return m_index; }
    UBOOL IsNone() const { return m_index == 0; }

    bool operator==(const FName& o) const { return m_index == o.m_index; }
    bool operator!=(const FName& o) const { return m_index != o.m_index; }
    bool operator==(EName e) const { return m_index == (INT)e; }
    bool operator!=(EName e) const { return m_index != (INT)e; }
    // Orders by index (table order), not alphabetically.
    bool operator<(const FName& o) const { return m_index < o.m_index; }

    // Number of names in the table.
    static INT GetMaxNames();
    // The text of a table index; null outside the table.
    static const TCHAR* GetEntry(INT index);

private:
    INT m_index = 0;
};

template <>
struct std::hash<FName> {
    size_t operator()(const FName& n) const { return std::hash<INT>()(n.GetIndex()); }
};
