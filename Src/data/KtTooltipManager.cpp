/*
 * Fills tooltip records by asking the scripts. Each MakeTooltipInfo first lets IsCurrent drop a
 * stale record and stops if a tooltip is still held; otherwise it describes its source as named
 * parameters and calls Request. The answer comes back through m_bAnswered and m_Answer, which
 * ReturnTooltipInfo must set before RaiseUIEvent returns.
 */
#include "KtTooltipManager.h"

#include "KtLVRecord.h"
#include "KWndUtil.h"
#include "KtItem.h"
#include "KtParam.h"
#include "XMLUIManager.h"

KtTooltipManager::KtTooltipManager() { Clear(); }

void KtTooltipManager::Clear() { m_nLanguageVer = 0; }

void KtTooltipManager::ReturnTooltipInfo(const FCustomTooltip& tooltip) {
    m_bAnswered = 1;
    m_Answer = tooltip;
}

INT KtTooltipManager::IsCurrent(TooltipInfo& record) const {
    // Any difference in version counts as stale: a record stamped 2 is emptied once the counter is
    // 3, and the caller then asks again.
    if (record.GetLanguageVer() != m_nLanguageVer) record.Clear();
    return record.IsExistTooltipInfo();
}

INT KtTooltipManager::Request(const FString& param, TooltipInfo& record) {
    guard(KtTooltipManager::Request);
    // Reset before the event, so that an answer given outside a request is not taken for this one.
    m_bAnswered = 0;
    XMLUIManager::RaiseUIEvent(EventTooltip, param);
    if (!m_bAnswered) return 0;
    m_bAnswered = 0;
    record.SetTooltipInfo(m_Answer);
    // Without this stamp the next IsCurrent could find a different version and throw the new
    // tooltip away.
    record.SetLanguageVer(m_nLanguageVer);
    return 1;
    unguard;
}

INT KtTooltipManager::MakeTooltipInfo(const FString& text, TooltipInfo* record, INT description) {
    guard(KtTooltipManager::MakeTooltipInfo);
    if (!record) return 0;
    if (IsCurrent(*record)) return 1;
    // Tested after IsCurrent, so a record that already holds a current tooltip still answers 1 for
    // an empty text.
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

INT KtTooltipManager::MakeTooltipInfo(KtLVRecord* row, const FString& tooltipType) {
    guard(KtTooltipManager::MakeTooltipInfo);
    if (!row) return 0;
    if (IsCurrent(row->GetTooltipInfo())) return 1;
    KtParam param;
    param.AddParam(u"SourceType", 2);
    param.AddParam(u"TooltipType", tooltipType);
    param.AddParam(u"szReserved", row->GetReserved());
    param.AddParam(u"nReserved1", row->GetReserved1());
    param.AddParam(u"nReserved2", row->GetReserved2());
    param.AddParam(u"nReserved3", row->GetReserved3());
    param.AddParam(u"MaxColumn", row->GetMaxColumn());
    // The column index is part of each name: a row with two columns sends szData_0 and szData_1,
    // and MaxColumn tells the script where to stop.
    for (INT i = 0; i < row->GetMaxColumn(); ++i) {
        const KtLVData* cell = row->GetData(i);
        param.AddParam(FString::Printf(u"szData_%d", i), cell->GetText());
        param.AddParam(FString::Printf(u"szReserved_%d", i), cell->GetReserved());
        param.AddParam(FString::Printf(u"nReserved1_%d", i), cell->GetReserved1());
        param.AddParam(FString::Printf(u"nReserved2_%d", i), cell->GetReserved2());
        param.AddParam(FString::Printf(u"nReserved3_%d", i), cell->GetReserved3());
    }
    return Request(param.GetString(), row->GetTooltipInfo());
    unguard;
}

INT KtTooltipManager::MakeTooltipInfo(KtItem* item, const FString& tooltipType, TooltipInfo* target) {
    guard(KtTooltipManager::MakeTooltipInfo);
    if (!item) return 0;
    // Both checks run before either result is used, because IsCurrent also clears stale records;
    // joining the calls with || could skip the second clearing.
    const INT own = IsCurrent(item->GetTooltipInfo());
    const INT given = target ? IsCurrent(*target) : 0;
    if (own || given) return 1;
    KtParam param;
    param.AddParam(u"SourceType", 1);
    param.AddParam(u"TooltipType", tooltipType);
    KWndUtil::KtItemOnlyToKtParam(item, param);
    return Request(param.GetString(), target ? *target : item->GetTooltipInfo());
    unguard;
}
