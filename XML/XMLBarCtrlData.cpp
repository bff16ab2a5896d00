/*
 * Carries a bar gauge's settings from an element or an archive to a KtBarCtrl. Process or a
 * loading Serialize fills the four fields, and Create passes them to the new control. Each step
 * runs the XMLUIData version as well, first everywhere but in Create, where the control must exist
 * before the shared properties are applied.
 */
#include "XMLBarCtrlData.h"
#include "XMLNode.h"

#include "KtBarCtrl.h"

namespace {
// Keeps the marker word out of the fields that Process fills, so that Create doesn't pass it on as
// a texture name.
FString EmptyForUndefined(const FString& text) { return text == u"undefined" ? FString() : text; }
}  // namespace

XMLBarCtrlData::XMLBarCtrlData() { Init(); }

XMLBarCtrlData::~XMLBarCtrlData() { Destroy(); }

void XMLBarCtrlData::Init() {
    XMLUIData::Init();
    m_ForeTexture = u"undefined";
    m_BackTexture = u"undefined";
    m_USize = -9999;
    m_VSize = -9999;
}

void XMLBarCtrlData::Destroy() {
    XMLUIData::Destroy();
    m_ForeTexture = u"undefined";
    m_BackTexture = u"undefined";
    m_USize = -9999;
    m_VSize = -9999;
}

void XMLBarCtrlData::SetForeTexture(FString name) { m_ForeTexture = EmptyForUndefined(name); }
void XMLBarCtrlData::SetBackTexture(FString name) { m_BackTexture = EmptyForUndefined(name); }

INT XMLBarCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLBarCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLBarCtrlData(%s):default property processing failed!!");
    SetForeTexture(node->GetAttributeString(u"ForeTexture"));
    SetBackTexture(node->GetAttributeString(u"BackTexture"));
    SetUSize(node->GetAttributeInt(u"USize"));
    SetVSize(node->GetAttributeInt(u"VSize"));
    return 1;
    unguard;
}

void XMLBarCtrlData::Serialize(FArchive& ar) {
    guard(XMLBarCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    // One statement serves both directions, so the order of these fields is the stored layout;
    // moving one makes existing data load into the wrong fields.
    ar << m_ForeTexture << m_BackTexture << m_USize << m_VSize;
    unguard;
}

INT XMLBarCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLBarCtrlData::Create);
    KtBarCtrl* bar = ConstructObjectWith<KtBarCtrl>(m_ForeTexture, m_BackTexture, m_USize, m_VSize);
    if (!bar) return Fail(u"XMLBarCtrlData(%s):creation failed!!");
    SetWnd(bar);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLBarCtrlData(%s):failed to create default property!!");
    return 1;
    unguard;
}

void XMLBarCtrlData::ListTextures(std::vector<TextureSetting>& out) {
    out.insert(out.end(), {{u"ForeTexture", &m_ForeTexture.Get()}, {u"BackTexture", &m_BackTexture.Get()}});
}
