// The paint-cache key functions of the controls that other classes paint with (KControlPaintKeys.cpp).
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class KtWnd;
class KtWndPaintKey;

// What KtButton's paint reads: its state, textures, drawn name and text offsets; 0 for a
// dropped-on button (its paint reads the drag state and may change its own).
KWINDOW_API UBOOL KtButtonPaintKey(KtWnd* window, KtWndPaintKey& key);
// What KtSliderBar's thumb paint reads: the thumb's offset and length and its three textures.
KWINDOW_API UBOOL KtSliderBarPaintKey(KtWnd* window, KtWndPaintKey& key);
