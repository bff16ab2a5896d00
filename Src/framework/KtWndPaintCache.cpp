#include "KtWndPaintCache.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtChildSnapshot.h"
#include "KtFrameWnd.h"
#include "KtWnd.h"
#include "UCanvas.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct FClassKey {
    UClass* (*StaticClass)();
    KtWndPaintCache::FKeyFunction Function;
};

std::vector<FClassKey>& ClassKeys() {
    static std::vector<FClassKey> keys;
    return keys;
}

// The key function of exactly this class (a subclass may paint differently: it has none). The
// registered classes are looked through once per class and the answer kept in a small table by
// class address, so that the walk's question costs one load and a compare.
KtWndPaintCache::FKeyFunction KeyFunctionOf(const KtWnd* window) {
    struct FSlot {
        UClass* Class = nullptr;
        KtWndPaintCache::FKeyFunction Function = nullptr;
        size_t Registered = 0;  // the registrations the answer was found among
    };
    static FSlot slots[256];
    std::vector<FClassKey>& keys = ClassKeys();
    UClass* const cls = window->GetClass();
    FSlot& slot = slots[((UPTRINT)cls >> 4 ^ (UPTRINT)cls >> 12) & 255];
    if (slot.Class == cls && slot.Registered == keys.size()) return slot.Function;
    KtWndPaintCache::FKeyFunction function = nullptr;
    for (const FClassKey& k : keys)
        if (k.StaticClass() == cls) {
            function = k.Function;
            break;
        }
    slot = {cls, function, keys.size()};
    return function;
}

// The plain window paints nothing.
UBOOL PlainWindowKey(KtWnd*, KtWndPaintKey&) { return 1; }

UBOOL FrameWindowKey(KtWnd* window, KtWndPaintKey& key) {
    KtFrameWnd* frame = static_cast<KtFrameWnd*>(window);
    key.Add(frame->IsDrawerClipped());
    key.AddRect(frame->GetDrawerClipRect());
    key.Add((QWORD)(DWORD)frame->GetFrameSize() << 32 | (DWORD)frame->GetFrameDirection());
    key.AddPointer(frame->GetBackTexture());
    return 1;
}

struct FFrameworkKeys {
    FFrameworkKeys() {
        KtWndPaintCache::RegisterClassKey(&KtWnd::StaticClass, &PlainWindowKey);
        KtWndPaintCache::RegisterClassKey(&KtFrameWnd::StaticClass, &FrameWindowKey);
    }
} GFrameworkKeys;

// Operations a replay may repeat: drawing and clipping. Anything else (fonts, text animation,
// conversions, observer modes) changes the canvas beyond its list and is recorded live. The
// engine's views (a scene, the radar's own marks, the player's map mark) are drawn by the engine
// from its state when the operation is carried out: the operation itself is the same.
bool IsReplayable(ECanvasOp op) {
    switch (op) {
    case CANVAS_Viewport:
    case CANVAS_RadarBack:
    case CANVAS_RadarEtc:
    case CANVAS_RadarTarget:
    case CANVAS_MinimapLoc:
    case CANVAS_Text:
    case CANVAS_Digit:
    case CANVAS_Tile:
    case CANVAS_TileUV:
    case CANVAS_TileRect:
    case CANVAS_TileColor:
    case CANVAS_FillRect:
    case CANVAS_Line:
    case CANVAS_Clip:
    case CANVAS_Flush: return true;
    default: return false;
    }
}

}  // namespace

void KtWndPaintCache::RegisterClassKey(UClass* (*staticClass)(), FKeyFunction function) {
    ClassKeys().push_back({staticClass, function});
}

void KtWndPaintCache::SetEnabled(UBOOL on) {
    m_bEnabled = on != 0;
    if (!m_bEnabled) Forget();
}

void KtWndPaintCache::Forget() {
    // A recording under way holds its entry (and the pass's order holds entries): it ends first.
    if (!m_marks.empty()) {
        m_bForgetPending = true;
        return;
    }
    ForgetNow();
}

void KtWndPaintCache::ForgetNow() {
    m_bForgetPending = false;
    m_marks.clear();
    m_entries.clear();
    m_order.clear();
    m_lastOrder.clear();
    m_next = 0;
}

KtWndPaintCache::FEntry* KtWndPaintCache::Find(KtWndHandle* handle, size_t ahead, UBOOL move) {
    const size_t at = m_next + ahead;
    if (at < m_lastOrder.size() && m_lastOrder[at]->Handle == handle) {
        if (move) m_next = at + 1;
        return m_lastOrder[at];
    }
    const auto found = m_entries.find(handle);
    if (found == m_entries.end()) return nullptr;
    FEntry* entry = &found->second;
    // The order changed here: it goes on from this entry's place.
    if (move && entry->Place < m_lastOrder.size() && m_lastOrder[entry->Place] == entry) m_next = entry->Place + 1;
    return entry;
}

void KtWndPaintCache::Visit(FEntry* entry) {
    entry->LastPass = m_nPass;
    entry->Place = m_order.size();
    m_order.push_back(entry);
}

void KtWndPaintCache::Erase(KtWndHandle* handle) {
    if (m_entries.erase(handle) == 0) return;
    m_order.clear();
    m_lastOrder.clear();
    m_next = 0;
}

void KtWndPaintCache::BeginPass() {
    ++m_nPass;
    m_nReplayed = m_nRecorded = m_nReplayedByMarks = m_nInnerReplayed = m_nInnerRecorded = 0;
    m_lastOrder.swap(m_order);
    m_order.clear();
    m_marks.clear();
    m_next = 0;
    // A pass that ended without closing its recordings (a paint that threw) leaves no entry held.
    if (m_bForgetPending) ForgetNow();
    if (m_nPass % 64 == 0) {
        m_lastOrder.clear();
        for (auto it = m_entries.begin(); it != m_entries.end();)
            it = m_nPass - it->second.LastPass > 1 ? m_entries.erase(it) : std::next(it);
    }
}

bool KtWndPaintCache::FContext::operator==(const FContext& o) const {
    return std::equal(Values, Values + ContextValues, o.Values);
}

// What the walk reads of a window it paints, the window itself named before by the caller: one
// value of its style, alpha, enable flag and state (with the caller's bits), its class, its
// rectangle and clip offsets, then what its class's paint reads.
UBOOL KtWndPaintCache::AddWindow(KtWnd* window, FKeyFunction function, KtWndPaintKey& key, QWORD bits) {
    if (!function) return 0;
    const DWORD style = window->GetWindowStyle();
    key.Add((QWORD)style << 32 | (QWORD)window->GetAlpha() << 8 | bits | (window->IsEnable() ? 2u : 0u) |
            (window->IsCurrentState() ? 1u : 0u));
    key.AddPointer(window->GetClass());
    key.AddRect(window->GetRect());
    key.Add((QWORD)(DWORD)window->GetClipOffsetX() << 32 | (DWORD)window->GetClipOffsetY());
    key.BeginWindow();
    const UBOOL keyed = function(window, key);
    key.EndWindow(window, function);
    return keyed;
}

UBOOL KtWndPaintCache::OutsideUnchanged(KtWndPaintKey& key) {
    m_outside.SetOutsideOnly(true);
    for (KtWndPaintKey::FOutsideSpan& span : key.GetOutsideSpans()) {
        if (span.IsCurrent()) continue;
        m_outside.Clear();
        m_outside.BeginWindow();
        // Only what the function writes after ReadsOutside is compared: the window's marks
        // vouch for the rest.
        if (!span.Function(span.Window, m_outside) || !m_outside.HasWindowOutside() ||
            m_outside.Num() - m_outside.GetOutsideStart() != span.End - span.Start ||
            !key.HasAt(span.Start, m_outside, m_outside.GetOutsideStart()))
            return 0;
        span.Source = m_outside.GetWindowSource();
        span.Change = m_outside.GetWindowSourceChange();
    }
    return 1;
}

// The children as the paint walk visits them (bottom of the z-order first), each with what
// decides whether and how it is painted.
UBOOL KtWndPaintCache::AddChildren(KtWnd* window, KtWnd* rootWnd, KtWndPaintKey& key, bool top,
                                   const KtWndPaintKey* old, QWORD stamp) {
    if (!window->IsCurrentState() || !(window->GetWindowStyle() & KWS_VISIBLE)) return 1;
    const KtChildSnapshot children(window, KtChildSnapshot::BottomUp);
    key.Add((QWORD)children.Num() << 1 | (window == rootWnd ? 1 : 0));
    size_t next = 0;  // the old key's segment the walk expects next
    for (INT i = 0; i < children.Num(); ++i) {
        key.AddPointer(children.Handle(i));
        KtWnd* child = children.Live(i);
        key.AddPointer(child);
        if (!child || !child->IsCurrentState()) continue;
        const DWORD style = child->GetWindowStyle();
        const QWORD minimised = (style & KWS_ICONABLE) && child->IsMinimizedWindow() ? 4 : 0;
        // The walk paints a shown child in place, with its alpha (the value AddWindow starts with);
        // a minimised one's icon stands for it, with the child's alpha.
        if (style & KWS_VISIBLE) {
            const INT start = key.Num();
            const size_t spans = key.NumOutsideSpans();
            // A child not marked since the old key was taken writes what it wrote then (its
            // marks vouch for its subtree, as for a replay; what it read outside the windows is
            // taken again).
            const KtWndPaintKey::FSegment* kept =
                old && child->GetPaintStamp() <= stamp ? old->FindSegment(child, next) : nullptr;
            if (kept && !kept->Outside) key.AppendValues(*old, kept->Start, kept->End);
            else if (!AddWindow(child, KeyFunctionOf(child), key, minimised) || !AddChildren(child, rootWnd, key))
                return 0;
            if (top) key.NoteSegment(child, start, key.NumOutsideSpans() != spans);
            continue;
        }
        key.Add((QWORD)style << 32 | (minimised ? (QWORD)child->GetAlpha() << 8 | minimised : 0));
        if (!minimised) continue;
        KtWnd* icon = child->GetIcon();
        key.AddPointer(icon);
        if (icon && !AddWindow(icon, KeyFunctionOf(icon), key)) return 0;
    }
    return 1;
}

void KtWndPaintCache::MakeContext(KtWnd* window, UCanvas* canvas, LPARAM lParam, FContext& context) const {
    const auto pair = [](INT high, INT low) { return (QWORD)(DWORD)high << 32 | (DWORD)low; };
    const auto bits = [](FLOAT value) {
        DWORD b = 0;
        std::memcpy(&b, &value, sizeof(b));
        return (QWORD)b;
    };
    KConsoleServices* console = KConsoleServices::Get();
    KtWnd* parent = window->GetParentWnd();
    const KtRect place = parent ? parent->GetRect() : KtRect();
    QWORD* v = context.Values;
    *v++ = (QWORD)(UPTRINT)canvas;
    *v++ = pair(canvas->SizeX, canvas->SizeY);
    *v++ = bits(canvas->ScaleFactor);
    *v++ = pair(canvas->ClipX, canvas->ClipY);
    *v++ = pair(canvas->ClipW, canvas->ClipH);
    // The fonts measure and lay out the texts: the slots as they stand (a font that died since
    // the recording is told by the life generation the entry keeps).
    *v++ = (QWORD)canvas->GetFontGeneration() << 1 | (canvas->IsTextAnimOn() ? 1 : 0);
    *v++ = (QWORD)(DWORD)GIsTransparencyMode;
    *v++ = (QWORD)lParam;
    *v++ = (QWORD)(UPTRINT)(console ? console->GetRootWnd() : nullptr);
    *v++ = (QWORD)(UPTRINT)parent;
    *v++ = pair(place.position.x, place.position.y);
    *v++ = bits(place.width);
    *v++ = bits(place.height);
    *v++ = 0;
}

UBOOL KtWndPaintCache::MakeKey(KtWnd* window, FKeyFunction function, KtWndPaintKey& key, const KtWndPaintKey* old,
                               QWORD stamp) {
    key.Clear();
    KConsoleServices* console = KConsoleServices::Get();
    KtWnd* rootWnd = console ? console->GetRootWnd() : nullptr;
    key.AddPointer(window);
    return AddWindow(window, function, key) && AddChildren(window, rootWnd, key, true, old, stamp);
}

void KtWndPaintCache::ReplayEntry(FEntry& entry, UCanvas* canvas, KtGDevice* device) {
    canvas->Calls.AppendReference(entry.Records);
    canvas->ClipX = entry.ClipX, canvas->ClipY = entry.ClipY, canvas->ClipW = entry.ClipW, canvas->ClipH = entry.ClipH;
    // The device is in the state the paint started from: only a paint that left another one
    // has it put back.
    if (!entry.KeepsState) device->SetPaintState(entry.Exit);
    ++m_nReplayed;
}

UBOOL KtWndPaintCache::Replay(KtWndHandle* handle, KtWnd* window, KtGDevice* device, LPARAM lParam,
                              FRecording& recording, UBOOL inner) {
    recording = FRecording();
    UCanvas* canvas = device ? device->GetCanvas() : nullptr;
    if (!m_bEnabled || !canvas) return 0;
    FEntry* entry = m_entries.empty() ? nullptr : Find(handle, 0, 1);
    // The entry of the same window keeps its key function; another window's is found by class.
    const size_t registered = ClassKeys().size();
    const bool same = entry && entry->Serial == handle->Serial && entry->Registered == registered;
    const FKeyFunction function = same ? entry->Function : KeyFunctionOf(window);
    // A window of a class without a key function is painted.
    if (!function) {
        if (entry) Erase(handle);
        return 0;
    }
    MakeContext(window, canvas, lParam, m_context);
    const UBOOL usable = same && entry->Valid && entry->LifeGeneration == UObject::GetLifeGeneration() &&
                         entry->Context == m_context && device->HasPaintState(entry->Start);
    // The marks answer for everything but what the key functions read outside the windows:
    // those windows' parts of the key are taken again (unless their source says unchanged).
    if (usable && !KtWnd::HasIrregularLinks() && window->GetPaintStamp() <= entry->Stamp &&
        (!entry->Outside || entry->Key.AreOutsideSpansCurrent() || OutsideUnchanged(entry->Key))) {
        Visit(entry);
        if (m_bVerifyMarks && !(MakeKey(window, function, m_key) && m_key == entry->Key)) ++m_nMarkMisses;
        ReplayEntry(*entry, canvas, device);
        if (inner) ++m_nInnerReplayed;
        else ++m_nReplayedByMarks;
        return 1;
    }
    // A change was marked (or the marks cannot tell): the whole key decides. Changes from now
    // on take a newer stamp than this key's.
    const QWORD stamp = KtWnd::GetPaintClock();
    KtWnd::AdvancePaintClock();
    // The key the entry holds, of the same window with no object's life ended since, gives the
    // values of the children that were not marked since it was taken.
    const KtWndPaintKey* old = same && entry->Valid && entry->LifeGeneration == UObject::GetLifeGeneration() &&
                                       !KtWnd::HasIrregularLinks()
                                   ? &entry->Key
                                   : nullptr;
    if (!MakeKey(window, function, m_key, old, old ? entry->Stamp : 0)) {
        if (entry) Erase(handle);
        return 0;
    }
    // Checking the marks: the key taken whole must be the one that copied what the marks vouched for.
    if (old && m_bVerifyMarks && !(MakeKey(window, function, m_fullKey) && m_fullKey == m_key)) ++m_nMarkMisses;
    if (usable && m_key == entry->Key) {
        Visit(entry);
        entry->Stamp = stamp;
        // The new key's outside parts carry their sources' numbers of now.
        entry->Key.Swap(m_key);
        entry->Outside = entry->Key.IsOutside();
        ReplayEntry(*entry, canvas, device);
        if (inner) ++m_nInnerReplayed;
        return 1;
    }
    // A window recorded before has changed: its children are offered on their own, so that the
    // unchanged ones replay (their entries are made at the first change, not for every window).
    recording.OfferChildren = !inner && same && entry->Valid;
    recording.Inner = inner != 0;
    if (!entry) entry = &m_entries[handle];
    Visit(entry);
    entry->Handle = handle;
    entry->Valid = 0;
    entry->Serial = handle->Serial;
    entry->LifeGeneration = UObject::GetLifeGeneration();
    entry->Function = function;
    entry->Registered = registered;
    entry->Stamp = stamp;
    entry->Context = m_context;
    device->GetPaintState(entry->Start);
    // The old recording is done with: unless a canvas still refers to it, it lets go of the
    // children's recordings now, so that a child recorded again refills its own in place.
    if (entry->Records && entry->Records.use_count() == 1) entry->Records->Clear();
    entry->Key.Swap(m_key);
    entry->Outside = entry->Key.IsOutside();
    recording.Entry = entry;
    recording.Start = canvas->Calls.Num();
    recording.Mark = (INT)m_marks.size();
    m_marks.push_back(canvas->Calls.GetMark());
    return 0;
}

UBOOL KtWndPaintCache::IsUnmarked(KtWndHandle* handle, const KtWnd* window, INT ahead) {
    if (!m_bEnabled || m_entries.empty()) return 0;
    const FEntry* found = Find(handle, (size_t)ahead, 0);
    if (!found) return 0;
    const FEntry& entry = *found;
    if (!(entry.Valid && entry.Serial == handle->Serial && window->GetPaintStamp() <= entry.Stamp &&
          (!entry.Outside || entry.Key.AreOutsideSpansCurrent())))
        return 0;
    // The replay compares the starting point and appends the recording by reference: the rest of
    // the entry's fields it reads and the recording's list are asked for now.
    const char* fields = reinterpret_cast<const char*>(&entry);
    const char* const hotEnd = reinterpret_cast<const char*>(&entry.Key);
    for (const char* at = fields + 64; at < hotEnd; at += 64) __builtin_prefetch(at);
    if (entry.Records) __builtin_prefetch(entry.Records.get());
    return 1;
}

void KtWndPaintCache::EndPaint(const FRecording& recording, KtGDevice* device) {
    Keep(recording, device);
    // A Forget asked during the paint takes effect once no recording holds an entry.
    if (m_bForgetPending && m_marks.empty()) ForgetNow();
}

void KtWndPaintCache::Keep(const FRecording& recording, KtGDevice* device) {
    FEntry* entry = static_cast<FEntry*>(recording.Entry);
    const INT start = recording.Start;
    // The recording's mark, and those of recordings that started inside it, are done with.
    FCanvasCallList::FMark mark;
    if (recording.Mark >= 0 && (size_t)recording.Mark < m_marks.size()) {
        mark = m_marks[(size_t)recording.Mark];
        m_marks.resize((size_t)recording.Mark);
    }
    UCanvas* canvas = device ? device->GetCanvas() : nullptr;
    // A paint during which something died, or that drew on another canvas, is not kept.
    if (!entry || (QWORD)(UPTRINT)canvas != entry->Context.Values[0] || entry->LifeGeneration != UObject::GetLifeGeneration() ||
        canvas->Calls.Num() < start)
        return;
    const INT count = canvas->Calls.Num() - start;
    // A recording that a canvas still refers to stays as it is.
    if (!entry->Records || entry->Records.use_count() > 1) entry->Records = std::make_shared<FCanvasCallList>();
    else entry->Records->Clear();
    // The recordings that the children replayed stay shared: only what was painted here is copied.
    entry->Records->AppendRangeReferring(canvas->Calls, start, count);
    // Only what was painted here is checked (the recordings referred to were checked when they
    // were kept): a paint that did more than draw is not kept, and lets go of what it referred to.
    if (!entry->Records->AllOwnRecords(&IsReplayable)) {
        entry->Records->Clear();
        return;
    }
    // The canvas keeps the operations once: what it recorded becomes a reference to the recording.
    if (canvas->Calls.TruncateTo(mark)) canvas->Calls.AppendReference(entry->Records);
    entry->ClipX = canvas->ClipX, entry->ClipY = canvas->ClipY, entry->ClipW = canvas->ClipW, entry->ClipH = canvas->ClipH;
    device->GetPaintState(entry->Exit);
    entry->KeepsState = entry->Exit == entry->Start;
    entry->Valid = 1;
    if (recording.Inner) ++m_nInnerRecorded;
    else ++m_nRecorded;
}
