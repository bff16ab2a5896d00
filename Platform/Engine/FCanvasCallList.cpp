#include "FCanvasCallList.h"

#include "UMaterial.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool SameParams(const FCanvasTextParams& a, const FCanvasTextParams& b)
{
    return a.Lead == b.Lead && a.Width == b.Width && a.Option1 == b.Option1 &&
           std::memcmp(&a.Scale, &b.Scale, sizeof(a.Scale)) == 0 && a.Option2 == b.Option2 && a.Font == b.Font &&
           std::equal(a.Values, a.Values + 6, b.Values) && a.Ranges == b.Ranges &&
           std::equal(a.Tail, a.Tail + 2, b.Tail) && a.Last == b.Last;
}

bool SameMore(const FCanvasCallList::FMore& a, const FCanvasCallList::FMore& b)
{
    return a.Name == b.Name && a.NameLen == b.NameLen && a.Extra == b.Extra && a.ExtraNum == b.ExtraNum &&
           a.Ranges == b.Ranges && a.RangeNum == b.RangeNum && a.Params == b.Params && a.Handle == b.Handle;
}

}  // namespace

void FCanvasCallList::Clear()
{
    m_records.clear();
    m_text.clear();
    m_more.clear();
    m_values.clear();
    m_ranges.clear();
    m_params.clear();
    m_materialCount = 0;
    m_searchFrom = 0;
    std::fill(m_lookup.begin(), m_lookup.end(), 0);
    m_refs.clear();
    m_referred = 0;
    m_depth = 0;
    ++m_clears;
}

FCanvasCallList::FMark FCanvasCallList::GetMark() const
{
    return {this, m_clears, m_referred, m_records.size(), m_text.size(), m_more.size(), m_values.size(),
            m_ranges.size(), m_params.size(), m_refs.size()};
}

bool FCanvasCallList::TruncateTo(const FMark& mark)
{
    if (mark.List != this || mark.Clears != m_clears || mark.Records > m_records.size() ||
        mark.Text > m_text.size() || mark.More > m_more.size() || mark.Values > m_values.size() ||
        mark.Ranges > m_ranges.size() || mark.Params > m_params.size() || mark.Refs > m_refs.size())
        return false;
    m_records.resize(mark.Records);
    m_text.resize(mark.Text);
    m_more.resize(mark.More);
    m_values.resize(mark.Values);
    m_ranges.resize(mark.Ranges);
    m_params.resize(mark.Params);
    m_refs.resize(mark.Refs);
    m_referred = mark.Referred;
    return true;
}

INT FCanvasCallList::Locate(INT i, const FCanvasCallList*& list) const
{
    list = this;
    // The last reference that starts at or before i.
    const auto after = std::upper_bound(m_refs.begin(), m_refs.end(), i,
                                        [](INT index, const FReference& ref) { return index < ref.Start; });
    if (after == m_refs.begin()) return i;
    const FReference& ref = *(after - 1);
    if (i < ref.Start + ref.Count) {
        list = ref.List.get();
        const INT at = ref.From + (i - ref.Start);
        return list->HasReferences() ? list->Locate(at, list) : at;
    }
    return ref.OwnBefore + (i - ref.Start - ref.Count);
}

bool FCanvasCallList::RangeReadsFrom(INT first, INT count, const FCanvasCallList* list) const
{
    // The references that the range covers, in order, and those of each referred list that
    // refers to others in turn: the list is read through any of them, not only as the holder of
    // records (a list appending to itself while it walks its own references would move them).
    const INT end = first + count;
    auto ref = std::upper_bound(m_refs.begin(), m_refs.end(), first,
                                [](INT index, const FReference& r) { return index < r.Start + r.Count; });
    for (; ref != m_refs.end() && ref->Start < end; ++ref) {
        const INT from = std::max(first, ref->Start), to = std::min(end, ref->Start + ref->Count);
        if (ref->List.get() == list) return true;
        if (ref->List->HasReferences() && ref->List->RangeReadsFrom(ref->From + (from - ref->Start), to - from, list))
            return true;
    }
    return false;
}

void FCanvasCallList::AddReference(const std::shared_ptr<const FCanvasCallList>& list, INT from, INT n)
{
    if (n <= 0) return;
    if (!m_refs.empty()) {
        FReference& last = m_refs.back();
        if (last.List.get() == list.get() && last.From + last.Count == from &&
            last.OwnBefore == (INT)m_records.size()) {
            last.Count += n;
            m_referred += n;
            return;
        }
    }
    if (list->HasReferences()) m_depth = std::max(m_depth, list->Depth() + 1);
    m_refs.push_back(FReference{Num(), n, (INT)m_records.size(), from, list});
    m_referred += n;
}

void FCanvasCallList::AppendReferring(const std::shared_ptr<const FCanvasCallList>& from)
{
    // One that refers only to lists without references is referred to as it is; a deeper one is
    // taken apart (its referred lists referred to, the rest copied); a list that is this one, or
    // reads through this one, is copied (a list never refers to itself).
    if (from.get() == this || from->RangeReadsFrom(0, from->Num(), this)) AppendRange(*from, 0, from->Num());
    else if (from->Depth() > 1) AppendRangeReferring(*from, 0, from->Num());
    else AddReference(from, 0, from->Num());
}

void FCanvasCallList::AppendReference(const std::shared_ptr<const FCanvasCallList>& list)
{
    if (!list || list->Num() == 0) return;
    if (list->HasReferences() || list.get() == this) {
        AppendReferring(list);
        return;
    }
    // A recording that refers to no other: one reference.
    FReference& ref = m_refs.emplace_back();
    ref.Start = Num();
    ref.Count = list->Num();
    ref.OwnBefore = (INT)m_records.size();
    ref.List = list;
    m_referred += ref.Count;
}

void FCanvasCallList::AppendRangeReferring(const FCanvasCallList& from, INT first, INT count)
{
    check(first >= 0 && count >= 0 && first + count <= from.Num());
    // A range that refers to none, or reads this list's own records, is copied.
    if (&from == this || !from.HasReferences() || from.RangeReadsFrom(first, count, this)) {
        AppendRange(from, first, count);
        return;
    }
    from.ForEachRun(first, count, [this](const FCanvasCallList& list, INT at, INT n, const FReference* ref) {
        if (ref) AddReference(ref->List, at, n);
        else AppendOwn(list, at, n);
    });
}

void FCanvasCallList::AppendRange(const FCanvasCallList& from, INT first, INT count)
{
    check(first >= 0 && count >= 0 && first + count <= from.Num());
    // A list copying its own operations (or another's that refer to its own) would read its
    // records and arenas while they grow (and move): it copies the range into a list of its own
    // first.
    if (&from == this || (from.HasReferences() && from.RangeReadsFrom(first, count, this))) {
        FCanvasCallList range;
        range.AppendRange(from, first, count);
        AppendRange(range, 0, count);
        return;
    }
    if (!from.HasReferences()) {
        AppendOwn(from, first, count);
        return;
    }
    // A range after the list's last reference is of its own records, in order.
    if (first >= from.m_refs.back().Start + from.m_refs.back().Count) {
        AppendOwn(from, first - from.m_referred, count);
        return;
    }
    from.ForEachRun(first, count,
                    [this](const FCanvasCallList& list, INT at, INT n, const FReference*) { AppendOwn(list, at, n); });
}

bool FCanvasCallList::AllOps(INT first, INT count, bool (*pred)(ECanvasOp)) const
{
    check(first >= 0 && count >= 0 && first + count <= Num());
    bool all = true;
    ForEachRun(first, count, [&all, pred](const FCanvasCallList& list, INT at, INT n, const FReference*) {
        for (INT i = at; all && i < at + n; ++i) all = pred((ECanvasOp)list.m_records[(size_t)i].Op);
    });
    return all;
}

bool FCanvasCallList::AllOwnOps(INT first, INT count, bool (*pred)(ECanvasOp)) const
{
    check(first >= 0 && count >= 0 && first + count <= Num());
    bool all = true;
    ForEachRun(first, count, [this, &all, pred](const FCanvasCallList& list, INT at, INT n, const FReference*) {
        if (&list != this) return;
        for (INT i = at; all && i < at + n; ++i) all = pred((ECanvasOp)m_records[(size_t)i].Op);
    });
    return all;
}

void FCanvasCallList::AppendOwn(const FCanvasCallList& from, INT first, INT count)
{
    // Never from itself: AppendRange copies a range of the list's own first.
    check(&from != this);
    m_records.reserve(m_records.size() + (size_t)count);
    if (first == 0 && count == from.Num()) {
        AppendWhole(from);
        return;
    }
    for (INT i = first; i < first + count; ++i) {
        const FRecord& src = from.m_records[(size_t)i];
        FRecord& r = m_records.emplace_back(src);
        if (src.Material >= 0) {
            const FMaterialEntry& source = from.m_materials[(size_t)src.Material];
            r.Material = MaterialIndex(source.Material, &source);
        }
        if (src.TextLen) {
            r.Text = (INT)m_text.size();
            m_text.insert(m_text.end(), &from.m_text[(size_t)src.Text], &from.m_text[(size_t)src.Text] + src.TextLen);
        }
        if (src.More < 0) continue;
        const FMore& source = from.m_more[(size_t)src.More];
        FMore more;
        more.Handle = source.Handle;
        if (source.NameLen) {
            more.Name = (INT)m_text.size();
            more.NameLen = source.NameLen;
            m_text.insert(m_text.end(), &from.m_text[(size_t)source.Name],
                          &from.m_text[(size_t)source.Name] + source.NameLen);
        }
        if (source.ExtraNum) {
            more.Extra = (INT)m_values.size();
            more.ExtraNum = source.ExtraNum;
            m_values.insert(m_values.end(), &from.m_values[(size_t)source.Extra],
                            &from.m_values[(size_t)source.Extra] + source.ExtraNum);
        }
        if (source.Params >= 0) {
            // Texts drawn one after another mostly share their layout values: they are kept once.
            const FCanvasTextParams& params = from.m_params[(size_t)source.Params];
            if (m_params.empty() || !SameParams(m_params.back(), params)) m_params.push_back(params);
            more.Params = (INT)m_params.size() - 1;
            more.Ranges = (INT)m_ranges.size();
            more.RangeNum = source.RangeNum;
            m_ranges.insert(m_ranges.end(), from.m_ranges.begin() + source.Ranges,
                            from.m_ranges.begin() + source.Ranges + source.RangeNum);
        }
        // So do their side records (records are not written once appended).
        if (m_more.empty() || !SameMore(m_more.back(), more)) m_more.push_back(more);
        r.More = (INT)m_more.size() - 1;
    }
}

// A whole list: its arenas hold exactly what its records use, so they are appended in one piece
// each and the records' ranges moved by where they now start; each material is taken into this
// list's table once, at its first use, in the records' order (as a draw of each would take it).
void FCanvasCallList::AppendWhole(const FCanvasCallList& from)
{
    const INT textBase = (INT)m_text.size(), moreBase = (INT)m_more.size(), valueBase = (INT)m_values.size();
    const INT rangeBase = (INT)m_ranges.size(), paramBase = (INT)m_params.size();
    m_text.insert(m_text.end(), from.m_text.begin(), from.m_text.end());
    m_values.insert(m_values.end(), from.m_values.begin(), from.m_values.end());
    m_ranges.insert(m_ranges.end(), from.m_ranges.begin(), from.m_ranges.end());
    m_params.insert(m_params.end(), from.m_params.begin(), from.m_params.end());
    m_more.reserve(m_more.size() + from.m_more.size());
    for (const FMore& source : from.m_more) {
        FMore& more = m_more.emplace_back();
        more.Handle = source.Handle;
        if (source.NameLen) more.Name = source.Name + textBase, more.NameLen = source.NameLen;
        if (source.ExtraNum) more.Extra = source.Extra + valueBase, more.ExtraNum = source.ExtraNum;
        if (source.Params >= 0) {
            more.Params = source.Params + paramBase;
            more.Ranges = source.Ranges + rangeBase;
            more.RangeNum = source.RangeNum;
        }
    }
    // The other list's table index to this one's (-1: not taken yet); a recording has a few.
    constexpr INT InlineMaterials = 32;
    INT inlineMaterials[InlineMaterials];
    std::vector<INT> moreMaterials;
    INT* materials = inlineMaterials;
    if (from.m_materialCount > InlineMaterials) {
        moreMaterials.resize((size_t)from.m_materialCount);
        materials = moreMaterials.data();
    }
    std::fill(materials, materials + from.m_materialCount, -1);
    const size_t start = m_records.size();
    m_records.insert(m_records.end(), from.m_records.begin(), from.m_records.end());
    for (size_t i = start; i < m_records.size(); ++i) {
        FRecord& r = m_records[i];
        if (r.Material >= 0) {
            INT& mapped = materials[r.Material];
            if (mapped < 0) {
                const FMaterialEntry& source = from.m_materials[(size_t)r.Material];
                mapped = MaterialIndex(source.Material, &source);
            }
            r.Material = mapped;
        }
        if (r.TextLen) r.Text += textBase;
        if (r.More >= 0) r.More += moreBase;
    }
}

FCanvasCallList::FMore& FCanvasCallList::More(FRecord& r)
{
    if (r.More < 0) {
        r.More = (INT)m_more.size();
        m_more.emplace_back();
    }
    return m_more[(size_t)r.More];
}

INT FCanvasCallList::LookupSlot(UMaterial* material)
{
    return (INT)(((QWORD)(UPTRINT)material >> 4) * 0x9E3779B97F4A7C15ull >> 56);
}

void FCanvasCallList::EnterLookup(UMaterial* material, INT index)
{
    INT slot = LookupSlot(material);
    for (INT probe = 0; probe < LookupSlots; ++probe, slot = (slot + 1) & (LookupSlots - 1))
        if (m_lookup[(size_t)slot] == 0) {
            m_lookup[(size_t)slot] = index + 1;
            return;
        }
}

INT FCanvasCallList::MaterialIndex(UMaterial* material, const FMaterialEntry* from)
{
    const QWORD generation = UObject::GetLifeGeneration();
    if (generation != m_lookupGeneration) {
        std::fill(m_lookup.begin(), m_lookup.end(), 0);
        m_searchFrom = m_materialCount;
        m_lookupGeneration = generation;
    }
    if (m_lookup.empty()) {
        for (INT i = m_searchFrom; i < m_materialCount; ++i)
            if (m_materials[(size_t)i].Material == material) return i;
        // The look-up is made when the entries searched in order would pass their number.
        if (m_materialCount - m_searchFrom >= SearchedInOrder) {
            m_lookup.assign(LookupSlots, 0);
            for (INT i = m_searchFrom; i < m_materialCount; ++i) EnterLookup(m_materials[(size_t)i].Material, i);
        }
    } else {
        INT slot = LookupSlot(material);
        for (INT probe = 0; probe < LookupSlots; ++probe, slot = (slot + 1) & (LookupSlots - 1)) {
            const INT entry = m_lookup[(size_t)slot];
            if (entry == 0) break;
            if (m_materials[(size_t)entry - 1].Material == material) return entry - 1;
        }
    }
    // A new entry.
    if ((size_t)m_materialCount == m_materials.size()) m_materials.emplace_back();
    FMaterialEntry& e = m_materials[(size_t)m_materialCount];
    if (from && from->Material == material && from->Generation == generation && from->Name) {
        e.Name = from->Name;
        e.Generation = generation;
    } else if (e.Material != material || e.Generation != generation || !e.Name) {
        e.Name = std::make_shared<const FString>(material->GetPathName());
        e.Generation = generation;
    }
    e.Material = material;
    if (!m_lookup.empty()) EnterLookup(material, m_materialCount);
    return m_materialCount++;
}

void FCanvasCallList::SetMaterial(FRecord& r, UMaterial* material)
{
    r.Material = MaterialOf(material);
}

INT FCanvasCallList::AddText(const TCHAR* text, INT& len)
{
    const INT start = (INT)m_text.size();
    len = text ? appStrlen(text) : 0;
    m_text.insert(m_text.end(), text, text + len);
    return start;
}

void FCanvasCallList::SetText(FRecord& r, const TCHAR* text) { r.Text = AddText(text, r.TextLen); }

void FCanvasCallList::SetName(FRecord& r, const TCHAR* name)
{
    FMore& more = More(r);
    more.Name = AddText(name, more.NameLen);
}

void FCanvasCallList::SetHandle(FRecord& r, PTRINT handle) { More(r).Handle = handle; }

void FCanvasCallList::SetExtra(FRecord& r, std::initializer_list<INT> values)
{
    FMore& more = More(r);
    more.Extra = (INT)m_values.size();
    more.ExtraNum = (INT)values.size();
    m_values.insert(m_values.end(), values.begin(), values.end());
}

void FCanvasCallList::SetTextParams(FRecord& r, const FCanvasTextParams& params)
{
    FMore& more = More(r);
    more.Params = (INT)m_params.size();
    FCanvasTextParams& kept = m_params.emplace_back(params);
    kept.Ranges = nullptr;
    more.Ranges = (INT)m_ranges.size();
    more.RangeNum = params.Ranges ? params.Ranges->Num() : 0;
    if (params.Ranges)
        for (const FQxColorRange& range : *params.Ranges) m_ranges.push_back(range);
}

FCanvasCall FCanvasCallList::operator[](INT i) const
{
    check(i >= 0 && i < Num());
    // The list that keeps the operation's record (this one or a referred one, which may be one
    // that refers to others itself: the record is one of its own) decodes it from its tables.
    const FCanvasCallList* list = this;
    const INT at = HasReferences() ? Locate(i, list) : i;
    const FRecord& r = list->m_records[(size_t)at];
    FCanvasCall c;
    c.Op = (ECanvasOp)r.Op;
    c.X = r.X, c.Y = r.Y, c.W = r.W, c.H = r.H;
    c.Color = r.Color;
    c.Alpha = r.Alpha;
    c.Value = r.Value;
    if (c.Op == CANVAS_3DCoordText || c.Op == CANVAS_Chatting)
        c.Location = FVector(r.U, r.V, r.UL);
    else
        c.U = r.U, c.V = r.V, c.UL = r.UL, c.VL = r.VL;
    if (r.TextLen) c.Text = FString(&list->m_text[(size_t)r.Text], r.TextLen);
    const FMore* more = r.More >= 0 ? &list->m_more[(size_t)r.More] : nullptr;
    if (r.Material >= 0) {
        c.Texture = list->m_materials[(size_t)r.Material].Material;
        c.Material = *list->m_materials[(size_t)r.Material].Name;
    } else if (more && more->NameLen) {
        c.Material = FString(&list->m_text[(size_t)more->Name], more->NameLen);
    }
    if (!more) return c;
    c.Handle = more->Handle;
    for (INT k = 0; k < more->ExtraNum; ++k) c.Extra.AddItem(list->m_values[(size_t)(more->Extra + k)]);
    if (more->Params >= 0) c.Params = list->m_params[(size_t)more->Params];
    for (INT k = 0; k < more->RangeNum; ++k) c.ColorRanges.AddItem(list->m_ranges[(size_t)(more->Ranges + k)]);
    return c;
}
