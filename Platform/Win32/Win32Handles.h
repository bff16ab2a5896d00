// Handles of the operating-system stand-in are numbers, not pointers: every record lives in a
// table keyed by its handle value, so a stale or made-up handle finds nothing instead of
// pointing at freed memory. One counter serves every kind, so handles of different kinds
// never share a value.
#pragma once

#include "Win32Types.h"

#include <map>
#include <memory>

// The next free handle value (never 0). Win32ResetState starts the count again.
WIN32_API UPTRINT Win32NextHandleValue();
void Win32ResetHandleValues();

template <class T>
class TWin32HandleTable {
public:
    // Takes the record; answers its handle value.
    UPTRINT Add(std::unique_ptr<T> record) {
        UPTRINT h = Win32NextHandleValue();
        m_records[h] = std::move(record);
        return h;
    }
    T* Find(UPTRINT h) const {
        auto it = m_records.find(h);
        return it == m_records.end() ? nullptr : it->second.get();
    }
    template <class H> T* Find(H h) const { return Find((UPTRINT)h); }
    UBOOL Remove(UPTRINT h) { return m_records.erase(h) != 0; }
    template <class H> UBOOL Remove(H h) { return Remove((UPTRINT)h); }
    INT Num() const { return (INT)m_records.size(); }
    void Empty() { m_records.clear(); }
    // Visits the records in the order of their handles (the order of creation).
    template <class F> void ForEach(F f) const {
        for (auto& [h, r] : m_records) f(h, *r);
    }

private:
    std::map<UPTRINT, std::unique_ptr<T>> m_records;
};
