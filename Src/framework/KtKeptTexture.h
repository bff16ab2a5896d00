// A texture found by its name and kept while no object's life ends: while none has, the object
// found is still the one at that path (its memory cannot have gone to another object), so it is
// taken with no look-up; after any death, or while the name finds nothing, it is looked up again.
#pragma once

#include "KWindowApi.h"
#include "CoreTypes.h"

class UTexture;

struct KWINDOW_API KtKeptTexture {
    UTexture* Texture = nullptr;
    QWORD Life = 0;

    // Whether Texture still stands for the name it was found by.
    bool Holds() const;
    // The texture of the name (KtObject::LoadTexture, with or without its fallback).
    UTexture* Find(const TCHAR* name, INT useFallback);
};
