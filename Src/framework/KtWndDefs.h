// Style bits of a window and the interface's private window messages.
#pragma once

#include "KWindowApi.h"
#include "VirtualKeys.h"
#include "WinMessages.h"

// Style bits (one DWORD per window).
enum EKtWndStyle : DWORD {
    KWS_VISIBLE = 0x2,
    KWS_PASSTHROUGH = 0x8,
    KWS_DRAWER = 0x10,
    KWS_TOOLTIP = 0x20,
    KWS_KEEPLINKED = 0x40,
    KWS_FRAME = 0x80,
    KWS_MODAL = 0x100,
    KWS_STUCKABLE = 0x1000,
    KWS_ICONABLE = 0x2000,
    KWS_NOEXITBUTTON = 0x4000,
    KWS_FORCEDISPATCH = 0x8000,
    KWS_HASSCROLLWND = 0x20000,
    KWS_SETTLED = 0x80000,
    KWS_CLIPTOPARENT = 0x100000,
    KWS_DRAGGABLE = 0x400000,
    KWS_ALWAYSONTOP = 0x800000,
    KWS_ALWAYSONBACK = 0x1000000,
    KWS_ALWAYSFULLALPHA = 0x2000000,
    KWS_SHOWINSTATE = 0x4000000,
    KWS_RESIZEFRAME = 0x8000000,
    KWS_HOOKKEYINPUT = 0x20000000,
};

// Private window messages of the interface.
enum EKtWndMessage : UINT {
    KWM_NOTIFY = 0x501,         // control notification: control id, event value
    KWM_BUTTONTIMER = 0x502,    // button disable timer started (0) or ended (1)
    KWM_DRAGOVER = 0x503,       // dragged item, source window
    KWM_DRAGEND = 0x504,        // drag left this window or ended
    KWM_DROP = 0x505,           // dropped item, point
    KWM_DROPSOURCE = 0x506,     // dropped item, drop target window
    KWM_POSTPAINT = 0x50A,      // drawing device
    KWM_SOCKET = 0x50B,
    KWM_SOCKETDATA = 0x50C,
    KWM_LOAD = 0x50E,
    KWM_XMLLOADED = 0x50F,
    KWM_TICK = 0x510,
    KWM_LANGCHANGED = 0x511,
    KWM_GOTFOCUS = 0x512,
    KWM_LOSTFOCUS = 0x513,
    KWM_ENTERSTATE = 0x514,
};

// The resize grip's fixed control id.
constexpr INT KWND_RESIZEFRAME_ID = 0x1F1F1F1F;
// The icon's fixed control id.
constexpr INT KWND_ICON_ID = 15;
// The most windows the root registers at once.
constexpr INT KWND_MAX_WINDOWS = 7000;
