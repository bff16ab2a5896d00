// Child-table kinds (KtChildRow) of the messenger's windows: a list box of a maximum row count
// and a shown row count (values {maximum, shown}), and a title frame of a kind, direction and
// size (values {kind, vertical, frame size}), each of the class named.
#pragma once

#include "KtChildTable.h"

struct MsnChild {
    template <class T>
    static KtWnd* List(KtWnd& owner, const KtChildRow& row) {
        return owner.MakeChild<T>(row.Place(), row.Values[0], row.Values[1]);
    }
    template <class T>
    static KtWnd* Frame(KtWnd& owner, const KtChildRow& row) {
        return owner.MakeChild<T>(row.Place(), row.Values[0], row.Values[1], row.Values[2]);
    }
};
