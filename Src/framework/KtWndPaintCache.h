// The replay cache of the paint pass. A top-level window whose paint reads nothing that has
// changed since the last frame gets the operations it recorded then instead of being walked
// again. "Nothing has changed" is decided by the windows' change marks (KtWnd::NotePaintChange:
// every setter of what a paint reads stamps the window and the windows above it), checked
// against a small key of what the paint starts from (device, canvas, surroundings); a window
// that was marked has its whole key (KtWndPaintKey: all that its subtree's paint reads,
// compared exactly) taken and compared, so a mark without a real change costs one key. Only
// windows of classes whose key function is known take part: a top-level window with any other
// window in its painted subtree (a control whose paint reads the clock, a timer or outside data)
// is painted every frame, as are recordings of anything but drawing (fonts, text animation).
#pragma once

#include "FCanvasCallList.h"
#include "KtGDevice.h"
#include "KtWndPaintKey.h"

#include <memory>
#include <unordered_map>
#include <vector>

class KtWnd;
class UCanvas;
class UClass;
struct KtWndHandle;

class KWINDOW_API KtWndPaintCache {
public:
    // Writes what a window of one class reads in its paint handler (besides what the walk adds
    // for every window: class, handle, style, alpha, rectangle, state); answers 0 when this
    // window's paint cannot be keyed now (it would read the clock or outside data).
    using FKeyFunction = KtWndPaintKey::FKeyFunction;
    // Registers the key function of exactly one class (not its subclasses). Called at start-up.
    static void RegisterClassKey(UClass* (*staticClass)(), FKeyFunction function);

    void SetEnabled(UBOOL on);
    UBOOL IsEnabled() const { return m_bEnabled; }
    // Drops every recording. Asked while recordings are under way (from inside a paint), it takes
    // effect when the outermost of them ends: their entries stay until EndPaint is done with them.
    void Forget();

    // A recording under way: the entry it fills and where its operations start on the canvas.
    struct FRecording {
        void* Entry = nullptr;
        INT Start = 0;
        INT Mark = -1;  // the canvas's list at Start, in the pass's marks
        // The window had a recording and changed since: the caller offers each of its children
        // to Replay as an inner window, so that its unchanged children replay.
        bool OfferChildren = false;
        bool Inner = false;
    };
    // For one window that the paint pass paints with its subtree (a top-level window, or a
    // window directly under the native root window), before its paint: answers 1 after
    // replaying its recording (the window is not to be painted), 0 when the caller paints it;
    // then EndPaint with the same recording, after the window and its subtree are painted,
    // keeps the recording when it can. Recordings may nest. An inner window (a child of a
    // window that is being recorded again) is not counted among the top-level windows and does
    // not offer its own children.
    UBOOL Replay(KtWndHandle* handle, KtWnd* window, KtGDevice* device, LPARAM lParam, FRecording& recording,
                 UBOOL inner = 0);
    void EndPaint(const FRecording& recording, KtGDevice* device);
    // Whether the window's marks say its recording still holds (a hint for the walk's prefetch:
    // the children of a window that will be replayed are not read, its recording is asked for
    // instead); the window is the one that the walk will offer ahead places after its next.
    UBOOL IsUnmarked(KtWndHandle* handle, const KtWnd* window, INT ahead);

    // Counters of the last paint pass: top-level windows replayed and recorded, and inner windows
    // (children of a window recorded again) replayed and recorded (for tests).
    INT GetReplayed() const { return m_nReplayed - m_nInnerReplayed; }
    INT GetRecorded() const { return m_nRecorded; }
    INT GetInnerReplayed() const { return m_nInnerReplayed; }
    INT GetInnerRecorded() const { return m_nInnerRecorded; }
    // Checking the marks (tests): each replay the marks allow also takes the whole key, and a
    // key that differs from the recording's (a change that no mark reported) is counted. The
    // replay goes ahead as the marks say, so that a missed mark also shows in what is drawn.
    void SetVerifyMarks(UBOOL on) {
        m_bVerifyMarks = on != 0;
        m_nMarkMisses = 0;
    }
    INT GetMarkMisses() const { return m_nMarkMisses; }
    // Replays the marks allowed without taking a key, in the last paint pass.
    INT GetReplayedByMarks() const { return m_nReplayedByMarks; }
    // Starts a paint pass (the counters back to 0; now and then the recordings of windows that
    // the last pass did not paint are dropped).
    void BeginPass();

private:
    // What a top-level window's paint starts from besides the device's state: the canvas, the
    // transparency mode, the root window and the window's parent's rectangle (a texture clips to
    // it). A fixed row of values, compared whole.
    static constexpr INT ContextValues = 14;
    struct FContext {
        QWORD Values[ContextValues];
        bool operator==(const FContext& o) const;
    };
    struct FEntry {
        KtWndHandle* Handle = nullptr;
        unsigned Serial = 0;
        UBOOL Valid = 0;
        // The paint put the device's state back as it found it: a replay leaves the device alone.
        bool KeepsState = false;
        // Key has parts read outside the windows (Key.IsOutside, kept beside the marks' fields).
        bool Outside = false;
        size_t Place = 0;  // where the entry stands in the pass's order of look-ups
        QWORD LifeGeneration = 0;
        UINT LastPass = 0;
        // The window's key function, and the registrations it was found among.
        FKeyFunction Function = nullptr;
        size_t Registered = 0;
        // The paint clock when Key was taken: a window stamped later may have changed.
        QWORD Stamp = 0;
        FContext Context = {};
        // Shared with the frames' canvases that replayed it by reference: a new recording goes
        // into a new list while the old one is still referred to.
        std::shared_ptr<FCanvasCallList> Records;
        INT ClipX = 0, ClipY = 0, ClipW = 0, ClipH = 0;
        // What a replay by the marks reads ends here (and with the device's state at the start).
        KtGDevice::FPaintState Start;
        KtWndPaintKey Key;
        KtGDevice::FPaintState Exit;
    };
    void MakeContext(KtWnd* window, UCanvas* canvas, LPARAM lParam, FContext& context) const;
    // The key of a top-level window's subtree: 0 when a window it paints has no key function.
    // old: the window's key taken when the paint clock stood at stamp, with no object's life
    // ended since: the values of each window under it that has not changed since (and read
    // nothing outside the windows) are copied from it.
    static UBOOL MakeKey(KtWnd* window, FKeyFunction function, KtWndPaintKey& key,
                         const KtWndPaintKey* old = nullptr, QWORD stamp = 0);
    void ReplayEntry(FEntry& entry, UCanvas* canvas, KtGDevice* device);
    // The entry of a handle: the walk asks in the same order every frame, so the entry that
    // followed the last one found in the last pass is tried before the table (ahead: places
    // further on, for a look that does not move the order on).
    FEntry* Find(KtWndHandle* handle, size_t ahead, UBOOL move);
    // The entry is taken in this pass's order; Erase drops it and the orders that hold it.
    void Visit(FEntry* entry);
    void Erase(KtWndHandle* handle);
    static UBOOL AddWindow(KtWnd* window, FKeyFunction function, KtWndPaintKey& key, QWORD bits = 0);
    // Whether every window's part of the key that was read outside the windows is as recorded
    // (the windows themselves unchanged, as their marks say); a part read from one source whose
    // number has not moved is not taken again, and one found unchanged takes the new number.
    UBOOL OutsideUnchanged(KtWndPaintKey& key);
    // top: the keyed window's own children, whose segments the key notes (old and stamp as for
    // MakeKey).
    static UBOOL AddChildren(KtWnd* window, KtWnd* rootWnd, KtWndPaintKey& key, bool top = false,
                             const KtWndPaintKey* old = nullptr, QWORD stamp = 0);

    // EndPaint's work: keeps the recording when it can.
    void Keep(const FRecording& recording, KtGDevice* device);
    // Drops every entry now (no recording may be under way).
    void ForgetNow();

    UBOOL m_bEnabled = 1;
    bool m_bForgetPending = false;  // a Forget asked while recordings were under way
    std::unordered_map<KtWndHandle*, FEntry> m_entries;
    std::vector<FEntry*> m_order;      // this pass's look-ups
    std::vector<FEntry*> m_lastOrder;  // the last pass's
    // Where the canvas's list stood when each recording under way started, innermost last.
    std::vector<FCanvasCallList::FMark> m_marks;
    size_t m_next = 0;                 // the place in m_lastOrder of the next look-up
    KtWndPaintKey m_key;
    KtWndPaintKey m_fullKey;  // checking the marks: the key taken whole beside one that copied values
    FContext m_context = {};
    KtWndPaintKey m_outside;
    UBOOL m_bVerifyMarks = 0;
    INT m_nMarkMisses = 0;
    INT m_nReplayedByMarks = 0;
    UINT m_nPass = 0;
    INT m_nReplayed = 0;  // every replay, inner ones too
    INT m_nRecorded = 0;
    INT m_nInnerReplayed = 0;
    INT m_nInnerRecorded = 0;
};

// The key function of a class that writes its key itself (T::AddPaintKey), and an object that
// registers it for exactly T when it is made (one static object per class, in T's own file).
template <class T> UBOOL KtMemberPaintKey(KtWnd* window, KtWndPaintKey& key) {
    return static_cast<T*>(window)->AddPaintKey(key);
}
template <class T> struct TRegisterPaintKey {
    TRegisterPaintKey() { KtWndPaintCache::RegisterClassKey(&T::StaticClass, &KtMemberPaintKey<T>); }
};
