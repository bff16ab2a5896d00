#include "UIScriptLookup.h"

#include "EngineGlobals.h"
#include "KtWnd.h"
#include "UQxConsoleWnd.h"
#include "UWindowHandle.h"
#include "XMLUIManager.h"

KtWnd* UIScriptLookup::FindByName(const FString& name) {
    if (name.IsEmpty() || !GQxConsole) return nullptr;
    KtWnd* found = GQxConsole->FindXMLControl(name);
    return found && found->IsA(KtWnd::StaticClass()) ? found : nullptr;
}

KtWnd* UIScriptLookup::FindControl(const FString& name, KtWnd* owner) {
    return name.IsEmpty() ? nullptr : XMLUIManager::FindControl(name, owner);
}

KtWnd* UIScriptLookup::TargetOf(const UWindowHandle* handle) {
    if (!handle) return nullptr;
    KtWnd* target = handle->GetTargetWnd();
    // A script may keep a handle after its window is gone: only a live window that still
    // names this handle as its own counts, so a freed or reused address is never reached.
    if (!target || !UObject::IsValidObject(target) || !target->IsA(KtWnd::StaticClass())) return nullptr;
    if (target->GetScriptHandle() != handle) return nullptr;
    return target;
}

void UIScriptLookup::LogHandleNotFound(const FString& name) {
    XMLUIManager::PrintErrorMsg(u"Failed to find window handle(%s)", *name);
}
