/*
 * Reads the common settings of a radar element and creates its KtRadarWnd, which SetWnd must
 * attach before the common Create, since that call receives just the name map and the parent.
 */
#include "XMLRadarData.h"

#include "KtRadarWnd.h"

INT XMLRadarData::Process(XMLNode* node, FString parentName) {
    guard(XMLRadarData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLRadarData(%s):default property processing failed!!");
    return 1;
    unguard;
}

INT XMLRadarData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLRadarData::Create);
    KtRadarWnd* control = ConstructObject<KtRadarWnd>();
    if (!control) return Fail(u"XMLRadarData(%s):creation failed!!");
    SetWnd(control);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLRadarData(%s):failed to create default property!!");
    return 1;
    unguard;
}
