/*
 * Adds no settings of its own: Process and Create run the common steps, and Create first sets a
 * new KtNameCtrl as the record's window.
 */
#include "XMLNameCtrlData.h"

#include "KtNameCtrl.h"

INT XMLNameCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLNameCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLNameCtrlData(%s):default property processing failed!!");
    return 1;
    unguard;
}

INT XMLNameCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLNameCtrlData::Create);
    KtNameCtrl* control = ConstructObject<KtNameCtrl>();
    // This failure returns 0 without a message, unlike the others here, which go through Fail.
    if (!control) return 0;
    SetWnd(control);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLNameCtrlData(%s):failed to create default property!!");
    return 1;
    unguard;
}
