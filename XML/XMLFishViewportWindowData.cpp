/*
 * Loads the eight texture names of the fishing view and builds the control from them. Process
 * fills m_Textures from the XML node, Serialize moves the same array through an archive, and
 * Create passes the names to a new KtFishViewportWnd and hands that to the console. The slot
 * number ties these steps together: slot i of m_Textures holds the attribute named in
 * TextureAttributes[i].
 */
#include "XMLFishViewportWindowData.h"

#include "KConsoleServices.h"
#include "KtFishViewportWnd.h"
#include "XMLNode.h"

// The order counts: Serialize and the constructor call in Create go by slot number alone, so
// moving a name here without them would put textures in the wrong places.
const TCHAR* const XMLFishViewportWindowData::TextureAttributes[TextureCount] = {
    u"texBack",          u"texClock",         u"texFishHPBar",   u"texFishHPBarBack", u"texFishFakeHPBarWarning",
    u"texFishingEffect", u"texIconPumping", u"texIconReeling",
};

void XMLFishViewportWindowData::Init() {
    XMLUIData::Init();
    for (XMLRecordString& name : m_Textures) name.SetUndefined();
}

const FString& XMLFishViewportWindowData::GetTextureName(INT index) const {
    // An index outside 0 to 7, such as -1 or 8, gives the undefined marker instead of reading
    // outside the array.
    return index >= 0 && index < TextureCount ? m_Textures[index].Get() : XMLRecordString::Undefined();
}

INT XMLFishViewportWindowData::Process(XMLNode* node, FString parentName) {
    guard(XMLFishViewportWindowData::Process);
    if (!XMLUIData::Process(node, std::move(parentName)))
        return Fail(u"XMLFishViewportWindowData(%s):default property processing failed!!");
    for (INT i = 0; i < TextureCount; ++i) {
        node->GetAttributeString(TextureAttributes[i], m_Textures[i]);
        // The first missing name ends the loop. The doubled percent sign leaves a plain %s for
        // Fail, so slot 1 gives "XMLFishViewportWindowData(%s):texClock is not defined!!".
        if (m_Textures[i].IsUndefinedMarker())
            return Fail(*FString::Printf(u"XMLFishViewportWindowData(%%s):%s is not defined!!", TextureAttributes[i]));
    }
    return 1;
    unguard;
}

void XMLFishViewportWindowData::Serialize(FArchive& ar) {
    guard(XMLFishViewportWindowData::Serialize);
    XMLUIData::Serialize(ar);
    // No count is stored, so writer and reader must both handle eight names in this order.
    for (XMLRecordString& name : m_Textures) ar << name;
    unguard;
}

INT XMLFishViewportWindowData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLFishViewportWindowData::Create);
    KtFishViewportWnd* control = ConstructObjectWith<KtFishViewportWnd>(
        m_Textures[0].Get(), m_Textures[1].Get(), m_Textures[2].Get(), m_Textures[3].Get(), m_Textures[4].Get(),
        m_Textures[5].Get(), m_Textures[6].Get(), m_Textures[7].Get());
    if (!control) return Fail(u"XMLFishViewportWindowData(%s):creation failed!!");
    SetWnd(control);
    if (!XMLUIData::Create(nameMap, parentWnd))
        return Fail(u"XMLFishViewportWindowData(%s):failed to create default property!!");
    // Comes last so that a control whose common setup failed is not registered. Without a console
    // the step is skipped and Create still succeeds.
    if (KConsoleServices* console = KConsoleServices::Get()) console->SetFishVIewportWnd(control);
    return 1;
    unguard;
}

void XMLFishViewportWindowData::ListTextures(std::vector<TextureSetting>& out) {
    for (INT i = 0; i < TextureCount; ++i) out.push_back({TextureAttributes[i], &m_Textures[i].Get()});
}
