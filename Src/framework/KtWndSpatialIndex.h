// The root's index of its top-level windows for the mouse: each top-level window has a slot,
// in z-order (a higher slot lies above a lower one, as the top-level list does), and is either
// filed in the cells of a uniform grid that its rectangle covers, or kept in the list of windows
// that every mouse move visits (windows that reach children outside themselves: pass-through,
// drawers, forced dispatch, minimisable windows with an icon; frame windows, whose shown state
// follows their transitions; windows too large for the grid; a window whose handle the index
// cannot follow, as its window names another handle as its own). A count tree over the slots
// knows how many of the filed windows are shown between any two slots, so that a mouse move
// that visits only the windows near the pointer still knows how many shown top-level windows
// it passed.
#pragma once

#include "KWindowApi.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct KtWndHandle;
class KtWnd;

class KWINDOW_API KtWndSpatialIndex {
public:
    // Cells are CellSize pixels square; a window covering more than MaxCells of them goes to
    // the visit-always list instead.
    enum : int { CellShift = 6, CellSize = 1 << CellShift, MaxCells = 64 };

    // A new top-level window, on top of the others (its handle takes its slot in TopSlot).
    void Add(KtWndHandle* handle);
    // The window leaves the index (its handle's TopSlot back to -1).
    void Remove(KtWndHandle* handle);
    // Files the window again after its place, size, style or shown state changed; a window that
    // is gone (handle no longer valid) stays in its slot as hidden and nowhere in the grid.
    void Update(KtWndHandle* handle);

    // One past the highest slot given out: windows added later have higher slots.
    int SlotEnd() const { return (int)m_Slots.size(); }
    KtWndHandle* HandleAt(int slot) const { return m_Slots[slot].Handle; }
    // The slots below `below` of the windows that may hold the point (the grid cell's windows
    // whose rectangle holds it, and the visit-always list), highest first.
    void Candidates(int x, int y, int below, std::vector<int>& out) const;
    // How many counted (shown, grid-filed) windows have a slot in [from, to).
    int CountedBetween(int from, int to) const;
    // The highest slot below `below` of a counted window, or -1.
    int LastCountedBelow(int below) const;
    // Moves on whenever a window's filing changes: a walk over the slots started before knows
    // its list of candidates is stale.
    uint64_t Generation() const { return m_Generation; }
    // Between these, slots keep their numbers (a walk over the slots holds some).
    void BeginWalk() { ++m_Walking; }
    void EndWalk() { --m_Walking; }

private:
    enum : uint8_t { PlaceNone = 0, PlaceGrid = 1, PlaceAlways = 2 };
    struct FEntry {
        KtWndHandle* Handle = nullptr;
        uint8_t Place = PlaceNone;
        bool Counted = false;                // shown and filed in the grid: one in the count tree
        bool Superseded = false;             // the window was registered again under another handle
        int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // the rectangle's pixels, inclusive
    };
    static uint64_t CellKey(int cx, int cy) { return ((uint64_t)(uint32_t)cx << 32) | (uint32_t)cy; }
    // The filing the window asks for now.
    FEntry Describe(KtWndHandle* handle) const;
    void File(int slot);
    void Unfile(int slot);
    // Puts the entry in the slot's place, filed anew.
    void Store(int slot, const FEntry& now);
    // A superseded entry is visited always and counted never: the window tells its changes
    // through its other handle.
    static FEntry Settle(FEntry e);
    void TreeAdd(int slot, int delta);
    int TreePrefix(int count) const;  // counted windows in slots [0, count)
    // Gives the live windows slots 0..n-1 again in the same order, with room to grow.
    void Compact();

    std::vector<FEntry> m_Slots;
    std::vector<int> m_Tree;  // count tree (1-based) over the slots' Counted bits
    int m_Capacity = 0;
    int m_Live = 0;
    std::unordered_map<uint64_t, std::vector<int>> m_Cells;
    std::vector<int> m_Always;
    uint64_t m_Generation = 0;
    int m_Walking = 0;
};
