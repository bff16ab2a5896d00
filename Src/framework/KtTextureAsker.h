// The window on whose behalf textures are being loaded, for the report of a texture that is
// missing. A scope object names it while a definition record makes its window (the record's
// name) and while a window runs its create step (the window); scopes nest, the innermost one
// counts, and leaving a scope gives the outer one back.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KtWnd;

class KWINDOW_API KtTextureAsker {
public:
    explicit KtTextureAsker(const KtWnd* window);
    explicit KtTextureAsker(const FString& windowName);
    ~KtTextureAsker();
    KtTextureAsker(const KtTextureAsker&) = delete;
    KtTextureAsker& operator=(const KtTextureAsker&) = delete;

    // The window that asks now, as a report names it: its name, or its class when it has none;
    // empty outside every scope.
    static FString Current();

private:
    const KtWnd* m_window = nullptr;
    FString m_name;  // the record's name (kept: the scope may outlive the text it was given)
    const KtTextureAsker* m_outer = nullptr;
};
