// A composite window's notifications as data: one row per route (the control id of the child
// that notifies, the event code it notifies with or any event, the window's handler), walked
// after the base dispatch by KtRouteNotification in place of a switch over control ids. A
// handler takes no argument or the notification's event code.
#pragma once

#include "KtWndDefs.h"

#include <cstddef>

template <class Owner>
struct KtRoute {
    // The event field of a route that takes every event of its control.
    static constexpr INT AnyEvent = (INT)0x80000000;

    using FPlain = INT (Owner::*)();
    using FWithEvent = INT (Owner::*)(INT event);

    constexpr KtRoute(INT id, INT event, FPlain handler) : Id(id), Event(event), Plain(handler) {}
    constexpr KtRoute(INT id, INT event, FWithEvent handler) : Id(id), Event(event), WithEvent(handler) {}

    INT Id;
    INT Event;
    FPlain Plain = nullptr;
    FWithEvent WithEvent = nullptr;

    bool Matches(INT id, INT event) const { return Id == id && (Event == AnyEvent || Event == event); }
    INT Call(Owner& owner, INT event) const { return Plain ? (owner.*Plain)() : (owner.*WithEvent)(event); }
};

// The first route that matches a control notification (KWM_NOTIFY: control id, event code) runs
// its handler: the answer is 1 when the handler answered a positive value, else 0. Another
// message, or a notification no route takes, answers unrouted.
template <class Owner, size_t N>
INT KtRouteNotification(Owner& owner, const KtRoute<Owner> (&routes)[N], UINT message, WPARAM wParam,
                        LPARAM lParam, INT unrouted = 0) {
    if (message != KWM_NOTIFY) return unrouted;
    const INT id = (INT)wParam, event = (INT)lParam;
    for (const KtRoute<Owner>& route : routes)
        if (route.Matches(id, event)) return route.Call(owner, event) > 0 ? 1 : 0;
    return unrouted;
}
