/*
 * Reads default window positions from XML or an archive and hands them to the windows they name.
 * Process builds one item per child element, Serialize carries the same list through an archive,
 * and Create walks m_Items whichever of the two filled it. The windows have to exist before Create
 * runs, since each name is looked up at that moment and not kept for later.
 */
#include "XMLDefaultPositionData.h"

#include "KtWnd.h"
#include "XMLNode.h"
#include "XMLRecordList.h"
#include "XMLUIManager.h"

namespace {
// An item takes the name's 4-byte count and six 4-byte values at least.
const INT MinItemBytes = 28;
}  // namespace

// These values mean "not given". Process, GetWidth and GetHeight compare against the same ones, so
// a marker changed here has to change there too.
void XMLDefaultPositionItemData::Init() {
    m_WindowName = u"undefined";
    m_RelativePoint = 0;
    m_OffsetX = m_OffsetY = -9999;
    m_Anchored = -1;
    m_Width = m_Height = -9999;
}

// Fields are stored as they are read, so a return of 0 leaves the item half filled; the list's
// Process then deletes it.
UBOOL XMLDefaultPositionItemData::Process(XMLNode* node) {
    guard(XMLDefaultPositionItemData::Process);
    m_WindowName = node->GetAttributeString(u"windowName");
    if (m_WindowName == u"undefined") {
        XMLUIManager::PrintErrorMsg(u"XMLDefaultPositionData:windowName is not defined!!");
        return 0;
    }
    XMLNode* position = nullptr;
    if (!node->GetUniqueChildNode(u"Position", &position) || !position) {
        XMLUIManager::PrintErrorMsg(u"XMLDefaultPositionItemData:failed to get unique Position element!!");
        return 0;
    }
    m_RelativePoint = position->GetAttributeAnchorType(u"relativePoint");
    if (m_RelativePoint == 0) {
        XMLUIManager::PrintErrorMsg(u"XMLDefaultPositionItemData:relativePoint is not defined!!");
        return 0;
    }
    m_OffsetX = position->GetAttributeInt(u"offsetX");
    // A missing offset reads as -9999 and counts as 0, so the anchor point alone is enough to
    // place a window.
    if (m_OffsetX == -9999) m_OffsetX = 0;
    m_OffsetY = position->GetAttributeInt(u"offsetY");
    if (m_OffsetY == -9999) m_OffsetY = 0;
    m_Anchored = position->GetAttributeBool(u"anchored");
    // Unlike the offsets, the flag has no fallback: -1 rejects the whole item.
    if (m_Anchored == -1) {
        XMLUIManager::PrintErrorMsg(u"XMLDefaultPositionItemData:anchored is not defined!!");
        return 0;
    }
    XMLNode* size = nullptr;
    // Without a size both extents keep the -9999 from Init, and the item is still valid.
    if (!node->GetUniqueChildNode(u"Size", &size) || !size) return 1;
    m_Width = size->GetAttributeInt(u"width");
    m_Height = size->GetAttributeInt(u"height");
    return 1;
    unguard;
}

UBOOL XMLDefaultPositionItemData::Create() {
    guard(XMLDefaultPositionItemData::Create);
    KtWnd* window = XMLUIManager::FindControl(m_WindowName, nullptr);
    if (!window)
        if (KtWnd* root = XMLUIManager::GetRootWnd()) window = root->GetChildWindowWithClassName(m_WindowName, 1);
    // The size goes through the getters, not the fields, so that an absent width of -9999 reaches
    // the window as -1.
    if (window) window->SetDefaultPositionInfo(m_RelativePoint, m_Anchored, m_OffsetX, m_OffsetY, GetWidth(), GetHeight());
    return 1;
    unguard;
}

UBOOL XMLDefaultPositionData::Process(XMLNode* node) {
    guard(XMLDefaultPositionData::Process);
    TArray<XMLNode*> children;
    if (!node->GetChildNodeList(u"DefaultPositionItem", &children)) {
        XMLUIManager::PrintErrorMsg(u"XMLDefaultPositionData:failed to get DefaultPositionItem elements!!");
        return 0;
    }
    for (XMLNode* child : children) {
        XMLDefaultPositionItemData* item = new XMLDefaultPositionItemData();
        if (!item) {
            XMLUIManager::PrintErrorMsg(u"XMLDefaultPositionData:failed to create DefaultPosition item data!!");
            return 0;
        }
        // The list takes over an item that was read well; a failed one is held by nothing else and
        // is deleted here. With three elements of which the second lacks its anchored flag, the
        // list ends up with the first and third, and the result is still 1.
        if (item->Process(child)) m_Items.AddItem(item);
        else delete item;
    }
    return 1;
    unguard;
}

UBOOL XMLDefaultPositionData::Create() {
    guard(XMLDefaultPositionData::Create);
    for (XMLDefaultPositionItemData* item : m_Items)
        if (!item->Create())
            XMLUIManager::PrintErrorMsg(u"Failed to add DefaultPosition(WindowName=%s)!!", *item->GetWindowName());
    return 1;
    unguard;
}

// Takes nothing back from the windows; it just asserts that the list holds no null entry.
UBOOL XMLDefaultPositionData::Uncreate() {
    for (XMLDefaultPositionItemData* item : m_Items) check(item);
    return 1;
}

void XMLDefaultPositionData::Serialize(FArchive& ar) {
    guard(XMLDefaultPositionData::Serialize);
    // A field added to the item's Serialize raises the smallest item size, so MinItemBytes has to
    // grow with it.
    SerializeRecordList(ar, m_Items, MinItemBytes, u"default positions");
    unguard;
}

void XMLDefaultPositionData::Destroy() { DeleteRecordList(m_Items); }
