/*
 * Describes a check box and resolves its missing settings through the check-box record it extends.
 * Process and Serialize handle the record's own raw values; the getters apply inheritance and
 * defaults on request, and Create builds the KtCheckBox from their answers. The two Inherited
 * helpers hold the search, and each getter only supplies its field, itself and, for numbers, the
 * marker and default. The caption is the exception: it must be the record's own.
 */
#include "XMLCheckBoxData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtCheckBox.h"

namespace {
const TCHAR* const UNDEFINED_TEXT = u"undefined";
}  // namespace

XMLCheckBoxData::XMLCheckBoxData() {}

XMLCheckBoxData::~XMLCheckBoxData() {}

// Null means that there is nothing to inherit from: no extended record, or one of another type,
// for which the cast would be invalid.
XMLCheckBoxData* XMLCheckBoxData::CheckBoxExtends() {
    XMLUIData* extended = XMLUIData::GetExtendsData();
    return extended && extended->GetType() == u"CheckBox" ? static_cast<XMLCheckBoxData*>(extended) : nullptr;
}

// unset is the value that means "not given", and fallback is the answer when nobody gives one. For
// the maximum width these are -9999 and 0: an own -9999 with an extended 120 yields 120, and
// without an extended record it yields 0. The lookup must be the getter of the same field, as it
// repeats this search one record further on.
INT XMLCheckBoxData::InheritedInt(INT XMLCheckBoxData::*field, INT (XMLCheckBoxData::*lookup)(), INT unset,
                                  INT fallback) {
    if (this->*field != unset) return this->*field;
    if (XMLCheckBoxData* extended = CheckBoxExtends()) {
        const INT inherited = (extended->*lookup)();
        if (inherited != unset) return inherited;
    }
    return fallback;
}

FString XMLCheckBoxData::InheritedTexture(XMLRecordString XMLCheckBoxData::*field, FString (XMLCheckBoxData::*lookup)()) {
    if (!(this->*field == UNDEFINED_TEXT)) return this->*field;
    // The extended result needs no second marker test, since its getter already ends in an empty
    // text and not in the marker.
    if (XMLCheckBoxData* extended = CheckBoxExtends()) return (extended->*lookup)();
    return FString();
}

INT XMLCheckBoxData::GetTitleIndex() {
    // Marker and fallback are the same here, so a caption that nobody gives stays recognisable as
    // -9999 instead of becoming a plausible id.
    return InheritedInt(&XMLCheckBoxData::m_TitleIndex, &XMLCheckBoxData::GetTitleIndex, -9999, -9999);
}
INT XMLCheckBoxData::GetChecked() { return InheritedInt(&XMLCheckBoxData::m_Checked, &XMLCheckBoxData::GetChecked, -1, 0); }
INT XMLCheckBoxData::GetLeftAligned() {
    return InheritedInt(&XMLCheckBoxData::m_LeftAligned, &XMLCheckBoxData::GetLeftAligned, -1, 0);
}
INT XMLCheckBoxData::GetMaxWidth() { return InheritedInt(&XMLCheckBoxData::m_MaxWidth, &XMLCheckBoxData::GetMaxWidth, -9999, 0); }
FString XMLCheckBoxData::GetCheckTexture() {
    return InheritedTexture(&XMLCheckBoxData::m_CheckTexture, &XMLCheckBoxData::GetCheckTexture);
}
FString XMLCheckBoxData::GetUnCheckTexture() {
    return InheritedTexture(&XMLCheckBoxData::m_UnCheckTexture, &XMLCheckBoxData::GetUnCheckTexture);
}
FString XMLCheckBoxData::GetDisableTexture() {
    return InheritedTexture(&XMLCheckBoxData::m_DisableTexture, &XMLCheckBoxData::GetDisableTexture);
}
FString XMLCheckBoxData::GetDisableCheckTexture() {
    return InheritedTexture(&XMLCheckBoxData::m_DisableCheckTexture, &XMLCheckBoxData::GetDisableCheckTexture);
}

INT XMLCheckBoxData::Process(XMLNode* node, FString parentName) {
    guard(XMLCheckBoxData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLCheckBoxData(%s):default property processing failed!!");
    m_TitleIndex = node->GetAttributeInt(u"string");
    // Tests the field and not GetTitleIndex, so a caption in the extended record doesn't satisfy
    // the rule. The test comes before the remaining attributes, which a refused record doesn't
    // read.
    if (m_TitleIndex == -9999) return Fail(u"XMLCheckBoxData(%s):tileIndex should be present!!");
    m_Checked = node->GetAttributeBool(u"checked");
    m_LeftAligned = node->GetAttributeBool(u"leftAligned");
    m_MaxWidth = node->GetAttributeInt(u"maxWidth");
    node->GetAttributeString(u"CheckTexture", m_CheckTexture);
    node->GetAttributeString(u"UnCheckTexture", m_UnCheckTexture);
    node->GetAttributeString(u"DisableTexture", m_DisableTexture);
    node->GetAttributeString(u"DisableCheckTexture", m_DisableCheckTexture);
    return 1;
    unguard;
}

void XMLCheckBoxData::Serialize(FArchive& ar) {
    guard(XMLCheckBoxData::Serialize);
    XMLUIData::Serialize(ar);
    // Raw values go out, markers included, and inheritance is worked out again after loading.
    // Saving and loading share this order, so a field can't be moved or inserted without changing
    // the stored format.
    ar << m_TitleIndex << m_Checked << m_LeftAligned << m_MaxWidth << m_CheckTexture << m_UnCheckTexture
       << m_DisableTexture << m_DisableCheckTexture;
    unguard;
}

INT XMLCheckBoxData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLCheckBoxData::Create);
    // Only a damaged Interface.xdat brings a record without its caption here: it is refused with
    // the failure line rather than stopping the client.
    KtCheckBox* box =
        m_TitleIndex == -9999 ? nullptr : KtCheckBox::Make(GetTitleIndex(), GetChecked(), GetLeftAligned(), GetMaxWidth());
    // Null covers both cases, a record without its own caption and a failed Make, so one failure
    // line serves for both.
    if (!box) return Fail(u"XMLCheckBoxData(%s):Creation failed!");
    // The getters return temporary strings that live until the end of this statement; the pointers
    // passed here are valid for the call and no longer.
    box->SetTexture(*GetCheckTexture(), *GetUnCheckTexture(), *GetDisableTexture(), *GetDisableCheckTexture());
    SetWnd(box);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLCheckBoxData(%s):failed to create default property!!");
    return 1;
    unguard;
}

void XMLCheckBoxData::ListTextures(std::vector<TextureSetting>& out) {
    // Own texts only, given by address: a texture that comes from the extended record is listed by
    // that record.
    out.insert(out.end(), {{u"CheckTexture", &m_CheckTexture.Get()},
                           {u"UnCheckTexture", &m_UnCheckTexture.Get()},
                           {u"DisableTexture", &m_DisableTexture.Get()},
                           {u"DisableCheckTexture", &m_DisableCheckTexture.Get()}});
}

INT XMLCheckBoxData::ListCaptions(std::vector<INT>& strings) {
    strings.push_back(GetTitleIndex());
    return -1;
}
