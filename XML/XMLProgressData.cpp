/*
 * Turns a progress element into two texture names and a gap, and builds a KtProgressCtrl from
 * them. Missing attributes get their defaults in Process, so Create and Serialize work with
 * settled values.
 */
#include "XMLProgressData.h"
#include "XMLNode.h"

#include "KtProgressCtrl.h"

XMLProgressData::XMLProgressData() {}

XMLProgressData::~XMLProgressData() {}

INT XMLProgressData::Process(XMLNode* node, FString parentName) {
    guard(XMLProgressData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLProgressData(%s):default property processing failed!!");
    node->GetAttributeString(u"backTexture", m_BackTexture);
    // Empty text replaces the marker; otherwise the control would be given "undefined" as a
    // texture name.
    if (m_BackTexture == u"undefined") m_BackTexture = FString();
    node->GetAttributeString(u"barTexture", m_BarTexture);
    if (m_BarTexture == u"undefined") m_BarTexture = FString();
    m_Gap = node->GetAttributeInt(u"gap");
    // Just the missing-value marker becomes 2; a given gap of 0 stays 0.
    if (m_Gap == -9999) m_Gap = 2;
    return 1;
    unguard;
}

void XMLProgressData::Serialize(FArchive& ar) {
    guard(XMLProgressData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_BackTexture << m_BarTexture << m_Gap;
    unguard;
}

INT XMLProgressData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLProgressData::Create);
    SetWnd(ConstructObjectWith<KtProgressCtrl>(*m_BackTexture, *m_BarTexture, m_Gap));
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLProgressData(%s):failed to create default property!!");
    return 1;
    unguard;
}

void XMLProgressData::ListTextures(std::vector<TextureSetting>& out) {
    // These are addresses of strings the record holds, valid no longer than the record.
    out.insert(out.end(), {{u"backTexture", &m_BackTexture.Get()}, {u"barTexture", &m_BarTexture.Get()}});
}
