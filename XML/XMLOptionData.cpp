/*
 * Reads an option section and its name/default pairs from an element into owned records, and
 * writes or reads the same data through an archive. Process fills m_Items and Destroy frees them.
 * Create merely asserts that the records exist.
 */
#include "XMLOptionData.h"

#include "XMLNode.h"
#include "XMLRecordList.h"
#include "XMLUIManager.h"

void XMLOptionData::Init() {
    m_Section = u"undefined";
    // Empties the list without deleting records, so a filled object must go through Destroy first.
    m_Items.Empty();
}

void XMLOptionData::Destroy() { DeleteRecordList(m_Items); }

UBOOL XMLOptionData::Create() {
    for (XMLOptionItemData* item : m_Items) check(item);
    return 1;
}

UBOOL XMLOptionData::Process(XMLNode* node) {
    guard(XMLOptionData::Process);
    m_Section = node->GetAttributeString(u"section");
    if (m_Section == u"undefined") {
        XMLUIManager::PrintErrorMsg(u"XMLOptionData:failed to get section!!");
        return 0;
    }
    TArray<XMLNode*> children;
    if (!node->GetChildNodeList(u"OptionItem", &children)) {
        XMLUIManager::PrintErrorMsg(u"XMLOptionData:failed to get OptionItem elements!!");
        return 0;
    }
    for (XMLNode* child : children) {
        XMLOptionItemData* item = new XMLOptionItemData();
        if (!item) {
            XMLUIManager::PrintErrorMsg(u"XMLOptionData:failed to create Option item data!!");
            return 0;
        }
        // The list takes ownership before the attributes are read, so an early return below leaks
        // nothing: Destroy deletes the half-filled item too.
        m_Items.AddItem(item);
        const FString name = child->GetAttributeString(u"name");
        if (name == u"undefined") {
            XMLUIManager::PrintErrorMsg(u"XMLOptionData:name is not defined!!");
            return 0;
        }
        item->SetName(name);
        const FString value = child->GetAttributeString(u"default");
        if (value == u"undefined") {
            XMLUIManager::PrintErrorMsg(u"XMLOptionData:default is not defined!!");
            return 0;
        }
        item->SetDefault(value);
    }
    return 1;
    unguard;
}

void XMLOptionData::Serialize(FArchive& ar) {
    guard(XMLOptionData::Serialize);
    ar << m_Section;
    // An item takes its two strings' 4-byte counts at least.
    SerializeRecordList(ar, m_Items, 8, u"option items");
    unguard;
}
