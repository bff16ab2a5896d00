#include "KtTextureAsker.h"

#include "KModuleState.h"
#include "KtWnd.h"
#include "UClass.h"

KtTextureAsker::KtTextureAsker(const KtWnd* window) : m_window(window), m_outer(KModule().TextureAsker) {
    KModule().TextureAsker = this;
}

KtTextureAsker::KtTextureAsker(const FString& windowName) : m_name(windowName), m_outer(KModule().TextureAsker) {
    KModule().TextureAsker = this;
}

KtTextureAsker::~KtTextureAsker() {
    KModuleState& state = KModule();
    if (state.TextureAsker == this) state.TextureAsker = m_outer;
}

FString KtTextureAsker::Current() {
    const KtTextureAsker* asker = KModule().TextureAsker;
    if (!asker) return FString();
    if (!asker->m_window) return asker->m_name;
    const FString name = asker->m_window->GetWindowName();
    return name.IsEmpty() ? asker->m_window->GetClass()->GetCppName() : name;
}
