// A path name "Package.Group.Name" as the object system looks it up: hashed once, whole, without
// regard to ASCII case (the same hash as FStringNoCaseHash, continued across the dots, so that an
// object's path hash is its outer's continued with '.' and its own name), and compared against an
// object by walking its outers, with no copy of the text.
#pragma once

#include "UObject.h"

class FObjectPath {
public:
    static constexpr size_t Seed = 1469598103934665603ull;
    static size_t Add(size_t hash, TCHAR c) { return (hash ^ appToUpper(c)) * 1099511628211ull; }
    static size_t Continue(size_t hash, const TCHAR* text) {
        for (; *text; ++text) hash = Add(hash, *text);
        return hash;
    }

    // Takes the path, hashing it from the top level on the way; false for a null or empty path
    // and for one with an empty part.
    bool Scan(const TCHAR* path) {
        m_path = path;
        m_length = 0;
        m_hasDot = false;
        m_topHash = Seed;
        if (!path || !*path) return false;
        bool partEmpty = true;
        for (const TCHAR* c = path; *c; ++c, ++m_length) {
            m_topHash = Add(m_topHash, *c);
            if (*c != u'.') {
                partEmpty = false;
                continue;
            }
            if (partEmpty) return false;
            partEmpty = true;
            m_hasDot = true;
        }
        return !partEmpty;
    }
    bool HasDot() const { return m_hasDot; }
    // The hash of the path continued from start (Seed: a path from the top level).
    size_t Hash(size_t start) const {
        if (start == Seed) return m_topHash;
        for (INT i = 0; i < m_length; ++i) start = Add(start, m_path[i]);
        return start;
    }
    // True when the path, relative to outer (null: the top level), names the object.
    bool Names(const UObject* object, const UObject* outer) const {
        INT end = m_length;
        const UObject* cur = object;
        while (end > 0) {
            INT begin = end;
            while (begin > 0 && m_path[begin - 1] != u'.') --begin;
            if (!cur || !IsName(cur->GetName(), m_path + begin, end - begin)) return false;
            cur = cur->GetOuter();
            end = begin - 1;
        }
        return cur == outer;
    }

private:
    static bool IsName(const TCHAR* name, const TCHAR* part, INT length) {
        for (INT i = 0; i < length; ++i)
            if (!name[i] || appToUpper(name[i]) != appToUpper(part[i])) return false;
        return name[length] == 0;
    }

    const TCHAR* m_path = nullptr;
    INT m_length = 0;
    bool m_hasDot = false;
    size_t m_topHash = Seed;
};
