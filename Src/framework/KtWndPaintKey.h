// Everything a top-level window's paint reads, written down as a list of values: the device and
// canvas state the paint starts from, then for each window the paint walk visits, in its order,
// its place in the tree, its style, alpha, rectangle and what its class's paint reads. Two equal
// keys mean the paint records the same operations; values are compared exactly (texts whole),
// not hashed.
#pragma once

#include "Core.h"
#include "KtRect.h"

#include <cstring>
#include <utility>
#include <vector>

class KWINDOW_API KtWndPaintKey {
public:
    void Clear() {
        m_values.clear();
        m_bOutside = false;
    }
    // The paint reads something that no window's change mark reports (a table outside the
    // windows): the cache compares this key whole every frame instead of trusting the marks.
    void ReadsOutside() { m_bOutside = true; }
    bool IsOutside() const { return m_bOutside; }
    INT Num() const { return (INT)m_values.size(); }
    void Add(QWORD value) { m_values.push_back(value); }
    void AddPointer(const void* p) { Add((QWORD)(UPTRINT)p); }
    void AddFloat(FLOAT value) {
        DWORD bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        Add(bits);
    }
    void AddRect(const KtRect& r) {
        Add((QWORD)(DWORD)r.position.x << 32 | (DWORD)r.position.y);
        AddFloat(r.width);
        AddFloat(r.height);
    }
    // The length, then the characters four to a value.
    void AddText(const FString& text);
    bool operator==(const KtWndPaintKey& o) const { return m_values == o.m_values; }
    void Swap(KtWndPaintKey& o) {
        m_values.swap(o.m_values);
        std::swap(m_bOutside, o.m_bOutside);
    }

private:
    std::vector<QWORD> m_values;
    bool m_bOutside = false;
};
