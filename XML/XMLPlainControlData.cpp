/*
 * Reads the common settings, then has the derived record make its control and attaches that
 * through SetWnd before the common Create runs.
 */
#include "XMLPlainControlData.h"

#include "KtWnd.h"

INT XMLPlainControlData::Process(XMLNode* node, FString parentName) {
    guard(XMLPlainControlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return FailWith(u"default property processing failed!!");
    return 1;
    unguard;
}

INT XMLPlainControlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLPlainControlData::Create);
    KtWnd* control = MakeControl();
    if (!control) return FailWith(u"creation failed!!");
    SetWnd(control);
    if (!XMLUIData::Create(nameMap, parentWnd)) return FailWith(u"failed to create default property!!");
    return 1;
    unguard;
}

// The doubled percent sign survives this Printf: "creation failed!!" becomes
// "<RecordName>(%s):creation failed!!", leaving one %s for Fail.
INT XMLPlainControlData::FailWith(const TCHAR* what) { return Fail(*FString::Printf(u"%s(%%s):%s", RecordName(), what)); }
