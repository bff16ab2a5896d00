// What a laid-out page asks of the window that shows it: its text metrics, its images, and a
// place for each link and form control. Positions are page coordinates relative to the
// window's top-left corner.
#pragma once

#include "KWindowApi.h"

class KtHtmlTextMetrics;
class UTexture;

// Where an anchor's text stands, for the hit zones that cover it.
struct KtHtmlLinkPlace {
    INT X = 0, Y = 0;
    INT LineStartX = 0;
    INT VOffset = 0;  // the vertical offset of the anchor's frame
    INT Width = 0, Height = 0;
    INT WrapWidth = 0;
    INT EndX = 0;
    INT FrameX = 0, FrameY = 0;
    bool operator==(const KtHtmlLinkPlace& o) const {
        return X == o.X && Y == o.Y && LineStartX == o.LineStartX && VOffset == o.VOffset && Width == o.Width &&
               Height == o.Height && WrapWidth == o.WrapWidth && EndX == o.EndX && FrameX == o.FrameX &&
               FrameY == o.FrameY;
    }
};

class KWINDOW_API KtHtmlLayoutHost {
public:
    virtual ~KtHtmlLayoutHost() = default;
    virtual KtHtmlTextMetrics& GetTextMetrics() = 0;
    // The image's texture (a stand-in when the name is null or unknown); null is allowed.
    virtual UTexture* RegisterImage(const TCHAR* name) = 0;
    // A "LINK" or "CMD" anchor (zone kind 1), an "ACTION" anchor (zone kind 0).
    virtual void RegisterLinker(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message) = 0;
    virtual void RegisterAction(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message) = 0;
    virtual void RegisterButton(INT x, INT y, INT width, INT height, const TCHAR* foreground, const TCHAR* background,
                                const TCHAR* action, const TCHAR* value) = 0;
    virtual void RegisterMultiEdit(INT x, INT y, INT width, INT height, const TCHAR* var) = 0;
    virtual void RegisterEdit(INT x, INT y, INT width, INT height, const TCHAR* var, INT editType, const TCHAR* action,
                              INT length) = 0;
    virtual void RegisterComboBox(INT x, INT y, INT width, INT height, const TCHAR* var, const TCHAR* list,
                                  const TCHAR* selection) = 0;
};
