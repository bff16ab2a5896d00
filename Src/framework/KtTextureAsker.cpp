/*
 * Scope objects form a chain through the module state: opening one puts it in front, closing it
 * puts its outer one back, and a lookup walks outwards until a scope yields a name. Scopes must
 * therefore close in the reverse order of opening.
 */
#include "KtTextureAsker.h"

#include "KModuleState.h"
#include "KtWnd.h"
#include "UClass.h"

KtTextureAsker::KtTextureAsker(const KtWnd* window) {
    if (window) {
        m_name = window->GetWindowName();
        // A window without a name is named by its class, which lives as long as the process.
        if (m_name.IsEmpty() && window->GetClass()) m_pClassName = &window->GetClass()->GetCppName();
    }
    // A scope without a name is entered too; CurrentName passes over it to the outer ones.
    Enter();
}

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

const TCHAR* KtTextureAsker::CurrentName() {
    for (const KtTextureAsker* asker = KModule().TextureAsker; asker; asker = asker->m_outer) {
        if (!asker->m_name.IsEmpty()) return *asker->m_name;
        if (asker->m_pClassName && !asker->m_pClassName->IsEmpty()) return **asker->m_pClassName;
    }
    return nullptr;
}

FString KtTextureAsker::Current() {
    const TCHAR* name = CurrentName();
    return name ? FString(name) : FString();
}
