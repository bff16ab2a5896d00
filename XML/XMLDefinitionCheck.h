// Checks the parsed window definitions for what the schema cannot see: a top-level window name
// defined twice, a RelativeTo that names no window, a background texture that does not exist and
// a UI state that the client does not have. Each finding is an XML UI error line naming the
// document and the window; none stops the conversion (the window is made as the definition
// says, or dropped as its creation would drop it).
#pragma once

#include "KWindowApi.h"
#include "Core.h"

class XMLUIData;
class XMLWindowData;

class KWINDOW_API XMLDefinitionCheck {
public:
    // records: the top-level window records in document order; documents: the document each
    // came from (a record without one is named "?").
    XMLDefinitionCheck(const TArray<XMLWindowData*>& records, const TMap<XMLWindowData*, FString>& documents)
        : m_records(records), m_documents(documents) {}
    // Writes the error lines; answers how many there were.
    INT Run();

private:
    void CollectNames(XMLUIData* record);
    void CheckRecord(XMLUIData* record, const FString& document);
    UBOOL IsKnownPath(const FString& path) const;
    FString DocumentOf(XMLWindowData* record) const;

    const TArray<XMLWindowData*>& m_records;
    const TMap<XMLWindowData*, FString>& m_documents;
    TMap<FString, INT> m_names;  // every record name (case-insensitive keys)
    INT m_errors = 0;
};
