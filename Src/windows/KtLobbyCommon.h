// What the lobby and creation screens share: system strings and system messages of the game
// data by number, a system message shown in the console's message bar, and the paint of a
// panel that is only its background.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

class KtGDevice;
struct KtRect;
class UTexture;

struct KWINDOW_API KtLobbyCommon {
    // The text of system string id, or an empty text.
    static FString SystemString(INT id);
    // The text of system message id, or an empty text.
    static FString SystemMessage(INT id);
    // System message id composed with one text parameter ("$s1").
    static FString SystemMessageWith(INT id, const TCHAR* parameter);
    // The text of system message id in the console's message bar.
    static void ShowMessage(INT id);
    // Clips to the panel, draws the texels (0, 0, texelW, texelH) of the background stretched to
    // the panel, resets the origin and ends the paint; answers 1.
    static INT PaintPanel(KtGDevice* device, const KtRect& panel, UTexture* background, INT texelW, INT texelH);
};
