// The operations the recording canvas has kept, in a compact form: each operation is one small
// record of plain values; materials are kept once per recording in a table (pointer and path
// name, looked up by pointer), texts, extra values and colour ranges in arenas. Clearing keeps
// every buffer's capacity, so that a frame records without allocating once the first frame has
// grown them. Readers (tests, the host's rasteriser) see each record decoded as an FCanvasCall.
// A list may also refer to another, unchanging list (a recording kept for replay) instead of
// copying its operations: readers see the referred operations in their place, decoded from the
// referred list's own tables; the list keeps the recording alive while it refers to it.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FCanvasCall.h"
#include "LargePages.h"

#include <algorithm>
#include <memory>
#include <vector>

class UMaterial;

class ENGINE_API FCanvasCallList {
public:
    // One operation as kept, in one cache line (64 bytes): the values most operations carry in
    // place, the rare ones (a font's texture name, extra values, a text's layout values and colour
    // ranges, a viewport's scene handle) in a side record of their own. Texts and value lists are
    // ranges of the arenas (start, count).
    struct FRecord {
        _WORD Op = CANVAS_Flush;               // an ECanvasOp
        INT X = 0, Y = 0, W = 0, H = 0;
        FLOAT U = 0, V = 0, UL = 0, VL = 0;  // texel region; a 3D text's location is (U, V, UL)
        DWORD Color = 0;
        INT Alpha = 0;
        INT Value = 0;
        INT Material = -1;                    // index in the material table, -1 for none
        INT Text = 0, TextLen = 0;            // the text, in the text arena
        INT More = -1;                        // index of the side record, -1 for none
    };
    // The rarely used values of a record.
    struct FMore {
        INT Name = 0, NameLen = 0;            // a name given as text (a font's texture name)
        INT Extra = 0, ExtraNum = 0;          // further values, in the value arena
        INT Ranges = 0, RangeNum = 0;         // colour ranges of a text
        INT Params = -1;                      // index of a text's layout values
        PTRINT Handle = 0;                    // viewport scene handle
    };

    // Reading: each record decoded.
    class const_iterator {
    public:
        const_iterator(const FCanvasCallList* list, INT index) : m_list(list), m_index(index) {}
        FCanvasCall operator*() const { return (*m_list)[m_index]; }
        const_iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_index == o.m_index; }
        bool operator!=(const const_iterator& o) const { return m_index != o.m_index; }

    private:
        const FCanvasCallList* m_list;
        INT m_index;
    };

    INT Num() const { return (INT)m_records.size() + m_referred; }
    FCanvasCall operator[](INT i) const;
    FCanvasCall operator()(INT i) const { return (*this)[i]; }
    FCanvasCall Last() const { return (*this)[Num() - 1]; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, Num()); }
    // The record of operation i as kept (a referred operation's record is the referred list's:
    // its material and text ranges index that list's tables).
    const FRecord& Record(INT i) const {
        // Own records after the last reference (what is being recorded now) stand in order.
        if (m_refs.empty() || i >= m_refs.back().Start + m_refs.back().Count) return m_records[(size_t)(i - m_referred)];
        const FCanvasCallList* list = nullptr;
        const INT at = Locate(i, list);
        return list->m_records[(size_t)at];
    }
    // Whether the list refers to other lists.
    bool HasReferences() const { return !m_refs.empty(); }
    // 0 for a list without references, 1 for one that refers only to such lists, and so on.
    INT Depth() const { return m_refs.empty() ? 0 : std::max(m_depth, 1); }
    // Whether pred holds for the operation of every record of [first, first + count).
    bool AllOps(INT first, INT count, bool (*pred)(ECanvasOp)) const;
    // The same for the list's own records of the range only: the referred operations are not
    // read (for a caller that checked each referred list when it made it).
    bool AllOwnOps(INT first, INT count, bool (*pred)(ECanvasOp)) const;
    // The same for every record the list keeps itself (none of the lists it refers to).
    bool AllOwnRecords(bool (*pred)(ECanvasOp)) const
    {
        return std::all_of(m_records.begin(), m_records.end(), [pred](const FRecord& r) { return pred((ECanvasOp)r.Op); });
    }

    // Forgets every operation, keeping the buffers' capacity.
    void Clear();
    // Where the list stands, to go back to: TruncateTo drops every operation appended since the
    // mark was taken (materials taken into the table since stay there), so that a range that was
    // recorded can be replaced by a reference to its recording. A mark of another list, or one
    // taken before the last Clear, is refused (false, nothing changed).
    struct FMark {
        const FCanvasCallList* List = nullptr;
        QWORD Clears = 0;
        INT Referred = 0;
        size_t Records = 0, Text = 0, More = 0, Values = 0, Ranges = 0, Params = 0, Refs = 0;
    };
    FMark GetMark() const;
    bool TruncateTo(const FMark& mark);
    // Appends count operations of another list from first on, as they would have been recorded
    // here: texts and values copied, each material taken into this list's table as a draw of it
    // now would take it. The other list's materials must still be alive.
    void AppendRange(const FCanvasCallList& from, INT first, INT count);
    // The same, except that the operations the other list refers to are referred to here too
    // (only its own records are copied): a recording made of replayed recordings shares them.
    void AppendRangeReferring(const FCanvasCallList& from, INT first, INT count);
    // Appends every operation of a list by reference: nothing is copied, and readers see them
    // as if appended. The list must not change while this one refers to it (its owner makes a
    // new list instead while it is shared). A list that refers to others is referred to through
    // its references: its own records and the lists it refers to each in their place.
    void AppendReference(const std::shared_ptr<const FCanvasCallList>& list);

    // Writing, for the canvas. Add gives a record of defaults to fill in; Append takes one whose
    // values the caller has put together, so that each of its fields is written once (a frame of
    // thousands of windows appends megabytes of records).
    FRecord& Add(ECanvasOp op) { return Append(FRecord{.Op = (_WORD)op}); }
    FRecord& Append(const FRecord& r) { return m_records.emplace_back(r); }
    // The table index of a material for a record (-1 for none), as SetMaterial would set it.
    INT MaterialOf(UMaterial* material) { return material ? MaterialIndex(material) : -1; }
    // Sets the record's material (its path name as it is now: the material may go before the
    // record is read). Null is none.
    void SetMaterial(FRecord& r, UMaterial* material);
    void SetText(FRecord& r, const TCHAR* text);
    void SetName(FRecord& r, const TCHAR* name);
    void SetExtra(FRecord& r, std::initializer_list<INT> values);
    // The layout values of a text and its colour ranges (copied; the record keeps no pointer).
    void SetTextParams(FRecord& r, const FCanvasTextParams& params);
    void SetHandle(FRecord& r, PTRINT handle);

private:
    // A material and its path name as it was when taken (the life generation then): the name is
    // made once and shared by every list that copies the entry while no object's life has ended
    // (names change only when an object dies), and an entry of a cleared table that held the same
    // material in the same generation gives its name to the new one in its place.
    struct FMaterialEntry {
        UMaterial* Material = nullptr;
        QWORD Generation = 0;
        std::shared_ptr<const FString> Name;
    };
    // Answers the table index of a material, adding it on first use in this recording; from is
    // the entry of another list the material is copied from (its name taken if still current).
    INT MaterialIndex(UMaterial* material, const FMaterialEntry* from = nullptr);
    // AppendRange of every operation of another list.
    void AppendWhole(const FCanvasCallList& from);
    // AppendRange of operations of a list without references.
    void AppendOwn(const FCanvasCallList& from, INT first, INT count);
    // Where operation i is kept: the list that holds its record (this one or a referred one)
    // and the record's index there.
    INT Locate(INT i, const FCanvasCallList*& list) const;
    // Visits the operations [first, first + count) run by run: f(list, at, n) for each run of n
    // records that list (this one or a referred one) keeps in order from at on. The references
    // stand in order: the first that ends after first is found once, the rest follow.
    // f's fourth argument is the reference of a run of a list without references (nullptr for a
    // run of this list's own records, or of a referred list's that refers to others in turn).
    template <class F> void ForEachRun(INT first, INT count, F&& f) const
    {
        const INT end = first + count;
        auto ref = std::upper_bound(m_refs.begin(), m_refs.end(), first,
                                    [](INT index, const FReference& r) { return index < r.Start + r.Count; });
        for (INT i = first; i < end;) {
            if (ref == m_refs.end() || i < ref->Start) {
                // Own records up to the next reference: operation i's is that many places before
                // the reference's first own record after it (or after every referred one).
                const INT stop = ref == m_refs.end() ? end : std::min(end, ref->Start);
                f(*this, ref == m_refs.end() ? i - m_referred : ref->OwnBefore - (ref->Start - i), stop - i,
                  (const FReference*)nullptr);
                i = stop;
                continue;
            }
            const INT stop = std::min(end, ref->Start + ref->Count);
            // A referred list that refers to others in turn is visited run by run itself.
            if (ref->List->HasReferences()) ref->List->ForEachRun(ref->From + (i - ref->Start), stop - i, f);
            else f(*ref->List, ref->From + (i - ref->Start), stop - i, &*ref);
            i = stop;
            ++ref;
        }
    }
    // Count operations of a referred list from its operation From on, placed in this list's
    // operations before the own record OwnBefore. A referred list refers to lists without
    // references at most (Depth 1): deeper ones are not referred to but taken apart.
    struct FReference {
        INT Start = 0;      // the first operation it stands for
        INT Count = 0;
        INT OwnBefore = 0;  // own records before it
        INT From = 0;       // its first record in List
        std::shared_ptr<const FCanvasCallList> List;
    };
    // Refers to n operations of a list (of Depth 1 at most) from its operation from on
    // (continuing the last reference when that one ends just there).
    void AddReference(const std::shared_ptr<const FCanvasCallList>& list, INT from, INT n);
    // AppendReference of a list that refers to others, or of this list itself. Out of line: a
    // frame's replays are nearly all of the other kind.
    [[gnu::noinline, gnu::cold]] void AppendReferring(const std::shared_ptr<const FCanvasCallList>& from);
    // Whether the operations [first, first + count) are read through that list: a reference
    // to it, at any depth, that the range covers (the list's own records are the caller's to
    // tell: it asks of another list).
    bool RangeReadsFrom(INT first, INT count, const FCanvasCallList* list) const;
    INT AddText(const TCHAR* text, INT& len);
    // The record's side record, made on first use.
    FMore& More(FRecord& r);

    static_assert(sizeof(FRecord) <= 64, "a record fits one cache line");

    // The records and texts of a frame of thousands of windows run to megabytes: large pages.
    std::vector<FRecord, TLargePageAllocator<FRecord>> m_records;
    std::vector<TCHAR, TLargePageAllocator<TCHAR>> m_text;
    std::vector<FMore> m_more;
    std::vector<INT> m_values;
    std::vector<FQxColorRange> m_ranges;
    std::vector<FCanvasTextParams> m_params;
    std::vector<FMaterialEntry> m_materials;
    std::vector<FReference> m_refs;
    INT m_referred = 0;  // operations of the referred lists
    // One more than the deepest list referred to since the last Clear that refers to others
    // (0 when none has: Depth answers 1 then, or 0 without references).
    INT m_depth = 0;
    QWORD m_clears = 0;  // Clear calls so far (a mark holds only until the next)
    INT m_materialCount = 0;  // entries of m_materials in use (the rest keep their buffers)
    // A material is looked for among the table's entries from m_searchFrom on: those before it
    // were taken before an object died, and a new material may have taken a freed address. A
    // table of a few entries (a window's recording) is searched in order; once it holds more,
    // an open-addressed look-up from material pointer to table index + 1 (0: free) is made for
    // it, and emptied when an object dies.
    static constexpr INT SearchedInOrder = 8;
    static constexpr INT LookupSlots = 256;
    // The look-up slot a material's probe starts at.
    static INT LookupSlot(UMaterial* material);
    // Enters the table index into the look-up (a full look-up only means it is not found there).
    void EnterLookup(UMaterial* material, INT index);
    std::vector<INT> m_lookup;
    INT m_searchFrom = 0;
    QWORD m_lookupGeneration = 0;
};
