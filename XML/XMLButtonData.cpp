/*
 * Describes a button whose missing settings can be taken from another button record. Process and
 * Serialize keep only what the record itself gives, with markers for the rest; the getters follow
 * the "extends" chain later, when Create asks for the final values. Create therefore needs the
 * extended records to be loaded by then. Sound, disable time and caption are taken from the record
 * alone.
 */
#include "XMLButtonData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtButton.h"

namespace {
const TCHAR* const UNDEFINED_TEXT = u"undefined";
}  // namespace

XMLButtonData::XMLButtonData() { Init(); }

XMLButtonData::~XMLButtonData() { Destroy(); }

void XMLButtonData::Init() {
    XMLUIData::Init();
    // This marker is what Inherited tests for, so it has to be in place before any getter is used.
    m_NormalTex = m_PushedTex = m_HighlightTex = m_DropTex = UNDEFINED_TEXT;
    m_NoHighlight = -1;
    m_DefaultSoundOn = -1;
    m_DisableTime = -9999;
}

void XMLButtonData::Destroy() {
    XMLUIData::Destroy();
    m_NoHighlight = -1;
    m_DefaultSoundOn = -1;
}

// The type test is what makes the static_cast valid: "extends" may name a record of another class,
// which then counts as no extended button at all.
XMLButtonData* XMLButtonData::ButtonExtends() {
    XMLUIData* extended = XMLUIData::GetExtendsData();
    return extended && extended->GetType() == u"Button" ? static_cast<XMLButtonData*>(extended) : nullptr;
}

// The field and the lookup must belong to the same setting. The lookup is the public getter,
// called on the extended record, and it comes back here for that record, so the whole chain is
// searched. If A and B leave normalTex undefined, A extends B and B extends C with "x", A's getter
// returns "x".
FString XMLButtonData::Inherited(XMLRecordString XMLButtonData::*field, FString (XMLButtonData::*lookup)()) {
    if (!(this->*field == UNDEFINED_TEXT)) return this->*field;
    if (XMLButtonData* extended = ButtonExtends()) {
        FString inherited = (extended->*lookup)();
        if (!(inherited == UNDEFINED_TEXT)) return inherited;
    }
    return UNDEFINED_TEXT;
}

FString XMLButtonData::GetNormalTex() { return Inherited(&XMLButtonData::m_NormalTex, &XMLButtonData::GetNormalTex); }
FString XMLButtonData::GetPushedTex() { return Inherited(&XMLButtonData::m_PushedTex, &XMLButtonData::GetPushedTex); }
FString XMLButtonData::GetHighlightTex() {
    return Inherited(&XMLButtonData::m_HighlightTex, &XMLButtonData::GetHighlightTex);
}
FString XMLButtonData::GetDropTex() { return Inherited(&XMLButtonData::m_DropTex, &XMLButtonData::GetDropTex); }

INT XMLButtonData::GetNoHighlight() {
    // An own 0 counts as given and overrides an extended 1; only -1 passes the question on. The
    // extended getter has already turned its own -1 into 0, so Create sees a plain flag.
    if (m_NoHighlight != -1) return m_NoHighlight;
    XMLButtonData* extended = ButtonExtends();
    INT inherited = extended ? extended->GetNoHighlight() : -1;
    return inherited != -1 ? inherited : 0;
}

INT XMLButtonData::Process(XMLNode* node, FString parentName) {
    guard(XMLButtonData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLButtonData(%s):default property processing failed!!");
    m_ButtonName = node->GetAttributeInt(u"buttonName");
    node->GetAttributeString(u"normalTex", m_NormalTex);
    node->GetAttributeString(u"pushedTex", m_PushedTex);
    node->GetAttributeString(u"highlightTex", m_HighlightTex);
    node->GetAttributeString(u"dropTex", m_DropTex);
    SetNoHighlight(node->GetAttributeBool(u"noHighlight"));
    SetDefaultSoundOn(node->GetAttributeBool(u"defaultSoundOn"));
    SetDisableTime(node->GetAttributeInt(u"DisableTime"));
    return 1;
    unguard;
}

void XMLButtonData::Serialize(FArchive& ar) {
    guard(XMLButtonData::Serialize);
    XMLUIData::Serialize(ar);
    // The markers are stored as they are, not the inherited values, so a loaded record still
    // follows its extended one. The order is the stored layout.
    ar << m_NormalTex << m_PushedTex << m_HighlightTex << m_DropTex << m_ButtonName << m_NoHighlight << m_DefaultSoundOn
       << m_DisableTime;
    unguard;
}

INT XMLButtonData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLButtonData::Create);
    const INT flag = GetNoHighlight() ? KtButton::BF_NoHighlight : 0;
    const FString n = GetNormalTex(), p = GetPushedTex(), h = GetHighlightTex(), d = GetDropTex();
    // Normal and pushed textures are required, but only after inheritance; a missing highlight or
    // drop texture is passed as an empty name instead.
    if (n == UNDEFINED_TEXT || p == UNDEFINED_TEXT) return Fail(u"XMLButtonData(%s):creation failed!!");
    const bool hasH = !(h == UNDEFINED_TEXT), hasD = !(d == UNDEFINED_TEXT);
    KtButton* button = KtButton::Make(n, p, hasH ? h : FString(), hasD ? d : FString(), flag);
    if (!button) return Fail(u"XMLButtonData(%s):creation failed!!");
    if (m_ButtonName != -9999) button->SetButtonName(m_ButtonName);
    if (GetDefaultSoundOn() == 0) button->SetSoundFlag(0);
    if (GetDisableTime() != -9999) button->SetDisableTimer(GetDisableTime());
    SetWnd(button);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLButtonData(%s):failed to create default property!!");
    return 1;
    unguard;
}

// Lists the record's own texts by address rather than by copy, before inheritance, so an inherited
// texture appears here as the marker.
void XMLButtonData::ListTextures(std::vector<TextureSetting>& out) {
    out.insert(out.end(), {{u"normalTex", &m_NormalTex.Get()},
                           {u"pushedTex", &m_PushedTex.Get()},
                           {u"highlightTex", &m_HighlightTex.Get()},
                           {u"dropTex", &m_DropTex.Get()}});
}

INT XMLButtonData::ListCaptions(std::vector<INT>& strings) {
    // The id is added even when it is -9999, so a reader of the list has to expect that value.
    strings.push_back(GetButtonName());
    return -1;
}
