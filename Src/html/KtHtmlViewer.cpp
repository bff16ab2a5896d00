#include "KtHtmlViewer.h"

IMPLEMENT_CLASS(KtHtmlViewer)

void KtHtmlViewer::RegisterControl(KControl* control) {
    if (!control) return;
    const INT id = GetUniqueControlID();
    control->SetControlID(id);
    m_ControlMap.Set(id, control);
}

const TCHAR* KtHtmlViewer::GetData(const TCHAR* var) {
    if (!var) return nullptr;
    for (const auto& pair : m_ControlMap) {
        const TCHAR* name = pair.Value ? pair.Value->GetVarName() : nullptr;
        if (name && appStrcmp(name, var) == 0) return pair.Value->GetFormValue();
    }
    return nullptr;
}
