/*
 * Turns a "Texture" element into a live texture control. Process reads the element into the
 * record, Serialize moves the same fields through an archive, and Create builds the still or
 * animated control and hands it to the base class for naming, attaching and placing. Layer, alpha
 * and the animation flag each have an "unset" marker that makes their getter ask the extended
 * texture, so the extends link must be resolved by PreCreate before Create runs. Name, type and
 * coordinates are taken from this record alone.
 */
#include "XMLTextureCtrlData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtAnimTextureCtrl.h"
#include "KtTextureCtrl.h"

XMLTextureCtrlData::XMLTextureCtrlData() { Init(); }

XMLTextureCtrlData::~XMLTextureCtrlData() { Destroy(); }

void XMLTextureCtrlData::Init() {
    XMLUIData::Init();
    m_TextureName = u"undefined";
    m_TextureType = KtTextureCtrl::TYPE_Stretch;
    m_Layer = LAYER_Normal;
    m_Coords = KtRect(0, 0, 0.f, 0.f);
    m_Alpha = -9999;
    m_IsAnimTex = -1;
}

void XMLTextureCtrlData::Destroy() {
    XMLUIData::Destroy();
    m_TextureName = u"undefined";
    m_TextureType = KtTextureCtrl::TYPE_Stretch;
    m_Layer = LAYER_Normal;
    m_Alpha = -9999;
}

// The base getters for size, position and stacking flags call this virtual too, so a texture that
// extends a record of another type inherits nothing from it. The type test is also what makes the
// downcast in TextureExtends valid.
XMLUIData* XMLTextureCtrlData::GetExtendsData() {
    XMLUIData* extended = XMLUIData::GetExtendsData();
    return extended && extended->GetType() == u"Texture" ? extended : nullptr;
}

XMLTextureCtrlData* XMLTextureCtrlData::TextureExtends() { return static_cast<XMLTextureCtrlData*>(GetExtendsData()); }

INT XMLTextureCtrlData::GetTextureLayer() {
    if (m_Layer != LAYER_None) return m_Layer;
    XMLTextureCtrlData* extended = TextureExtends();
    // The call recurses along the chain, and the last record turns LAYER_None into
    // LAYER_Background, so no caller gets LAYER_None. With own 0 and extended 1 the result is 1;
    // with 0 throughout it is 2.
    const INT inherited = extended ? extended->GetTextureLayer() : LAYER_None;
    return inherited != LAYER_None ? inherited : LAYER_Background;
}

INT XMLTextureCtrlData::GetTextureAlpha() {
    if (m_Alpha != -9999) return m_Alpha;
    XMLTextureCtrlData* extended = TextureExtends();
    const INT inherited = extended ? extended->GetTextureAlpha() : -9999;
    return inherited != -9999 ? inherited : 255;
}

INT XMLTextureCtrlData::GetIsAnimTex() {
    if (m_IsAnimTex != -1) return m_IsAnimTex;
    XMLTextureCtrlData* extended = TextureExtends();
    const INT inherited = extended ? extended->GetIsAnimTex() : -1;
    return inherited != -1 ? inherited : 0;
}

INT XMLTextureCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLTextureCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLTextureCtrlData(%s):default property processing failed!!");
    SetText(node->GetAttributeString(u"file"));
    SetTextAlign(node->GetAttributeTextureCtrlType(u"type"));
    SetTextureLayer(node->GetAttributeTextureCtrlLayer(u"layer"));
    SetTextureAlpha(node->GetAttributeInt(u"alpha"));
    m_IsAnimTex = node->GetAttributeBool(u"isAnimTex");
    XMLNode* coords = nullptr;
    if (node->GetUniqueChildNode(u"TextureCoords", &coords)) {
        INT u = coords->GetAttributeInt(u"u");
        // A missing origin defaults to 0, but a missing size is an error. With only v=16, usize=64
        // and vsize=32 given, the rectangle is (0, 16, 64, 32).
        if (u == -9999) u = 0;
        INT v = coords->GetAttributeInt(u"v");
        if (v == -9999) v = 0;
        const INT usize = coords->GetAttributeInt(u"usize");
        if (usize == -9999) return Fail(u"XMLTextureCtrlData(%s):width is not defined!!");
        const INT vsize = coords->GetAttributeInt(u"vsize");
        if (vsize == -9999) return Fail(u"XMLTextureCtrlData(%s):height is not defined!!");
        SetTextureCoords(u, v, usize, vsize);
    }
    return 1;
    unguard;
}

void XMLTextureCtrlData::Serialize(FArchive& ar) {
    guard(XMLTextureCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    // Loading and saving share this statement, so its order is the stored layout. The raw fields
    // are written, markers included, which keeps inheritance working after a load.
    ar << m_TextureName << m_TextureType << m_Layer << m_Coords << m_Alpha << m_IsAnimTex;
    unguard;
}

INT XMLTextureCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLTextureCtrlData::Create);
    KtTextureCtrl* control = nullptr;
    if (GetIsAnimTex()) {
        KtAnimTextureCtrl* animated = ConstructObject<KtAnimTextureCtrl>();
        if (!animated) return Fail(u"XMLTextureCtrlData(%s):creation failed!!");
        animated->SetTexture(m_TextureName);
        animated->SetTextureCtrlType(m_TextureType);
        animated->SetU(m_Coords.position.x);
        animated->SetV(m_Coords.position.y);
        animated->SetTextureSize(appTrunc(m_Coords.width), appTrunc(m_Coords.height));
        control = animated;
    } else {
        control = ConstructObjectWith<KtTextureCtrl>(m_TextureName, m_TextureType, m_Coords);
        if (!control) return Fail(u"XMLTextureCtrlData(%s):creation failed!!");
    }
    // The base Create fetches the window through GetWnd, so it has to be set first.
    SetWnd(control);
    control->SetTextureAlpha(GetTextureAlpha());
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLTextureCtrlData(%s):failed to create default property!!");

    // Stacking and mouse transparency: a texture that is only drawn lets input through.
    const INT layer = GetTextureLayer();
    DWORD bits = 0;
    // Draggable and control textures never get the pass-through bit here. For layer 2 they receive
    // only KWS_ALWAYSONBACK, while a texture of another type receives both bits.
    if (m_TextureType == KtTextureCtrl::TYPE_Draggable || m_TextureType == KtTextureCtrl::TYPE_Control) {
        if (layer == LAYER_Background) bits = KWS_ALWAYSONBACK;
    } else if (layer == LAYER_Normal) {
        bits = KWS_PASSTHROUGH;
    } else if (layer == LAYER_Background) {
        bits = KWS_ALWAYSONBACK | KWS_PASSTHROUGH;
    }
    if (bits) control->SetWindowStyle(control->GetKWindowStyle() | bits);
    return 1;
    unguard;
}

// The pointer leads into this record, so the entry is valid only while the record lives.
void XMLTextureCtrlData::ListTextures(std::vector<TextureSetting>& out) { out.push_back({u"file", &m_TextureName.Get()}); }
