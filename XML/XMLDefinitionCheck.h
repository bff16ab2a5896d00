// Checks the parsed window definitions for what the schema cannot see: a top-level window name
// defined twice, two children of one window with the same name, a caption number (system string
// or system message) that the game data lacks, a RelativeTo that names no window, a texture that
// does not exist (the background or any other texture setting) and a UI state that the client
// does not have. Each finding is an XML UI error line naming the
// document and the window; none stops the conversion (the window is made as the definition
// says, or dropped as its creation would drop it).
#pragma once

#include "KWindowApi.h"
#include "Core.h"
#include "XMLUIData.h"

#include <vector>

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
    // Where a record was defined, as the messages name it: "document:line", or the document
    // alone when the record keeps no line.
    static FString Place(const FString& document, XMLUIData* record);

private:
    // Record names without regard to case (the comparison of FString), each with a record. The
    // names stay in the records, which outlive the check; nothing is copied or allocated per
    // name.
    class NameTable {
    public:
        explicit NameTable(INT expected);
        // The record entered under the first len characters of text (up to a zero), or null.
        XMLWindowData* Find(const TCHAR* text, INT len) const;
        UBOOL Contains(const TCHAR* text, INT len) const;
        // Enters name unless it is there already.
        void Add(const FString& name, XMLWindowData* record);

    private:
        struct Slot {
            size_t Hash;
            const TCHAR* Name;  // null: free
            XMLWindowData* Record;
        };
        const Slot* Seek(const TCHAR* text, INT len, size_t hash) const;
        void Grow();
        std::vector<Slot> m_slots;  // a power of two, at most half of them used
        size_t m_used = 0;
    };

    void CollectNames(XMLUIData* record);
    void CheckRecord(XMLUIData* record, const FString& document);
    void CheckCaptions(XMLUIData* record, const FString& document);
    void CheckTextures(XMLUIData* record, const FString& document);
    UBOOL IsKnownPath(const FString& path);
    UBOOL IsKnownState(const FString& state);
    const FString& DocumentOf(XMLWindowData* record) const;

    const TArray<XMLWindowData*>& m_records;
    const TMap<XMLWindowData*, FString>& m_documents;
    // Every record name, gathered by the first RelativeTo that needs them.
    NameTable m_names{0};
    UBOOL m_namesCollected = 0;
    // The verdict on each UI state text met so far: an interface names a few states, each many
    // times, and the verdict depends on the text alone.
    struct StateVerdict {
        FString State;
        UBOOL Known;
    };
    std::vector<StateVerdict> m_states;
    // The texture settings of the record being checked (kept to spare an allocation per record).
    std::vector<XMLUIData::TextureSetting> m_textures;
    std::vector<INT> m_captions;
    INT m_errors = 0;
};
