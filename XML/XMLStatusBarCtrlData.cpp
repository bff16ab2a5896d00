/*
 * Carries a gauge's title, texture size and four textures from an element or an archive into the
 * control's constructor. No setting of its own is required: Process fails only when the base class
 * does.
 */
#include "XMLStatusBarCtrlData.h"
#include "XMLNode.h"

#include "KtStatusBarCtrl.h"

XMLStatusBarCtrlData::XMLStatusBarCtrlData() { Init(); }

// Within a destructor the virtual call resolves to this class's Destroy, even when the object was
// of a derived class.
XMLStatusBarCtrlData::~XMLStatusBarCtrlData() { Destroy(); }

void XMLStatusBarCtrlData::Init() {
    XMLUIData::Init();
    m_Title = u"undefined";
    // The same marker that a missing number reads as, so a fresh record and an element without
    // sizes look alike.
    m_TextureWidth = -9999;
    m_TextureHeight = -9999;
    m_ForeTexture = u"undefined";
    m_BackTexture = u"undefined";
    m_WarnTexture = u"undefined";
    m_RegenTexture = u"undefined";
}

void XMLStatusBarCtrlData::Destroy() { XMLUIData::Destroy(); }

INT XMLStatusBarCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLStatusBarCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLStatusBarCtrlData(%s):default property processing failed!!");
    node->GetAttributeString(u"Title", m_Title);
    // The reading is stored untested, so a width that is left out goes on to the archive and the
    // constructor as -9999.
    m_TextureWidth = node->GetAttributeInt(u"TextureWidth");
    m_TextureHeight = node->GetAttributeInt(u"TextureHeight");
    node->GetAttributeString(u"ForeTexture", m_ForeTexture);
    node->GetAttributeString(u"BackTexture", m_BackTexture);
    node->GetAttributeString(u"WarnTexture", m_WarnTexture);
    node->GetAttributeString(u"RegenTexture", m_RegenTexture);
    return 1;
    unguard;
}

void XMLStatusBarCtrlData::Serialize(FArchive& ar) {
    guard(XMLStatusBarCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_Title << m_TextureWidth << m_TextureHeight << m_ForeTexture << m_BackTexture << m_WarnTexture << m_RegenTexture;
    unguard;
}

INT XMLStatusBarCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLStatusBarCtrlData::Create);
    // The four textures are passed by position and in the same form, so the compiler would not
    // notice two of them swapped. Keep regeneration before warning here, whatever the order of the
    // fields.
    SetWnd(ConstructObjectWith<KtStatusBarCtrl>(*m_Title, m_TextureWidth, m_TextureHeight, *m_ForeTexture, *m_BackTexture,
                                                *m_RegenTexture, *m_WarnTexture));
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLStatusBarCtrlData(%s):failed to create default property!!");
    return 1;
    unguard;
}

void XMLStatusBarCtrlData::ListTextures(std::vector<TextureSetting>& out) {
    // The entries point into this record's own strings, not to copies, so they must not be used
    // after the record is gone.
    out.insert(out.end(), {{u"ForeTexture", &m_ForeTexture.Get()},
                           {u"BackTexture", &m_BackTexture.Get()},
                           {u"WarnTexture", &m_WarnTexture.Get()},
                           {u"RegenTexture", &m_RegenTexture.Get()}});
}
