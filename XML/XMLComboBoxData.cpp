/*
 * Keeps an ordered list of combo entries and turns it into a filled KtComboBox. Process appends
 * one item for each "ComboItem" child, a loading Serialize rebuilds the same list from its count,
 * and Create adds the entries in that order. An item may carry several kinds of text, and the
 * choice between them is made only in Create.
 */
#include "XMLComboBoxData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtComboBox.h"

namespace {
const TCHAR* const UNDEFINED_TEXT = u"undefined";
}  // namespace

INT XMLComboBoxData::Process(XMLNode* node, FString parentName) {
    guard(XMLComboBoxData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLComboBoxData(%s):default property processing failed!!");
    TArray<XMLNode*> children;
    if (!node->GetChildNodeList(u"ComboItem", &children)) return Fail(u"XMLComboBoxData(%s):failed to get child node list");
    for (XMLNode* child : children) {
        ComboItem item;
        item.SetSysString(child->GetAttributeInt(u"sysstring"));
        item.SetSystemMsg(child->GetAttributeInt(u"systemMsg"));
        item.SetText(child->GetAttributeString(u"text"));
        item.SetReserved(child->GetAttributeInt(u"reserved"));
        m_Items.AddItem(item);
    }
    return 1;
    unguard;
}

void XMLComboBoxData::Serialize(FArchive& ar) {
    guard(XMLComboBoxData::Serialize);
    XMLUIData::Serialize(ar);
    INT count = m_Items.Num();
    ar << count;
    if (ar.IsSaving()) {
        for (ComboItem& item : m_Items) item.Serialize(ar);
        return;
    }
    // Loading appends, so it needs an empty record; with items already present the old and the new
    // entries would be mixed.
    check(m_Items.Num() == 0);
    // Each item takes at least its three numbers and the string's count.
    if (count <= 0 || ar.IsError() || !ar.CheckCount(count, 4 * 4, u"combo items")) return;
    for (INT i = 0; i < count && !ar.IsError(); ++i) {
        ComboItem item;
        item.Serialize(ar);
        // An item cut short by a read error is dropped, and the loop condition then ends the
        // reading.
        if (!ar.IsError()) m_Items.AddItem(item);
    }
    unguard;
}

INT XMLComboBoxData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLComboBoxData::Create);
    KtComboBox* box = ConstructObject<KtComboBox>();
    if (!box) return Fail(u"XMLComboBoxData(%s):creation failed!!");
    // The first source given wins: system string, then system message, then text. An item with
    // sysstring 12 and the text "x" adds only string 12. An item with none of the three fails the
    // whole combo box.
    for (const ComboItem& item : m_Items) {
        const INT reserved = item.GetReserved();
        // Zero is a real reserved number; only -9999 selects the calls that leave it out.
        const bool withReserved = reserved != -9999;
        if (item.GetSysString() != -9999) {
            withReserved ? box->AddString(item.GetSysString(), reserved) : box->AddString(item.GetSysString());
        } else if (item.GetSystemMsg() != -9999) {
            withReserved ? box->AddStringSystemMsg(item.GetSystemMsg(), reserved)
                         : box->AddStringSystemMsg(item.GetSystemMsg());
        } else if (!(item.GetText() == UNDEFINED_TEXT)) {
            const FString text = item.GetText();
            withReserved ? box->AddStringWithReserved(*text, reserved) : box->AddString(*text);
        } else {
            // The combo box was never registered: it is freed here, not left behind.
            delete box;
            return Fail(u"XMLComboBoxData(%s):undefined string!!");
        }
    }
    box->SetSelectedNum(0);
    // From here on the record holds the box. Until this call only the local pointer does, which is
    // why the loop above can delete it on failure.
    SetWnd(box);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLComboBoxData(%s):failed to create default property!!");
    return 1;
    unguard;
}
