// The window operations that the handle natives and their name-addressed twins share: the
// argument conversions and the few steps of their own that a native adds to the window's
// operation.
#pragma once

#include "KWindowApi.h"
#include "FString.h"

class KtWnd;
struct FRect;

class KWINDOW_API WindowNativeOps {
public:
    // The anchor point code of a name ("TopLeft" 1 ... "BottomRight" 9, without regard to
    // case); 0 for any other text, the empty one included.
    static INT AnchorPointCode(const FString& name);
    // The relative window of an anchor: the window the name finds, or the console's native root
    // window for an empty name.
    static KtWnd* FindAnchorRelative(const FString& relativeTo);
    // Anchors window (when both are there) to relative by the two point names.
    static void SetAnchor(KtWnd* window, KtWnd* relative, const FString& relativePoint, const FString& anchorPoint,
                          INT offsetX, INT offsetY);
    // Warns about an anchored window, naming it by shownName, then hands the move on.
    static void Move(KtWnd* window, const FString& shownName, INT dx, INT dy, FLOAT seconds);
    static void MoveShake(KtWnd* window, INT distance, INT back, FLOAT seconds);
    // x and y as they are; width and height truncated toward zero.
    static FRect GetRect(KtWnd* window);
    static void SetResizeFrameSize(KtWnd* window, INT width, INT height);
    static void SetUITimer(KtWnd* window, INT id, INT interval);
    static void KillUITimer(KtWnd* window, INT id);
};
