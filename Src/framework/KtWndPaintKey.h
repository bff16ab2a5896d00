// Everything a top-level window's paint reads, written down as a list of values: the device and
// canvas state the paint starts from, then for each window the paint walk visits, in its order,
// its place in the tree, its style, alpha, rectangle and what its class's paint reads. Two equal
// keys mean the paint records the same operations; values are compared exactly (texts whole),
// not hashed.
#pragma once

#include "Core.h"
#include "KtPaintSource.h"
#include "KtRect.h"

#include <cstring>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

class KtWnd;

class KWINDOW_API KtWndPaintKey {
public:
    // What a window of one class reads in its paint handler, written by its key function.
    using FKeyFunction = UBOOL (*)(KtWnd* window, KtWndPaintKey& key);
    // The values that one window's key function wrote while it read something outside the
    // windows: [Start, End) of the key, the function that wrote them, and the one source they
    // were all read from (with its change number then), or none when the function named none.
    struct FOutsideSpan {
        KtWnd* Window;
        FKeyFunction Function;
        const KtPaintSource* Source;
        QWORD Change;
        INT Start;
        INT End;
        // Whether the values still stand by the source's number alone.
        bool IsCurrent() const { return Source && Source->GetChange() == Change; }
    };

    void Clear() {
        m_num = 0;
        m_spans.clear();
        m_segments.clear();
        m_nCurrentAt = NotCurrent;
        m_bOutside = false;
        m_bWindowOutside = false;
    }
    // The paint reads something that no window's change mark reports (a table outside the
    // windows, the console's drag or toggle state): the values the window's key function writes
    // from here on form its outside span, which the cache takes again every frame instead of
    // trusting the marks for it. What the function wrote before the call is trusted to the marks.
    void ReadsOutside() {
        BeginOutside();
        m_pSource = nullptr;
    }
    // The same, when all that the function reads outside the windows from here on is that
    // source: while its change number stands the span is not taken again. Called before the
    // source is read.
    void ReadsOutside(const KtPaintSource& source) {
        const bool first = !m_bWindowOutside;
        BeginOutside();
        if (first) {
            m_pSource = &source;
            m_nSourceChange = source.GetChange();
        } else if (m_pSource != &source) {
            m_pSource = nullptr;
        }
    }
    bool IsOutside() const { return m_bOutside; }
    // Set on the key that the cache takes an outside span again into: the window is unmarked, so
    // a key function may skip what it writes before ReadsOutside (it is not compared).
    void SetOutsideOnly(bool on) { m_bOutsideOnly = on; }
    bool IsOutsideOnly() const { return m_bOutsideOnly; }
    // Around one window's key function: the values it writes after a ReadsOutside form a span.
    void BeginWindow() {
        m_bWindowOutside = false;
        m_pSource = nullptr;
    }
    void EndWindow(KtWnd* window, FKeyFunction function) {
        if (m_bWindowOutside) {
            m_spans.push_back({window, function, m_pSource, m_nSourceChange, m_outsideStart, Num()});
            m_nCurrentAt = NotCurrent;
        }
        m_bWindowOutside = false;
    }
    // Where the last window's outside span starts, and whether it has one (for a key that one
    // window's function wrote alone).
    bool HasWindowOutside() const { return m_bWindowOutside; }
    INT GetOutsideStart() const { return m_outsideStart; }
    // The source and its number that the last window's outside span was read from (none: taken
    // again every frame).
    const KtPaintSource* GetWindowSource() const { return m_pSource; }
    QWORD GetWindowSourceChange() const { return m_nSourceChange; }
    const std::vector<FOutsideSpan>& GetOutsideSpans() const { return m_spans; }
    std::vector<FOutsideSpan>& GetOutsideSpans() {
        m_nCurrentAt = NotCurrent;
        return m_spans;
    }
    // Whether every outside span stands by its source's number alone. Once they all do, the key
    // keeps the sources' clock of then: while no source has changed since, the answer is one compare.
    bool AreOutsideSpansCurrent() const {
        const QWORD clock = KtPaintSource::GetClock();
        if (m_nCurrentAt == clock) return true;
        for (const FOutsideSpan& span : m_spans)
            if (!span.IsCurrent()) return false;
        m_nCurrentAt = clock;
        return true;
    }
    // Whether the values [start, start + n) of this key are other's values from otherStart on
    // (n of them, all that other holds from there).
    bool HasAt(INT start, const KtWndPaintKey& other, INT otherStart) const {
        const INT n = other.Num() - otherStart;
        return start >= 0 && otherStart >= 0 && n >= 0 && start + n <= Num() &&
               std::equal(other.Data() + otherStart, other.Data() + other.Num(), Data() + start);
    }
    INT Num() const { return m_num; }
    size_t NumOutsideSpans() const { return m_spans.size(); }
    // Where the values of each window directly under the keyed window stand (the window's own,
    // then its subtree's), in the walk's order, and whether an outside span lies among them: a
    // key taken again may copy those of a window that has not changed since.
    struct FSegment {
        const KtWnd* Window;
        INT Start, End;
        bool Outside;
    };
    void NoteSegment(const KtWnd* window, INT start, bool outside) {
        m_segments.push_back({window, start, Num(), outside});
    }
    // The segment of the window, looked for at next first (the walk's order), then among all;
    // next moves past the one found.
    const FSegment* FindSegment(const KtWnd* window, size_t& next) const {
        size_t at = next;
        if (at >= m_segments.size() || m_segments[at].Window != window) {
            at = 0;
            while (at < m_segments.size() && m_segments[at].Window != window) ++at;
            if (at == m_segments.size()) return nullptr;
        }
        next = at + 1;
        return &m_segments[at];
    }
    // Appends the values [start, end) of another key.
    void AppendValues(const KtWndPaintKey& from, INT start, INT end) {
        QWORD* const v = Extend(end - start);
        std::copy(from.Data() + start, from.Data() + end, v);
    }
    const QWORD* Data() const { return m_values.get(); }
    // A key is written value by value for every window of a subtree: the values go into a buffer
    // of the key's own, which keeps its room across Clear.
    void Add(QWORD value) {
        if (m_num == m_room) Grow(1);
        m_values[(size_t)m_num++] = value;
    }
    // Room for n more values, answered for the caller to fill (all of them).
    QWORD* Extend(INT n) {
        if (n > m_room - m_num) Grow(n);
        QWORD* const at = m_values.get() + m_num;
        m_num += n;
        return at;
    }
    void AddPointer(const void* p) { Add((QWORD)(UPTRINT)p); }
    void AddFloat(FLOAT value) {
        DWORD bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        Add(bits);
    }
    void AddRect(const KtRect& r) {
        DWORD width = 0, height = 0;
        std::memcpy(&width, &r.width, sizeof(width));
        std::memcpy(&height, &r.height, sizeof(height));
        QWORD* v = Extend(2);
        v[0] = (QWORD)(DWORD)r.position.x << 32 | (DWORD)r.position.y;
        v[1] = (QWORD)width << 32 | height;
    }
    // The length, then the characters four to a value (a null text as an empty one).
    void AddText(const FString& text) { AddText(*text, text.Len()); }
    void AddText(const TCHAR* text);
    void AddText(const TCHAR* text, INT length);
    bool operator==(const KtWndPaintKey& o) const {
        return m_num == o.m_num && std::equal(Data(), Data() + m_num, o.Data());
    }
    void Swap(KtWndPaintKey& o) {
        m_values.swap(o.m_values);
        std::swap(m_num, o.m_num);
        m_segments.swap(o.m_segments);
        std::swap(m_room, o.m_room);
        m_spans.swap(o.m_spans);
        std::swap(m_bOutside, o.m_bOutside);
        std::swap(m_bWindowOutside, o.m_bWindowOutside);
        std::swap(m_outsideStart, o.m_outsideStart);
        std::swap(m_pSource, o.m_pSource);
        std::swap(m_nSourceChange, o.m_nSourceChange);
        std::swap(m_nCurrentAt, o.m_nCurrentAt);
    }

private:
    void BeginOutside() {
        if (!m_bWindowOutside) m_outsideStart = Num();
        m_bOutside = m_bWindowOutside = true;
    }

    // Makes room for n more values than the key holds.
    void Grow(INT n);

    std::unique_ptr<QWORD[]> m_values;
    INT m_num = 0;
    INT m_room = 0;
    std::vector<FOutsideSpan> m_spans;
    std::vector<FSegment> m_segments;
    bool m_bOutside = false;
    bool m_bWindowOutside = false;
    bool m_bOutsideOnly = false;
    INT m_outsideStart = 0;
    const KtPaintSource* m_pSource = nullptr;
    QWORD m_nSourceChange = 0;
    // The sources' clock when every outside span was last found current (NotCurrent: not since
    // the spans last changed).
    static constexpr QWORD NotCurrent = ~0ull;
    mutable QWORD m_nCurrentAt = NotCurrent;
};
