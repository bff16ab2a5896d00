/*
 * Carries out window operations for the script natives, which pass in a window they have already
 * looked up and which may be null. Each operation tests that pointer itself, so a native can hand
 * over its lookup result directly. Anchoring takes two steps: FindAnchorRelative picks the
 * reference window, then SetAnchor turns the point names into codes and applies them.
 */
#include "WindowNativeOps.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtWnd.h"
#include "ScriptStructs.h"
#include "UIScriptLookup.h"
#include "XMLUIManager.h"

namespace {
// The order matters: AnchorPointCode returns the index plus one, so "CenterRight" at index 5 gives
// 6.
const TCHAR* const AnchorPointNames[] = {u"TopLeft",    u"TopCenter",   u"TopRight",     u"CenterLeft", u"CenterCenter",
                                         u"CenterRight", u"BottomLeft", u"BottomCenter", u"BottomRight"};
}

INT WindowNativeOps::AnchorPointCode(const FString& name) {
    for (INT i = 0; i < (INT)ARRAY_COUNT(AnchorPointNames); ++i)
        if (name == FString(AnchorPointNames[i])) return i + 1;
    return 0;
}

KtWnd* WindowNativeOps::FindAnchorRelative(const FString& relativeTo) {
    if (!relativeTo.IsEmpty()) return UIScriptLookup::FindControl(relativeTo);
    KConsoleWnd* console = KModule().Console;
    return console ? console->GetRootWnd() : nullptr;
}

void WindowNativeOps::SetAnchor(KtWnd* window, KtWnd* relative, const FString& relativePoint,
                                const FString& anchorPoint, INT offsetX, INT offsetY) {
    if (!window || !relative) return;
    // The window's own point goes first, the reverse of the parameter order here. An unknown point
    // name does not stop the call; it is passed as 0.
    window->SetAnchor(AnchorPointCode(anchorPoint), AnchorPointCode(relativePoint), relative, offsetX, offsetY);
}

void WindowNativeOps::Move(KtWnd* window, const FString& shownName, INT dx, INT dy, FLOAT seconds) {
    if (!window) return;
    if (window->IsAnchored()) XMLUIManager::PrintErrorMsg(u"Cannot move anchored window(%s)", *shownName);
    window->MoveWindow(dx, dy, seconds);
}

void WindowNativeOps::MoveShake(KtWnd* window, INT distance, INT back, FLOAT seconds) {
    if (!window) return;
    // As in Move, being anchored only prints the message; the shake still goes ahead.
    if (window->IsAnchored())
        XMLUIManager::PrintErrorMsg(u"Cannot move anchored window(%s)", *window->GetWindowName());
    window->MoveWindowShake(distance, back, seconds);
}

FRect WindowNativeOps::GetRect(KtWnd* window) {
    FRect r;
    if (!window) return r;
    KtRect rect;
    window->GetWindowRect(rect);
    r.X = rect.position.x;
    r.Y = rect.position.y;
    r.Width = (INT)rect.width;
    r.Height = (INT)rect.height;
    return r;
}

void WindowNativeOps::SetResizeFrameSize(KtWnd* window, INT width, INT height) {
    if (!window) return;
    KtRect rect;
    // Read first so that the rectangle keeps its position while its size is replaced.
    window->GetResizeFrameRect(rect);
    rect.width = (FLOAT)width;
    rect.height = (FLOAT)height;
    window->SetResizeFrameRect(rect);
}

void WindowNativeOps::SetUITimer(KtWnd* window, INT id, INT interval) {
    KConsoleWnd* console = KModule().Console;
    // The console runs the timer, so without one the request is dropped silently.
    if (window && console) console->KSetTimer(id, interval, window);
}

void WindowNativeOps::KillUITimer(KtWnd* window, INT id) {
    KConsoleWnd* console = KModule().Console;
    if (window && console) console->KKillTimer(id, window);
}
