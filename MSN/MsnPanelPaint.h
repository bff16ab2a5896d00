// What the messenger's windows share in painting: the device's origin at the window and its clip
// to the window's rectangle, a background drawn from the texture's top-left corner, and the end
// of the paint with the origin back at the screen's corner.
#pragma once

#include "KtGDevice.h"
#include "KtWnd.h"
#include "UMaterial.h"

class UTexture;

struct MsnPanelPaint {
    // The text colour of the messenger's windows.
    static constexpr DWORD TextColor = 0xFFDCDCDCu;
    // The size of a messenger page and the background that the panels of the page share.
    enum : INT { PageWidth = 256, PageHeight = 353 };
    static const TCHAR* BackTextureName() { return u"QxUI_Tz3.Msn.messenger_back1"; }

    // Origin and clip at the window.
    static void Clip(const KtWnd& window, KtGDevice* device) {
        const KtRect& r = window.GetRect();
        device->SetOrigin(r.position.x, r.position.y);
        device->SetClip(r.position.x, r.position.y, r.width, r.height);
    }
    // Origin and clip, then the background at (x, y) in w x h from the texture's (0, 0, w, h).
    static void Begin(const KtWnd& window, KtGDevice* device, UTexture* back, INT x, INT y, INT w, INT h) {
        Clip(window, device);
        if (back) device->DrawTexture(x, y, w, h, 0, 0, w, h, back, 255, 1);
    }
    // The page's background at (0, 0) in 256 x 353.
    static void Begin(const KtWnd& window, KtGDevice* device, UTexture* back) {
        Begin(window, device, back, 0, 0, PageWidth, PageHeight);
    }
    // The background over the whole window.
    static void BeginFull(const KtWnd& window, KtGDevice* device, UTexture* back) {
        Begin(window, device, back, 0, 0, appTrunc(window.GetRect().width), appTrunc(window.GetRect().height));
    }
    static void End(KtGDevice* device) {
        device->EndPaint();
        device->SetOrigin(0, 0);
    }
};
