// A composite window's children as data: one row per child (its kind, control id, place, size,
// textures, caption, where the window keeps it), made in row order by KtMakeChildren. The kinds
// are the functions of KtChild (Src/controls/KtChild.h); docs/adding-a-window.md shows a window
// written this way.
#pragma once

#include "KControl.h"
#include "KtWnd.h"

#include <cstddef>
#include <utility>

struct KtChildRow;

// Makes the row's child under the owner (through KtWnd::MakeChild) and answers it, or null.
using KtChildKind = KtWnd* (*)(KtWnd& owner, const KtChildRow& row);
// Stores a made child where the owner keeps it (KtKeep, KtKeepAt).
using KtChildKeep = void (*)(KtWnd& owner, KtWnd* child);

struct KtChildRow {
    enum : INT { NoCaption = -1, NoEvent = -1 };

    KtChildKind Kind = nullptr;
    INT Id = 0;
    INT X = 0, Y = 0, W = 0, H = 0;
    // Texture names in the order the kind reads them (a button: normal, pushed, over, drop); a
    // null entry is no texture.
    const TCHAR* Textures[4] = {};
    // The system string the child shows (a button's name), or NoCaption.
    INT Caption = NoCaption;
    // Where the owner keeps the child, or null when it does not.
    KtChildKeep Keep = nullptr;
    // What the kind is built with, in the order the kind lists them (KtChild.h: a button's
    // flags; an edit box's edit type and settings; a progress bar's gap and time).
    INT Values[6] = {};
    // The event code the child reports with (KControl::SetEventCode), or NoEvent for its own.
    INT Event = NoEvent;
    DWORD Style = KWS_VISIBLE;
    // A fixed text the child shows where it has no system string (a button's name, a check
    // box's title), or null.
    const TCHAR* Label = nullptr;

    KtChildPlace Place() const { return KtChildPlace{Id, X, Y, W, H, Style}; }
    // The texture name at i, or an empty text.
    FString Texture(INT i) const { return i >= 0 && i < 4 && Textures[i] ? FString(Textures[i]) : FString(); }
};

// Makes the children of the rows in order: each through its kind, then its event code, then kept
// where its row says.
KWINDOW_API void KtMakeChildren(KtWnd& owner, const KtChildRow* rows, INT count);
template <size_t N>
void KtMakeChildren(KtWnd& owner, const KtChildRow (&rows)[N]) {
    KtMakeChildren(owner, rows, (INT)N);
}

// A kind for a window class that has no kind of its own: made from the row's first N values, in
// order (KtChildWith<KtMyGrid, 5> makes a KtMyGrid(v0, v1, v2, v3, v4)).
template <class T, INT N = 0>
KtWnd* KtChildWith(KtWnd& owner, const KtChildRow& row) {
    static_assert(N >= 0 && N <= 6, "a row holds six values");
    return [&]<size_t... I>(std::index_sequence<I...>) -> KtWnd* {
        return owner.MakeChild<T>(row.Place(), row.Values[I]...);
    }(std::make_index_sequence<N>{});
}

// The class and member type of a pointer to a member.
template <class M>
struct KtMemberOf;
template <class O, class T>
struct KtMemberOf<T* O::*> {
    using Owner = O;
    using Child = T;
};
template <class O, class T, size_t N>
struct KtMemberOf<T* (O::*)[N]> {
    using Owner = O;
    using Child = T;
    static constexpr size_t Count = N;
};

// Keeps the child in the owner's member (KtKeep<&KtMyWnd::m_pOKButton>); a child of another
// class is kept as null.
template <auto Member>
void KtKeep(KtWnd& owner, KtWnd* child) {
    using M = KtMemberOf<decltype(Member)>;
    static_cast<typename M::Owner&>(owner).*Member = Cast<typename M::Child>(child);
}
// Keeps the child at an index of the owner's member array (KtKeepAt<&KtMyWnd::m_pKeys, 3>).
template <auto Array, INT Index>
void KtKeepAt(KtWnd& owner, KtWnd* child) {
    using M = KtMemberOf<decltype(Array)>;
    static_assert(Index >= 0 && (size_t)Index < M::Count, "the index lies in the array");
    (static_cast<typename M::Owner&>(owner).*Array)[Index] = Cast<typename M::Child>(child);
}
