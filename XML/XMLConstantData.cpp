/*
 * Collects typed constants from a document or an archive and stores them in the module's constant
 * manager. The four kinds run through the same templates, and each Kind supplies what differs: its
 * element name, how a value is read and which manager call stores it. Process or Serialize fills
 * the four lists, Create then publishes them item by item, and Destroy releases the items.
 */
#include "XMLConstantData.h"

#include "KConsoleServices.h"
#include "KtConstantManager.h"
#include "XMLNode.h"
#include "XMLRecordList.h"
#include "XMLUIManager.h"

namespace {
// Each item of a constant takes at least its id and a 4-byte value (or an empty string's count).
const INT MinItemBytes = 8;

template <class Item>
UBOOL ProcessItems(XMLNode* node, TArray<Item*>& list, const TCHAR* element, const TCHAR* kindName) {
    TArray<XMLNode*> children;
    // A failed lookup counts as having no constants of this kind, so the remaining kinds are still
    // read.
    if (!node->GetChildNodeList(element, &children)) return 1;
    for (XMLNode* child : children) {
        Item* item = new Item();
        if (!item) {
            XMLUIManager::PrintErrorMsg(u"XMLConstantData:failed to create Constant %s data!!", kindName);
            return 0;
        }
        // An item that reports a missing id or value is kept all the same: it is stored with
        // the undefined id or value of its kind, so a script sees the same answers as the
        // documents' authors were shown in the error lines.
        item->Process(child);
        list.AddItem(item);
    }
    return 1;
}

// Goes on after a failure and only remembers it: if the second of three items fails, the first and
// third are still stored and the result is 0.
template <class Item>
UBOOL CreateItems(const TArray<Item*>& list) {
    UBOOL ok = 1;
    for (Item* item : list)
        if (!item->Create()) {
            XMLUIManager::PrintErrorMsg(u"Failed to add Constant(id=%d)!!", item->GetID());
            ok = 0;
        }
    return ok;
}

}  // namespace

template <class Kind>
UBOOL XMLConstantValueData<Kind>::Process(XMLNode* node) {
    m_ID = node->GetAttributeInt(u"id");
    // Without an id the value isn't read at all, so the item keeps its initial one.
    if (m_ID == -9999) {
        XMLUIManager::PrintErrorMsg(u"XMLConstantData:id is not defined!!");
        return 0;
    }
    m_Value = Kind::Read(node);
    // The marker can't be told apart from a real value that equals it, so such a value is reported
    // as undefined too. It is already in m_Value at this point and stays there.
    if (m_Value == Kind::Undefined()) {
        XMLUIManager::PrintErrorMsg(u"XMLConstantData:value is not defined!!");
        return 0;
    }
    return 1;
}

template <class Kind>
UBOOL XMLConstantValueData<Kind>::Create() {
    KtConstantManager* manager = KConsoleServices::ModuleConstantManager();
    // Without a manager nothing is stored, and CreateItems logs the id of the item that failed.
    if (!manager) return 0;
    Kind::Store(*manager, m_ID, m_Value);
    return 1;
}

// The template's member bodies are in this source file, so other files can link only to the kinds
// instantiated here. A new kind needs its own line, besides its Read and Store.
template class XMLConstantValueData<XMLConstantIntKind>;
template class XMLConstantValueData<XMLConstantStringKind>;
template class XMLConstantValueData<XMLConstantBoolKind>;
template class XMLConstantValueData<XMLConstantFloatKind>;

INT XMLConstantIntKind::Read(XMLNode* node) { return node->GetAttributeInt(u"value"); }
FString XMLConstantStringKind::Read(XMLNode* node) { return node->GetAttributeString(u"value"); }
// Booleans share the INT type with integers, so the separate kind is what sends them through their
// own attribute reader and manager call.
INT XMLConstantBoolKind::Read(XMLNode* node) { return node->GetAttributeBool(u"value"); }
FLOAT XMLConstantFloatKind::Read(XMLNode* node) { return node->GetAttributeFloat(u"value"); }

void XMLConstantIntKind::Store(KtConstantManager& m, INT id, const INT& v) { m.SetConstantInt(id, v); }
void XMLConstantStringKind::Store(KtConstantManager& m, INT id, const FString& v) { m.SetConstantString(id, v); }
void XMLConstantBoolKind::Store(KtConstantManager& m, INT id, const INT& v) { m.SetConstantBool(id, v); }
void XMLConstantFloatKind::Store(KtConstantManager& m, INT id, const FLOAT& v) { m.SetConstantFloat(id, v); }

UBOOL XMLConstantData::Process(XMLNode* node) {
    guard(XMLConstantData::Process);
    // The && chain stops at the first kind that fails, and the kinds after it are then not read.
    return ProcessItems(node, m_Ints, XMLConstantIntKind::Element(), XMLConstantIntKind::Name()) &&
           ProcessItems(node, m_Strings, XMLConstantStringKind::Element(), XMLConstantStringKind::Name()) &&
           ProcessItems(node, m_Bools, XMLConstantBoolKind::Element(), XMLConstantBoolKind::Name()) &&
           ProcessItems(node, m_Floats, XMLConstantFloatKind::Element(), XMLConstantFloatKind::Name());
    unguard;
}

UBOOL XMLConstantData::Create() {
    guard(XMLConstantData::Create);
    // Each result gets its own variable so that all four lists are run before the results are
    // combined; calling CreateItems inside the && expression would skip the later lists after a
    // failure.
    const UBOOL ints = CreateItems(m_Ints);
    const UBOOL strings = CreateItems(m_Strings);
    const UBOOL bools = CreateItems(m_Bools);
    const UBOOL floats = CreateItems(m_Floats);
    return ints && strings && bools && floats;
    unguard;
}

void XMLConstantData::Serialize(FArchive& ar) {
    guard(XMLConstantData::Serialize);
    // The order of these four calls is the stored layout and applies to saving and loading alike.
    SerializeRecordList(ar, m_Ints, MinItemBytes, u"integer constants");
    SerializeRecordList(ar, m_Strings, MinItemBytes, u"string constants");
    SerializeRecordList(ar, m_Bools, MinItemBytes, u"boolean constants");
    SerializeRecordList(ar, m_Floats, MinItemBytes, u"float constants");
    unguard;
}

// Empties the lists of pointers without deleting the items they point to, so it suits lists that
// own nothing yet; filled lists go through Destroy.
void XMLConstantData::Init() {
    m_Ints.Empty();
    m_Strings.Empty();
    m_Bools.Empty();
    m_Floats.Empty();
}

void XMLConstantData::Destroy() {
    DeleteRecordList(m_Ints);
    DeleteRecordList(m_Strings);
    DeleteRecordList(m_Bools);
    DeleteRecordList(m_Floats);
}
