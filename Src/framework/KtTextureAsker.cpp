#include "KtTextureAsker.h"

#include "KModuleState.h"
#include "KtWnd.h"
#include "UClass.h"

namespace {

FString NameOf(const KtWnd* window) {
    if (!window) return FString();
    FString name = window->GetWindowName();
    return name.IsEmpty() ? window->GetClass()->GetCppName() : name;
}

}  // namespace

KtTextureAsker::KtTextureAsker(const KtWnd* window) : m_name(NameOf(window)) { Enter(); }

KtTextureAsker::KtTextureAsker(const FString& windowName) : m_name(windowName) { Enter(); }

void KtTextureAsker::Enter() {
    KModuleState& state = KModule();
    m_outer = state.TextureAsker;
    state.TextureAsker = this;
}

KtTextureAsker::~KtTextureAsker() {
    KModuleState& state = KModule();
    if (state.TextureAsker == this) state.TextureAsker = m_outer;
}

FString KtTextureAsker::Current() {
    for (const KtTextureAsker* asker = KModule().TextureAsker; asker; asker = asker->m_outer)
        if (!asker->m_name.IsEmpty()) return asker->m_name;
    return FString();
}
