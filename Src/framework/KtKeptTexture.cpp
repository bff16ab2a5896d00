/*
 * Pairs a texture with the life generation it was found in and looks it up again once that moves
 * on.
 */
#include "KtKeptTexture.h"

#include "KtObject.h"

bool KtKeptTexture::Holds() const { return Texture && Life == UObject::GetLifeGeneration(); }

UTexture* KtKeptTexture::Find(const TCHAR* name, INT useFallback) {
    if (!Holds()) {
        Texture = KtObject::LoadTexture(name, useFallback);
        // Read after the load, so a death during the load does not outdate the new result.
        Life = UObject::GetLifeGeneration();
    }
    return Texture;
}
