/*
 * Fills a slider's settings from an element by walking four tables that tie an attribute name to a
 * field of the settings record. Process takes the required numbers, the required texts and then
 * the optional settings, and ListTextures walks the two text tables again. A texture added to a
 * table is therefore read and listed without further code, but Init and Serialize name their
 * fields one by one and must be extended by hand. Create passes the whole record to the control.
 */
#include "XMLSliderCtrlData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtSliderCtrl.h"

namespace {
// What a missing text attribute reads as. An element that writes this very word is treated as if
// it had left the attribute out.
const TCHAR* const UNDEFINED_TEXT = u"undefined";

// The required settings, read in this order; the first missing one stops with its line.
struct RequiredInt {
    const TCHAR* attribute;
    // A pointer to member names the field without naming a record, so one constant table serves
    // each XMLSliderCtrlData; Process joins it to its own m_Info with the .* operator.
    INT KtSliderCtrlInfo::*field;
    const TCHAR* missing;
};
const RequiredInt GRequiredInts[] = {
    {u"iNumOfTick", &KtSliderCtrlInfo::numOfTick, u"XMLSliderCtrlData(%s):iNumOfTick is not defined!!"},
    {u"iCurrTick", &KtSliderCtrlInfo::currTick, u"XMLSliderCtrlData(%s):iCurrTick is not defined!!"},
    {u"iThumbBtnWidth", &KtSliderCtrlInfo::thumbBtnWidth, u"XMLSliderCtrlData(%s):iThumbBtnWidth is not defined!!"},
    {u"iThumbBtnHeight", &KtSliderCtrlInfo::thumbBtnHeight, u"XMLSliderCtrlData(%s):iThumbBtnHeight is not defined!!"},
};
struct RequiredText {
    const TCHAR* attribute;
    FString KtSliderCtrlInfo::*field;
    const TCHAR* missing;
};
// Checked after the numbers, so an element that lacks both iCurrTick and strBackTexture reports
// iCurrTick alone.
const RequiredText GRequiredTexts[] = {
    {u"strBackTexture", &KtSliderCtrlInfo::backTexture, u"XMLSliderCtrlData(%s):strBackTexture is not defined!!"},
    {u"strDisableBackTexture", &KtSliderCtrlInfo::disableBackTexture,
     u"XMLSliderCtrlData(%s):strDisableBackTexture is not defined!!"},
    {u"strThumbBtnNormalTexture", &KtSliderCtrlInfo::thumbBtnNormalTexture,
     u"XMLSliderCtrlData(%s):strThumbBtnNormalTexture is not defined!!"},
    {u"strThumbBtnDownTexture", &KtSliderCtrlInfo::thumbBtnDownTexture,
     u"XMLSliderCtrlData(%s):strThumbBtnDownTexture is not defined!!"},
};
// The optional settings: a missing number takes its default, a missing text is empty.
struct OptionalInt {
    const TCHAR* attribute;
    INT KtSliderCtrlInfo::*field;
    // Replaces the -9999 of a missing attribute, so that marker does not reach the archive or the
    // control for these fields.
    INT missing;
};
const OptionalInt GOptionalInts[] = {
    {u"iPushBtnWidth", &KtSliderCtrlInfo::pushBtnWidth, -1},
    {u"iPushBtnHeight", &KtSliderCtrlInfo::pushBtnHeight, -1},
    {u"iPushBtnAutoHitTime", &KtSliderCtrlInfo::pushBtnAutoHitTime, 300},
};
struct OptionalText {
    const TCHAR* attribute;
    FString KtSliderCtrlInfo::*field;
};
// No message column is needed, because a missing text here is no failure.
const OptionalText GOptionalTexts[] = {
    {u"strDecreaseBtnNormalTexture", &KtSliderCtrlInfo::decreaseBtnNormalTexture},
    {u"strDecreaseBtnDownTexture", &KtSliderCtrlInfo::decreaseBtnDownTexture},
    {u"strIncreaseBtnNormalTexture", &KtSliderCtrlInfo::increaseBtnNormalTexture},
    {u"strIncreaseBtnDownTexture", &KtSliderCtrlInfo::increaseBtnDownTexture},
    {u"strTickTexture", &KtSliderCtrlInfo::tickTexture},
};
}  // namespace

XMLSliderCtrlData::XMLSliderCtrlData() { Init(); }

// Marks each setting as not given. No table names x and y, so Process leaves them at the marker
// set here.
void XMLSliderCtrlData::Init() {
    XMLUIData::Init();
    KtSliderCtrlInfo& i = m_Info;
    for (INT* value : {&i.x, &i.y, &i.numOfTick, &i.currTick, &i.thumbBtnWidth, &i.thumbBtnHeight, &i.pushBtnWidth,
                       &i.pushBtnHeight, &i.pushBtnAutoHitTime})
        *value = -9999;
    for (FString* text : {&i.decreaseBtnNormalTexture, &i.decreaseBtnDownTexture, &i.increaseBtnNormalTexture,
                          &i.increaseBtnDownTexture, &i.backTexture, &i.disableBackTexture, &i.tickTexture,
                          &i.thumbBtnNormalTexture, &i.thumbBtnDownTexture})
        *text = UNDEFINED_TEXT;
}

// Each required value is stored before it is tested. After a failure the record is partly filled:
// earlier fields hold their new values, the missing one holds its marker and later ones keep what
// they had.
INT XMLSliderCtrlData::Process(XMLNode* node, FString parentName) {
    guard(XMLSliderCtrlData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLSliderCtrlData(%s):default property processing failed!!");
    for (const RequiredInt& r : GRequiredInts) {
        m_Info.*r.field = node->GetAttributeInt(r.attribute);
        // -9999 is reserved as the sign of a missing number, so it can't be used as a real
        // setting; 0 and other negative numbers are accepted.
        if (m_Info.*r.field == -9999) return Fail(r.missing);
    }
    for (const RequiredText& r : GRequiredTexts) {
        m_Info.*r.field = node->GetAttributeString(r.attribute);
        if (m_Info.*r.field == UNDEFINED_TEXT) return Fail(r.missing);
    }
    for (const OptionalInt& o : GOptionalInts) {
        const INT value = node->GetAttributeInt(o.attribute);
        // For example, without iPushBtnAutoHitTime the reading is -9999 and 300 is stored; with a
        // value of 150, 150 is stored.
        m_Info.*o.field = value == -9999 ? o.missing : value;
    }
    for (const OptionalText& o : GOptionalTexts) {
        const FString value = node->GetAttributeString(o.attribute);
        // Storing an empty text keeps the word "undefined" from being passed on as a texture name.
        m_Info.*o.field = value == UNDEFINED_TEXT ? FString() : value;
    }
    return 1;
    unguard;
}

// The file keeps its own order: the thumb's four numbers, four textures, the push buttons'
// three numbers, then the push buttons' four textures and the tick texture.
void XMLSliderCtrlData::Serialize(FArchive& ar) {
    guard(XMLSliderCtrlData::Serialize);
    XMLUIData::Serialize(ar);
    KtSliderCtrlInfo& i = m_Info;
    // The same chain saves and loads, depending on the archive's direction, so a change of order
    // or type here changes the stored format.
    ar << i.numOfTick << i.currTick << i.thumbBtnWidth << i.thumbBtnHeight;
    ar << i.backTexture << i.disableBackTexture << i.thumbBtnNormalTexture << i.thumbBtnDownTexture;
    ar << i.pushBtnWidth << i.pushBtnHeight << i.pushBtnAutoHitTime;
    ar << i.decreaseBtnNormalTexture << i.decreaseBtnDownTexture << i.increaseBtnNormalTexture
       << i.increaseBtnDownTexture << i.tickTexture;
    unguard;
}

INT XMLSliderCtrlData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLSliderCtrlData::Create);
    KtSliderCtrl* slider = ConstructObjectWith<KtSliderCtrl>(0, 0, m_Info);
    if (!slider) return Fail(u"XMLSliderCtrlData(%s):creation failed!!");
    SetWnd(slider);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLSliderCtrlData(%s):failed to create default property!!");
    return 1;
    unguard;
}

// Hands out the addresses of this record's own strings, nine entries with the four required ones
// first. They are valid only as long as the record lives.
void XMLSliderCtrlData::ListTextures(std::vector<TextureSetting>& out) {
    for (const RequiredText& r : GRequiredTexts) out.push_back({r.attribute, &(m_Info.*r.field)});
    for (const OptionalText& o : GOptionalTexts) out.push_back({o.attribute, &(m_Info.*o.field)});
}
