/*
 * Reads six on/off flags from a definition node, stores them and hands them to a new minimap
 * control. FlagNames sets the order for all of it: the index of a name there is the index in
 * m_Flags, the place in the archive and the place among the constructor's arguments, so a
 * reordering has to be made everywhere at once.
 */
#include "XMLMinimapCtrlData.h"

#include "KtMinimapWnd.h"
#include "XMLNode.h"

const TCHAR* const XMLMinimapCtrlData::FlagNames[FlagCount] = {u"showtime",      u"showtown",      u"showgrid",
                                                               u"showmylocmark", u"showmyloctext", u"showssqtext"};

void XMLMinimapCtrlData::Init() {
    XMLUIData::Init();
    for (INT& flag : m_Flags) flag = -1;
}

INT XMLMinimapCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLMinimapCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName)))
        return Fail(u"XMLMinimapCtrlData(%s):default property processing failed!!");
    for (INT i = 0; i < FlagCount; ++i) {
        const INT flag = node->GetAttributeBool(FlagNames[i]);
        // A missing flag, or one that is neither true nor false, reads as -1 and is stored as 0.
        // Left at -1 it would pass the != 0 test in Create and reach the control as 1.
        m_Flags[i] = flag == -1 ? 0 : flag;
    }
    return 1;
    unguard;
}

void XMLMinimapCtrlData::Serialize(FArchive& ar) {
    guard(XMLMinimapCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    for (INT& flag : m_Flags) ar << flag;
    unguard;
}

INT XMLMinimapCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLMinimapCtrlData::Create);
    KtMinimapWnd* control =
        ConstructObjectWith<KtMinimapWnd>((BYTE)(m_Flags[0] != 0), (BYTE)(m_Flags[1] != 0), (BYTE)(m_Flags[2] != 0),
                                          (BYTE)(m_Flags[3] != 0), (BYTE)(m_Flags[4] != 0), (BYTE)(m_Flags[5] != 0));
    if (!control) return Fail(u"XMLMinimapCtrlData(%s):creation failed!!");
    // The tooltip bit, whether or not the definition has a tooltip.
    AddKWindowStyle(0x20);
    SetWnd(control);
    if (!XMLUIData::Create(nameMap, parentWnd))
        return Fail(u"XMLMinimapCtrlData(%s):failed to create default property!!");
    return 1;
    unguard;
}
