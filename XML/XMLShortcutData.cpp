/*
 * Reads a named set of key bindings and registers them with the module's shortcut manager. Process
 * turns key names into input codes, Create adds the commands under m_State, and Uncreate takes
 * them out again. Serialize carries the name, the state and the items.
 */
#include "XMLShortcutData.h"

#include "KConsoleServices.h"
#include "KtShortcutManager.h"
#include "XMLNode.h"
#include "XMLRecordList.h"
#include "XMLUIManager.h"

namespace {
// An item takes three 4-byte codes and the command's 4-byte count at least.
const INT MinItemBytes = 16;
}  // namespace

void XMLShortcutItemData::Init() {
    m_Key = m_Subkey1 = m_Subkey2 = 0;
    m_Command = u"undefined";
}

void XMLShortcutData::Init() {
    m_Name = u"undefined";
    m_State = u"undefined";
    // Drops the pointers without deleting the records; Destroy is what frees them.
    m_Items.Empty();
}

void XMLShortcutData::Destroy() { DeleteRecordList(m_Items); }

UBOOL XMLShortcutData::Process(XMLNode* node) {
    guard(XMLShortcutData::Process);
    m_Name = node->GetAttributeString(u"name");
    m_State = node->GetAttributeString(u"state");
    // A missing state becomes empty text, and that is the state Create passes to the manager.
    if (m_State == u"undefined") m_State = FString();
    TArray<XMLNode*> children;
    if (!node->GetChildNodeList(u"ShortcutItem", &children)) {
        XMLUIManager::PrintErrorMsg(u"XMLShortcutData(%s):failed to get ShortcutItem elements!!", *m_Name);
        return 0;
    }
    for (XMLNode* child : children) {
        XMLShortcutItemData* item = new XMLShortcutItemData();
        if (!item) {
            XMLUIManager::PrintErrorMsg(u"XMLShortcutData(%s):failed to create shortcut item data!!", *m_Name);
            return 0;
        }
        const INT key = child->GetAttributeInputKey(u"key");
        // Code 0 means a missing or an unknown key name; either one fails the whole element,
        // though items already read stay in the list.
        if (key == 0) {
            XMLUIManager::PrintErrorMsg(u"XMLShortcutData(%s):key is not defined!!", *m_Name);
            // The item joins m_Items after its required attributes are read, so until then each
            // failure path must delete it.
            delete item;
            return 0;
        }
        item->SetKey(key);
        const FString command = child->GetAttributeString(u"command");
        if (command == u"undefined") {
            XMLUIManager::PrintErrorMsg(u"XMLShortcutData(%s):command is not defined!!", *m_Name);
            delete item;
            return 0;
        }
        item->SetCommand(command);
        // Subkeys are optional: a missing or unknown name gives 0, and the item keeps the 0 from
        // its Init.
        if (const INT subkey1 = child->GetAttributeInputKey(u"subkey1")) item->SetSubkey1(subkey1);
        if (const INT subkey2 = child->GetAttributeInputKey(u"subkey2")) item->SetSubkey2(subkey2);
        m_Items.AddItem(item);
    }
    return 1;
    unguard;
}

UBOOL XMLShortcutData::Create() {
    guard(XMLShortcutData::Create);
    // Without a manager nothing is registered and the call still succeeds.
    if (KtShortcutManager* manager = KConsoleServices::ModuleShortcutManager())
        for (XMLShortcutItemData* item : m_Items)
            manager->SetCommand(m_State, item->GetKey(), item->GetSubkey1(), item->GetSubkey2(), item->GetCommand());
    return 1;
    unguard;
}

UBOOL XMLShortcutData::Uncreate() {
    guard(XMLShortcutData::Uncreate);
    if (KtShortcutManager* manager = KConsoleServices::ModuleShortcutManager())
        for (XMLShortcutItemData* item : m_Items)
            manager->RemoveCommand(m_State, item->GetKey(), item->GetSubkey1(), item->GetSubkey2(), item->GetCommand());
    return 1;
    unguard;
}

void XMLShortcutData::Serialize(FArchive& ar) {
    guard(XMLShortcutData::Serialize);
    ar << m_Name << m_State;
    SerializeRecordList(ar, m_Items, MinItemBytes, u"key bindings");
    unguard;
}
