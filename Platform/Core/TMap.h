// The engine's maps. TMap keeps insertion order; removing a pair keeps the order of the rest.
// FString keys compare without regard to case. TMultiMap keeps several values per key and
// answers the latest first.
#pragma once

#include "FString.h"
#include "TArray.h"

#include <functional>
#include <unordered_map>
#include <vector>

// Pairs sit in a vector in insertion order, and a hash index beside it files each pair's position
// under its key. TMapBase owns both and keeps them in step: an append adds to each, while a
// removal shifts the later positions and so rebuilds the whole index. TMap looks keys up through
// the index and keeps one pair per key; TMultiMap scans the vector from the back. Pointers and
// references handed out point into the vector, so an append or a removal can invalidate them.
template <class K>
struct TMapKeyHash {
    size_t operator()(const K& k) const { return std::hash<K>()(k); }
};
// TMapKeyEq compares with ==, which ignores case for FString, so the hash must ignore it too: keys
// that compare equal have to hash alike or the index misses them.
template <>
struct TMapKeyHash<FString> : FStringNoCaseHash {};
template <class K>
struct TMapKeyEq {
    bool operator()(const K& a, const K& b) const { return a == b; }
};

template <class K, class V>
class TMapBase {
public:
    struct Pair {
        K Key;
        V Value;
    };

    INT Num() const { return (INT)m_pairs.size(); }
    void Empty() {
        m_pairs.clear();
        m_index.clear();
    }

    // Iteration in insertion order. it.Key(), it.Value(), ++it, bool(it), it.RemoveCurrent().
    class TIterator {
    public:
        explicit TIterator(TMapBase& m) : m_map(m) {}
        explicit operator bool() const { return m_i < m_map.Num(); }
        // After RemoveCurrent the next pair already stands at m_i, so this step only clears the
        // flag. With A, B, C, removing B at 1 moves C to 1, and ++ stays there instead of skipping
        // C.
        TIterator& operator++() {
            if (!m_removed) ++m_i;
            m_removed = false;
            return *this;
        }
        K& Key() { return m_map.m_pairs[(size_t)m_i].Key; }
        V& Value() { return m_map.m_pairs[(size_t)m_i].Value; }
        // Step with ++ before using Key or Value again: until then they read the following pair,
        // or past the end when the last one was removed.
        void RemoveCurrent() {
            m_map.RemoveAt(m_i);
            m_removed = true;
        }

    private:
        TMapBase& m_map;
        INT m_i = 0;
        bool m_removed = false;
    };
    class TConstIterator {
    public:
        explicit TConstIterator(const TMapBase& m) : m_map(m) {}
        explicit operator bool() const { return m_i < m_map.Num(); }
        TConstIterator& operator++() {
            ++m_i;
            return *this;
        }
        const K& Key() const { return m_map.m_pairs[(size_t)m_i].Key; }
        const V& Value() const { return m_map.m_pairs[(size_t)m_i].Value; }

    private:
        const TMapBase& m_map;
        INT m_i = 0;
    };

    auto begin() { return m_pairs.begin(); }
    auto end() { return m_pairs.end(); }
    auto begin() const { return m_pairs.begin(); }
    auto end() const { return m_pairs.end(); }

    void GenerateKeyArray(TArray<K>& out) const {
        out.Empty();
        for (auto& p : m_pairs) out.AddItem(p.Key);
    }
    void GenerateValueArray(TArray<V>& out) const {
        out.Empty();
        for (auto& p : m_pairs) out.AddItem(p.Value);
    }

protected:
    void Append(const K& k, const V& v) {
        m_pairs.push_back(Pair{k, v});
        m_index.emplace(k, m_pairs.size() - 1);
    }
    void RemoveAt(INT i) {
        m_pairs.erase(m_pairs.begin() + i);
        Reindex();
    }
    void Reindex() {
        m_index.clear();
        for (size_t i = 0; i < m_pairs.size(); ++i) m_index.emplace(m_pairs[i].Key, i);
    }
    std::vector<Pair> m_pairs;
    std::unordered_multimap<K, size_t, TMapKeyHash<K>, TMapKeyEq<K>> m_index;
};

template <class K, class V>
class TMap : public TMapBase<K, V> {
    using Base = TMapBase<K, V>;

public:
    // Replaces the value of an existing key in place (its position is kept).
    V& Set(const K& key, const V& value) {
        if (V* v = Find(key)) {
            *v = value;
            return *v;
        }
        Base::Append(key, value);
        return Base::m_pairs.back().Value;
    }
    V* Find(const K& key) {
        auto it = Base::m_index.find(key);
        return it == Base::m_index.end() ? nullptr : &Base::m_pairs[it->second].Value;
    }
    const V* Find(const K& key) const {
        auto it = Base::m_index.find(key);
        return it == Base::m_index.end() ? nullptr : &Base::m_pairs[it->second].Value;
    }
    // A missing key gives a default V, which looks the same as a stored default; Contains tells
    // them apart.
    V FindRef(const K& key) const {
        const V* v = Find(key);
        return v ? *v : V();
    }
    UBOOL Contains(const K& key) const { return Find(key) != nullptr; }
    // Returns the number of pairs removed (0 or 1).
    INT Remove(const K& key) {
        auto it = Base::m_index.find(key);
        if (it == Base::m_index.end()) return 0;
        Base::RemoveAt((INT)it->second);
        return 1;
    }
    // Scans in insertion order, as values have no index, and answers the key of the first match or
    // null.
    const K* FindKey(const V& value) const {
        for (auto& p : Base::m_pairs)
            if (p.Value == value) return &p.Key;
        return nullptr;
    }
};

template <class K, class V>
class TMultiMap : public TMapBase<K, V> {
    using Base = TMapBase<K, V>;

public:
    void Add(const K& key, const V& value) { Base::Append(key, value); }
    // The latest value added under the key.
    V* Find(const K& key) {
        // The index is not asked, because find on an unordered_multimap may answer any of several
        // equal keys, not the latest.
        for (INT i = Base::Num() - 1; i >= 0; --i)
            if (TMapKeyEq<K>()(Base::m_pairs[(size_t)i].Key, key)) return &Base::m_pairs[(size_t)i].Value;
        return nullptr;
    }
    V FindRef(const K& key) {
        V* v = Find(key);
        return v ? *v : V();
    }
    // Every value under the key, latest first.
    void MultiFind(const K& key, TArray<V>& out) const {
        // Adds to out without emptying it. Pairs (a,1), (b,2), (a,3) asked for a append 3, then 1.
        for (INT i = Base::Num() - 1; i >= 0; --i)
            if (TMapKeyEq<K>()(Base::m_pairs[(size_t)i].Key, key)) out.AddItem(Base::m_pairs[(size_t)i].Value);
    }
    INT Remove(const K& key) {
        INT n = 0;
        // Going backwards, an erase at i moves only pairs already visited; the index is stale
        // until the single Reindex after the loop.
        for (INT i = Base::Num() - 1; i >= 0; --i)
            if (TMapKeyEq<K>()(Base::m_pairs[(size_t)i].Key, key)) {
                Base::m_pairs.erase(Base::m_pairs.begin() + i);
                ++n;
            }
        if (n) Base::Reindex();
        return n;
    }
    // Removes every duplicate of the pair, not just one, and returns how many went.
    INT RemovePair(const K& key, const V& value) {
        INT n = 0;
        for (INT i = Base::Num() - 1; i >= 0; --i)
            if (TMapKeyEq<K>()(Base::m_pairs[(size_t)i].Key, key) && Base::m_pairs[(size_t)i].Value == value) {
                Base::m_pairs.erase(Base::m_pairs.begin() + i);
                ++n;
            }
        if (n) Base::Reindex();
        return n;
    }
};
