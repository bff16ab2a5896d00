#include "KtTooltipManager.h"

#include "KtParam.h"
#include "XMLUIManager.h"

KtTooltipManager::KtTooltipManager() { Clear(); }

void KtTooltipManager::Clear() { m_nLanguageVer = 0; }

void KtTooltipManager::ReturnTooltipInfo(const FCustomTooltip& tooltip) {
    m_bAnswered = 1;
    m_Answer = tooltip;
}

INT KtTooltipManager::IsCurrent(TooltipInfo& record) const {
    if (record.GetLanguageVer() != m_nLanguageVer) record.Clear();
    return record.IsExistTooltipInfo();
}

INT KtTooltipManager::Request(const FString& param, TooltipInfo& record) {
    guard(KtTooltipManager::Request);
    m_bAnswered = 0;
    XMLUIManager::RaiseUIEvent(EventTooltip, param);
    if (!m_bAnswered) return 0;
    m_bAnswered = 0;
    record.SetTooltipInfo(m_Answer);
    record.SetLanguageVer(m_nLanguageVer);
    return 1;
    unguard;
}

INT KtTooltipManager::MakeTooltipInfo(const FString& text, TooltipInfo* record, INT description) {
    guard(KtTooltipManager::MakeTooltipInfo);
    if (!record) return 0;
    if (IsCurrent(*record)) return 1;
    if (text.IsEmpty()) return 0;
    KtParam param;
    param.AddParam(u"SourceType", 0);
    param.AddParam(u"TooltipType", description ? u"Description" : u"Text");
    param.AddParam(u"Text", text);
    return Request(param.GetString(), *record);
    unguard;
}

INT KtTooltipManager::MakeTooltipInfo(INT id, TooltipInfo* record) {
    guard(KtTooltipManager::MakeTooltipInfo);
    if (!record) return 0;
    if (IsCurrent(*record)) return 1;
    if (id < 1) return 0;
    KtParam param;
    param.AddParam(u"SourceType", 0);
    param.AddParam(u"TooltipType", u"Text");
    param.AddParam(u"ID", id);
    return Request(param.GetString(), *record);
    unguard;
}
