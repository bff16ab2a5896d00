#include "KtWndSpatialIndex.h"

#include "KtFrameWnd.h"
#include "KtWnd.h"
#include "KtWndHandle.h"

#include <algorithm>
#include <cmath>

namespace {
// Styles of windows whose children may answer outside the window's rectangle, or that answer
// through their icon.
constexpr DWORD VisitAlwaysStyles = KWS_PASSTHROUGH | KWS_DRAWER | KWS_FORCEDISPATCH | KWS_ICONABLE;

int ClampPixel(double v) {
    if (v < -1e9) return -1000000000;
    if (v > 1e9) return 1000000000;
    return (int)v;
}
}  // namespace

KtWndSpatialIndex::FEntry KtWndSpatialIndex::Describe(KtWndHandle* handle) const {
    FEntry e;
    e.Handle = handle;
    KtWnd* w = (handle->Registered && handle->valid) ? handle->window : nullptr;
    if (!w) return e;
    // A frame window counts as hidden while it slides or fades out, which its style does not
    // tell: it is looked at on every move, like the windows whose children reach outside them,
    // and like a window that tells its changes through another handle (or none yet).
    if (w->GetHandle() != handle || (w->GetKWindowStyle() & VisitAlwaysStyles) || Cast<KtFrameWnd>(w)) {
        e.Place = PlaceAlways;
        return e;
    }
    // Both point tests of the windows (the rectangle up to the whole pixels of its size, or up
    // to its floating size) lie inside these pixels.
    const KtRect& r = w->GetRect();
    e.X0 = r.position.x;
    e.Y0 = r.position.y;
    e.X1 = ClampPixel((double)r.position.x + std::max(0.0, std::ceil((double)r.width)));
    e.Y1 = ClampPixel((double)r.position.y + std::max(0.0, std::ceil((double)r.height)));
    const int64_t cells = (int64_t)((e.X1 >> CellShift) - (e.X0 >> CellShift) + 1) *
                          (int64_t)((e.Y1 >> CellShift) - (e.Y0 >> CellShift) + 1);
    e.Place = cells > MaxCells ? PlaceAlways : PlaceGrid;
    // The mouse visits a window only while it is shown (its style bit, for these windows).
    e.Counted = e.Place == PlaceGrid && w->IsShowWindow(0);
    return e;
}

void KtWndSpatialIndex::File(int slot) {
    FEntry& e = m_Slots[slot];
    if (e.Place == PlaceAlways) {
        m_Always.push_back(slot);
    } else if (e.Place == PlaceGrid) {
        for (int cx = e.X0 >> CellShift; cx <= (e.X1 >> CellShift); ++cx)
            for (int cy = e.Y0 >> CellShift; cy <= (e.Y1 >> CellShift); ++cy) m_Cells[CellKey(cx, cy)].push_back(slot);
    }
    if (e.Counted) TreeAdd(slot, 1);
}

void KtWndSpatialIndex::Unfile(int slot) {
    FEntry& e = m_Slots[slot];
    const auto drop = [slot](std::vector<int>& list) {
        auto it = std::find(list.begin(), list.end(), slot);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (e.Place == PlaceAlways) {
        drop(m_Always);
    } else if (e.Place == PlaceGrid) {
        for (int cx = e.X0 >> CellShift; cx <= (e.X1 >> CellShift); ++cx)
            for (int cy = e.Y0 >> CellShift; cy <= (e.Y1 >> CellShift); ++cy) {
                auto cell = m_Cells.find(CellKey(cx, cy));
                if (cell == m_Cells.end()) continue;
                drop(cell->second);
                if (cell->second.empty()) m_Cells.erase(cell);
            }
    }
    if (e.Counted) TreeAdd(slot, -1);
    e.Place = PlaceNone;
    e.Counted = false;
}

void KtWndSpatialIndex::Store(int slot, const FEntry& now) {
    Unfile(slot);
    m_Slots[slot] = now;
    File(slot);
    ++m_Generation;
}

void KtWndSpatialIndex::Add(KtWndHandle* handle) {
    if (!handle || handle->TopSlot >= 0) return;
    if ((int)m_Slots.size() == m_Capacity) Compact();
    // A window registered again: the handle it names as its own no longer speaks for it alone.
    if (KtWnd* w = handle->window)
        if (KtWndHandle* own = w->GetHandle())
            if (own != handle && own->TopSlot >= 0 && own->TopSlot < (int)m_Slots.size() &&
                m_Slots[own->TopSlot].Handle == own) {
                FEntry e = m_Slots[own->TopSlot];
                e.Superseded = true;
                Store(own->TopSlot, Settle(e));
            }
    const int slot = (int)m_Slots.size();
    m_Slots.push_back(FEntry());
    m_Slots[slot].Handle = handle;
    handle->TopSlot = slot;
    ++m_Live;
    Store(slot, Describe(handle));
}

KtWndSpatialIndex::FEntry KtWndSpatialIndex::Settle(FEntry e) {
    if (!e.Superseded) return e;
    if (e.Place != PlaceNone) e.Place = PlaceAlways;
    e.Counted = false;
    return e;
}

void KtWndSpatialIndex::Update(KtWndHandle* handle) {
    if (!handle || handle->TopSlot < 0 || handle->TopSlot >= (int)m_Slots.size()) return;
    const int slot = handle->TopSlot;
    const FEntry& old = m_Slots[slot];
    if (old.Handle != handle) return;
    FEntry now = Describe(handle);
    now.Superseded = old.Superseded;
    now = Settle(now);
    if (old.Place == now.Place && old.Counted == now.Counted && old.X0 == now.X0 && old.Y0 == now.Y0 &&
        old.X1 == now.X1 && old.Y1 == now.Y1)
        return;
    Store(slot, now);
}

void KtWndSpatialIndex::Remove(KtWndHandle* handle) {
    if (!handle || handle->TopSlot < 0 || handle->TopSlot >= (int)m_Slots.size()) return;
    const int slot = handle->TopSlot;
    if (m_Slots[slot].Handle != handle) return;
    Unfile(slot);
    m_Slots[slot] = FEntry();
    handle->TopSlot = -1;
    --m_Live;
    ++m_Generation;
}

void KtWndSpatialIndex::Candidates(int x, int y, int below, std::vector<int>& out) const {
    out.clear();
    auto cell = m_Cells.find(CellKey(x >> CellShift, y >> CellShift));
    if (cell != m_Cells.end())
        for (int slot : cell->second) {
            const FEntry& e = m_Slots[slot];
            if (slot < below && e.X0 <= x && x <= e.X1 && e.Y0 <= y && y <= e.Y1) out.push_back(slot);
        }
    for (int slot : m_Always)
        if (slot < below) out.push_back(slot);
    std::sort(out.begin(), out.end(), [](int a, int b) { return a > b; });
}

void KtWndSpatialIndex::TreeAdd(int slot, int delta) {
    for (int i = slot + 1; i <= m_Capacity; i += i & -i) m_Tree[i] += delta;
}

int KtWndSpatialIndex::TreePrefix(int count) const {
    int sum = 0;
    for (int i = std::min(count, m_Capacity); i > 0; i -= i & -i) sum += m_Tree[i];
    return sum;
}

int KtWndSpatialIndex::CountedBetween(int from, int to) const {
    from = std::max(from, 0);
    return to <= from ? 0 : TreePrefix(to) - TreePrefix(from);
}

int KtWndSpatialIndex::LastCountedBelow(int below) const {
    int k = TreePrefix(below);
    if (k == 0) return -1;
    // The k-th counted slot: descend the tree from its highest power of two.
    int pos = 0;
    int step = 1;
    while (step * 2 <= m_Capacity) step *= 2;
    for (; step > 0; step /= 2)
        if (pos + step <= m_Capacity && m_Tree[pos + step] < k) {
            pos += step;
            k -= m_Tree[pos];
        }
    return pos;  // 0-based slot of the k-th counted entry
}

void KtWndSpatialIndex::Compact() {
    // While half the slots are in use, or a walk over the slots is under way, the tree grows
    // and the slots stay; otherwise the live windows close up in their order.
    std::vector<FEntry> kept;
    if (m_Walking > 0 || m_Live * 2 >= (int)m_Slots.size()) {
        kept.swap(m_Slots);
    } else {
        for (FEntry& e : m_Slots)
            if (e.Handle) kept.push_back(e);
        m_Slots.clear();
    }
    m_Capacity = std::max(64, (int)kept.size() * 2);
    m_Tree.assign(m_Capacity + 1, 0);
    m_Cells.clear();
    m_Always.clear();
    m_Slots.clear();
    m_Slots.reserve(m_Capacity);
    for (const FEntry& e : kept) {
        const int slot = (int)m_Slots.size();
        m_Slots.push_back(e);
        if (e.Handle) e.Handle->TopSlot = slot;
        File(slot);
    }
    ++m_Generation;
}
