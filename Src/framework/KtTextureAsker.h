// The window on whose behalf textures are being loaded, for the report of a texture that is
// missing. A scope object names it while a definition record makes its window (the record's
// name), while a window runs its create step (the window) and while a script's native acts on a
// window (the window the native addresses); scopes nest, the innermost one that names a window
// counts, and leaving a scope gives the outer one back.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KtWnd;

class KWINDOW_API KtTextureAsker {
public:
    // The window's name, or its C++ class when it has none; a null window names nothing.
    explicit KtTextureAsker(const KtWnd* window);
    // A window by name (a record's, or the name a script addresses); an empty one names nothing.
    explicit KtTextureAsker(const FString& windowName);
    ~KtTextureAsker();
    KtTextureAsker(const KtTextureAsker&) = delete;
    KtTextureAsker& operator=(const KtTextureAsker&) = delete;

    // The window that asks now, as the report names it; empty outside every scope that names one.
    static FString Current();
    // The same text without a copy, valid while the scope that names it lives; null outside
    // every scope that names one.
    static const TCHAR* CurrentName();

private:
    void Enter();

    // Taken when the scope opens, so that the scope never reaches back into its window: the
    // window's name, or (for a window without one) its class's name, kept by the class.
    FString m_name;
    const FString* m_pClassName = nullptr;
    const KtTextureAsker* m_outer = nullptr;
};
