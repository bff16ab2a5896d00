/*
 * Reads, archives and creates an effect button with a kind and five textures, all of them
 * required. Process rejects an element that lacks one, so a record it accepts gives Create a full
 * set. ListTextures exposes the same five settings to the definition check, which reports textures
 * that do not exist.
 */
#include "XMLEffectButtonData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtEffectButton.h"

namespace {
const TCHAR* const UNDEFINED_TEXT = u"undefined";

// The texture settings in the order Process reads them, with their failure lines.
struct FTextureSetting {
    const TCHAR* Attribute;
    // A pointer to member names the field without naming a record, so one static table serves
    // every button.
    XMLRecordString XMLEffectButtonData::*Field;
    const TCHAR* Failure;
};
}  // namespace

XMLEffectButtonData::XMLEffectButtonData() { Init(); }

XMLEffectButtonData::~XMLEffectButtonData() { Destroy(); }

void XMLEffectButtonData::Init() {
    XMLUIData::Init();
    m_Kind = -1;
    m_NormalTex = m_PushedTex = m_HighlightTex = m_EffectTex1 = m_EffectTex2 = UNDEFINED_TEXT;
}

void XMLEffectButtonData::Destroy() { XMLUIData::Destroy(); }

INT XMLEffectButtonData::Process(XMLNode* node, FString parentName) {
    guard(XMLEffectButtonData::Process);
    // Another required texture needs a row here, and also a place in Init, Serialize, Create and
    // ListTextures.
    static const FTextureSetting settings[] = {
        {u"NormalTex", &XMLEffectButtonData::m_NormalTex, u"XMLEffectButtonData(%s):NormalTex is not defined!!"},
        {u"PushedTex", &XMLEffectButtonData::m_PushedTex, u"XMLEffectButtonData(%s):PushedTex is not defined!!"},
        {u"HighlightTex", &XMLEffectButtonData::m_HighlightTex, u"XMLEffectButtonData(%s):HighlightTex is not defined!!"},
        {u"EffectTex1", &XMLEffectButtonData::m_EffectTex1, u"XMLEffectButtonData(%s):EffectTex1 is not defined!!"},
        {u"EffectTex2", &XMLEffectButtonData::m_EffectTex2, u"XMLEffectButtonData(%s):EffectTex2 is not defined!!"},
    };
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLEffectButtonData(%s):default property processing failed!!");
    m_Kind = node->GetAttributeEffectButtonType(u"Type");
    if (m_Kind == -1) return Fail(u"XMLEffectButtonData(%s):Type is not defined!!");
    for (const FTextureSetting& setting : settings) {
        node->GetAttributeString(setting.Attribute, this->*setting.Field);
        // The first missing texture ends the reading. If PushedTex is absent, NormalTex is already
        // stored, the three later fields are not read, and the message names PushedTex.
        if (this->*setting.Field == UNDEFINED_TEXT) return Fail(setting.Failure);
    }
    return 1;
    unguard;
}

void XMLEffectButtonData::Serialize(FArchive& ar) {
    guard(XMLEffectButtonData::Serialize);
    XMLUIData::Serialize(ar);
    // The order of the fields is the archive format: reading and writing share this line, so
    // moving a field makes existing data load into the wrong ones.
    ar << m_Kind << m_NormalTex << m_PushedTex << m_HighlightTex << m_EffectTex1 << m_EffectTex2;
    unguard;
}

INT XMLEffectButtonData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLEffectButtonData::Create);
    KtEffectButton* button =
        KtEffectButton::Make(m_Kind, m_NormalTex, m_PushedTex, m_HighlightTex, m_EffectTex1, m_EffectTex2, 500, 0);
    if (!button) return Fail(u"XMLEffectButtonData(%s):creation failed!!");
    // The base Create takes no button argument, so the record must know its window before that
    // call.
    SetWnd(button);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLEffectButtonData(%s):failed to create default property!!");
    return 1;
    unguard;
}

// Appends to the list without clearing it, which is left to the caller. The entries point at the
// setting texts and copy nothing, so they must not be used after the record is gone.
void XMLEffectButtonData::ListTextures(std::vector<TextureSetting>& out) {
    out.insert(out.end(), {{u"NormalTex", &m_NormalTex.Get()},
                           {u"PushedTex", &m_PushedTex.Get()},
                           {u"HighlightTex", &m_HighlightTex.Get()},
                           {u"EffectTex1", &m_EffectTex1.Get()},
                           {u"EffectTex2", &m_EffectTex2.Get()}});
}
