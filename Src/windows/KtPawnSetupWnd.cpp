/*
 * Runs the name box and the six selectors of character creation and turns each choice into a
 * change of the preview scene. A choice arrives through the route table at its OnSelect method,
 * which resets the previews, stores the value in m_nChoice and updates the later selectors.
 * Choices build on each other in the order race, class type, sex, appearance, and RefuseMissing
 * stops a handler when an earlier one is absent. The camera, the zoom tag and GetCreateInfo read
 * the selectors' own indexes, while the preview character is found from m_nChoice, so both must be
 * kept in step.
 */
#include "KtPawnSetupWnd.h"

#include "CodePages.h"
#include "EngineGlobals.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtLobbyCommon.h"
#include "KtPawnCreateWnd.h"
#include "KtPawnInfoWnd.h"
#include "KtRouteTable.h"
#include "KtSelectCtrl.h"
#include "KtTextBuffer.h"
#include "NetworkRecords.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtPawnSetupWnd)

namespace {
KConsoleWnd* Console() { return KModule().Console; }

const DWORD LabelColor = 0xFFDCDCDC;
// The hair styles of the list: the first five for sex 0, all seven for sex 1.
const INT HairStyleItems[] = {179, 180, 181, 182, 186, 187, 803};
const INT HairStylesOfSex[2] = {5, 7};

// The other of the two values of a class type or sex; -1 for any other value.
INT Other(INT value) { return value == 0 ? 1 : value == 1 ? 0 : -1; }

// The table's length is deduced from the array. A value outside it, such as -1 for no choice,
// gives an empty string, so callers can append the result to a tag without testing it.
template <size_t N>
const TCHAR* Word(const TCHAR* const (&words)[N], INT value) {
    return value >= 0 && value < (INT)N ? words[value] : u"";
}
}  // namespace

const TCHAR* KtPawnSetupWnd::RaceWord(INT race) {
    static const TCHAR* const words[] = {u"HUMAN", u"ELF", u"DARKELF", u"ORC", u"DWARF"};
    return Word(words, race);
}

const TCHAR* KtPawnSetupWnd::ClassWord(INT classType) {
    static const TCHAR* const words[] = {u"KNIGHT", u"WIZARD"};
    return Word(words, classType);
}

const TCHAR* KtPawnSetupWnd::SexWord(INT sex) {
    static const TCHAR* const words[] = {u"MAN", u"WOMAN"};
    return Word(words, sex);
}

// The short form of the class word, used in tags where a sex word follows: race 1, class type 0
// and sex 1 join to ELF_KWOMAN.
const TCHAR* KtPawnSetupWnd::ClassMark(INT classType) {
    static const TCHAR* const marks[] = {u"_K", u"_W"};
    return Word(marks, classType);
}

INT KtPawnSetupWnd::ClassIDOf(INT race, INT classType) {
    static const INT ids[5][2] = {{0, 10}, {18, 25}, {31, 38}, {44, 49}, {53, 53}};
    // Race 4 has one class, so it gives 53 whatever the class type is, even -1. Every other race
    // needs a class type of 0 or 1.
    if (race == 4) return 53;
    if (race < 0 || race > 4 || classType < 0 || classType > 1) return -1;
    return ids[race][classType];
}

// The result counts from 1 and is added to DescriptionBase to find the text: class 18 stands third
// and gives 3. For an unknown class, -1 tells OnSelectClass to set no description.
INT KtPawnSetupWnd::DescriptionIndexOf(INT classID) {
    static const INT ids[] = {0, 10, 18, 25, 31, 38, 44, 49, 53};
    for (INT i = 0; i < (INT)(sizeof(ids) / sizeof(ids[0])); ++i)
        if (ids[i] == classID) return i + 1;
    return -1;
}

INT KtPawnSetupWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnSetupWnd;
    static const KtRoute<W> routes[] = {
        // control id       event                 handler
        {RaceSelectID,      KtRoute<W>::AnyEvent, &W::OnSelectRace},
        {ClassSelectID,     KtRoute<W>::AnyEvent, &W::OnSelectClass},
        {SexSelectID,       KtRoute<W>::AnyEvent, &W::OnSelectSex},
        {HairStyleSelectID, KtRoute<W>::AnyEvent, &W::OnSelectHairStyle},
        {HairColorSelectID, KtRoute<W>::AnyEvent, &W::OnSelectHairColor},
        {FaceSelectID,      KtRoute<W>::AnyEvent, &W::OnSelectFace},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnSetupWnd::OnCreate() {
    guard(KtPawnSetupWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.LobbyWnd.select2_back", 1);
    using W = KtPawnSetupWnd;
    using S = KtSelectCtrl;
    static const KtChildRow children[] = {
        // kind                 id                 x   y    w    h   textures caption                keep                                values
        {KtChild::EditBox,      NameBoxID,         66, 17,  128, 17, {},      KtChildRow::NoCaption, KtKeep<&W::m_pNameBox>,             {0, 0, 128, 0, 0}},
        {KtChild::Window<S>,    RaceSelectID,      86, 52,  136, 17, {},      KtChildRow::NoCaption, KtKeepAt<&W::m_pSelectors, Race>},
        {KtChild::Window<S>,    ClassSelectID,     86, 76,  136, 17, {},      KtChildRow::NoCaption, KtKeepAt<&W::m_pSelectors, Class>},
        {KtChild::Window<S>,    SexSelectID,       86, 100, 136, 17, {},      KtChildRow::NoCaption, KtKeepAt<&W::m_pSelectors, Sex>},
        {KtChild::Window<S>,    HairStyleSelectID, 86, 124, 136, 17, {},      KtChildRow::NoCaption, KtKeepAt<&W::m_pSelectors, HairStyle>},
        {KtChild::Window<S>,    HairColorSelectID, 86, 148, 136, 17, {},      KtChildRow::NoCaption, KtKeepAt<&W::m_pSelectors, HairColor>},
        {KtChild::Window<S>,    FaceSelectID,      86, 172, 136, 17, {},      KtChildRow::NoCaption, KtKeepAt<&W::m_pSelectors, Face>},
    };
    KtMakeChildren(*this, children);
    // The items of each list, in order.
    struct FItems {
        ESelector Which;
        std::initializer_list<INT> Ids;
    };
    // HairStyle is missing here because its list depends on the sex and is filled by
    // FillHairStyles.
    static const FItems items[] = {
        {Race, {170, 171, 172, 173, 174}}, {Class, {175, 176}}, {Sex, {177, 178}},
        {HairColor, {179, 180, 181, 182}}, {Face, {179, 180, 181}},
    };
    for (const FItems& list : items)
        if (KtSelectCtrl* selector = m_pSelectors[list.Which])
            for (INT id : list.Ids) selector->AddItem(id);
    // The longer list stands until a sex is chosen.
    FillHairStyles(HairStylesOfSex[1]);
    // Only the race can be chosen at first; the handlers enable the later selectors as the choices
    // are made.
    EnableSelectors(1);
    m_nCameraStep = 0;
    return 1;
    unguard;
}

INT KtPawnSetupWnd::OnDestroy() {
    // Done while the pointers are still set; after the loop below this call would reach no
    // selector.
    EnableSelectors(SelectorCount);
    for (KtSelectCtrl*& selector : m_pSelectors) selector = nullptr;
    m_pNameBox = nullptr;
    return KtWnd::OnDestroy();
}

void KtPawnSetupWnd::ShowWindow() {
    KtWnd::ShowWindow();
    // The focus is set after the base class has shown the window, so that typing goes straight to
    // the name.
    if (m_pNameBox) m_pNameBox->SetFocus();
}

void KtPawnSetupWnd::Clear() {
    // With the step at 0, the next race choice counts as a move forward. The camera itself is not
    // moved here.
    m_nCameraStep = 0;
    if (m_pNameBox) m_pNameBox->Clear();
    for (INT i = 0; i < SelectorCount; ++i) {
        m_nChoice[i] = -1;
        if (m_pSelectors[i]) m_pSelectors[i]->SetIndex(-1);
    }
    if (KtPawnCreateWnd* screen = GetScreen()) screen->ShowCameraButtons(0);
}

KtPawnCreateWnd* KtPawnSetupWnd::GetScreen() const { return Cast<KtPawnCreateWnd>(GetParentWnd()); }

KtPawnInfoWnd* KtPawnSetupWnd::GetInfoWnd() const {
    KtPawnCreateWnd* screen = GetScreen();
    return screen ? screen->GetInfoWnd() : nullptr;
}

// Four characters per race, two per class type, one per sex: race 2, class type 1 and sex 0 give
// 10, and race 4 with class type 0 gives 16 or 17. All three must be set first, since a -1 can
// land on another character: race 1, class type 0 and sex -1 give 3, which belongs to race 0.
INT KtPawnSetupWnd::GetDefaultCharacterIndex() const {
    return m_nChoice[Race] * 4 + m_nChoice[Class] * 2 + m_nChoice[Sex];
}

// The enabled selectors are the first ones in order: a count of 2 enables race and class type and
// disables the rest.
void KtPawnSetupWnd::EnableSelectors(INT enabledCount) {
    for (INT i = 0; i < SelectorCount; ++i)
        if (m_pSelectors[i]) m_pSelectors[i]->SetEnable(i < enabledCount ? 1 : 0);
}

// Only the selectors change here; the values in m_nChoice stay as they are.
void KtPawnSetupWnd::ShowNothingFrom(ESelector first) {
    for (INT i = first; i < SelectorCount; ++i)
        if (m_pSelectors[i]) m_pSelectors[i]->SetIndex(-1);
}

// Tests the choices before upTo, but not upTo itself, and stops at the first one missing.
// RefuseMissing(Sex) with a race but no class type shows MSG_NoClass, blanks the selectors from
// sex onward and hides the camera buttons. Appearance choices are not tested. A caller must return
// on true, before it enables selectors or uses the character index.
bool KtPawnSetupWnd::RefuseMissing(ESelector upTo) {
    static const INT messages[] = {MSG_NoRace, MSG_NoClass, MSG_NoSex};
    for (INT i = Race; i < upTo && i <= Sex; ++i) {
        if (m_nChoice[i] >= 0) continue;
        KtLobbyCommon::ShowMessage(messages[i]);
        ShowNothingFrom((ESelector)(i + 1));
        if (KtPawnCreateWnd* screen = GetScreen()) screen->ShowCameraButtons(0);
        return true;
    }
    return false;
}

// The selection handlers call this before storing their choice, so a character that was dressed or
// turned earlier looks fresh when it is shown again.
void KtPawnSetupWnd::ResetDefaultCharacters() {
    guard(KtPawnSetupWnd::ResetDefaultCharacters);
    KConsoleWnd* console = Console();
    if (!console) return;
    for (INT i = 0; i < DefaultCharacterCount; ++i) {
        if (!console->DefaultCharacters[i].Pawn) continue;
        // The copy points to the same pawn, so SetPawnResource changes the actor while the
        // console's record is left alone.
        User copy = console->DefaultCharacters[i];
        copy.HairStyle = copy.HairColor = copy.Face = 0;
        copy.SetPawnResource();
        console->ResetDefaultCharacterYaw(i);
    }
    unguard;
}

// Builds the tag of a camera move and sends it to the console. n is the view asked for: 1 the
// race, 2 the class type, 3 the single character. m_nCameraStep is the view the camera stands at.
// The selectors must already hold the new choice while m_nCameraStep still holds the old view,
// because the tag is made from both.
void KtPawnSetupWnd::MoveLobbyCamera(INT n) {
    guard(KtPawnSetupWnd::MoveLobbyCamera);
    KConsoleWnd* console = Console();
    auto index = [this](ESelector which) { return m_pSelectors[which] ? m_pSelectors[which]->GetIndex() : -1; };
    const INT race = index(Race), type = index(Class), sex = index(Sex);
    KtTextBuffer tag;
    INT flag = 0, step = m_nCameraStep;
    // A move forward spells out the path chosen so far: race 0, class type 1 and sex 0 give HUMAN,
    // then HUMAN_WIZARD, then HUMAN_WIZARD_WMAN. The new step follows the deepest selector that is
    // set, not n.
    if (n > m_nCameraStep) {
        step = 0;
        if (race >= 0) {
            tag.Append(RaceWord(race));
            step = 1;
        }
        if (type >= 0) {
            tag.Append(u"_");
            tag.Append(ClassWord(type));
            step = 2;
        }
        if (sex >= 0) {
            tag.Append(ClassMark(type));
            tag.Append(SexWord(sex));
            step = 3;
        }
    } else if (n == 1) {
        // Another race, or back from a closer view: the race word alone is enough, whatever the
        // step was.
        tag.Append(RaceWord(race));
        step = 1;
    } else if (n == 2 && race != 4) {
        tag.Append(RaceWord(race));
        tag.Append(u"_");
        // For race 1 and a new class type 1, the first branch gives ELF_KNIGHT_WIZARD. Coming back
        // from a shown character of sex 0, the second gives ELF_WIZARD_KMAN and sets the flag,
        // which stays 0 for the other moves.
        if (n == m_nCameraStep) {
            // From the other class type's view to this one's.
            tag.Append(ClassWord(Other(type)));
            tag.Append(u"_");
            tag.Append(ClassWord(type));
        } else {
            // Back from the shown character (of the other class type) to the class view.
            tag.Append(ClassWord(type));
            tag.Append(ClassMark(Other(type)));
            tag.Append(SexWord(sex));
            flag = 1;
        }
        step = 2;
    } else if (n == 3) {
        // From one sex to the other within a class type: race 1, class type 0 and new sex 1 give
        // ELF_KMAN_KWOMAN.
        tag.Append(RaceWord(race));
        tag.Append(ClassMark(type));
        tag.Append(SexWord(Other(sex)));
        tag.Append(ClassMark(type));
        tag.Append(SexWord(sex));
        step = 3;
    } else {
        // One class type only: nothing to move between.
        return;
    }
    // Recorded even without a console, so that the step keeps following the choices.
    m_nCameraStep = step;
    if (!console) return;
    console->SetCurrentMakingRace(race);
    console->ExecLobbyEvent(tag.GetText() ? tag.GetText() : u"", flag);
    unguard;
}

INT KtPawnSetupWnd::OnSelectRace(INT race) {
    guard(KtPawnSetupWnd::OnSelectRace);
    KConsoleWnd* console = Console();
    ResetDefaultCharacters();
    m_nChoice[Race] = race;
    for (INT i = Class; i < SelectorCount; ++i) m_nChoice[i] = -1;
    // The class list is rebuilt for each race, because race 4 offers only the first class type.
    if (KtSelectCtrl* classes = m_pSelectors[Class]) {
        classes->Clear();
        classes->AddItem(175);
        if (race != 4) classes->AddItem(176);
    }
    for (INT i = Class; i < SelectorCount; ++i)
        if (m_pSelectors[i]) m_pSelectors[i]->ShowChoice(m_nChoice[i]);
    EnableSelectors(2);
    if (KtPawnCreateWnd* screen = GetScreen()) screen->ShowCameraButtons(0);
    if (KtPawnInfoWnd* info = GetInfoWnd()) info->Clear();
    MoveLobbyCamera(1);
    if (!console) return 1;
    for (User& character : console->DefaultCharacters) character.HairStyle = character.HairColor = character.Face = -1;
    // The race's default characters: four of each race, the two of race 4.
    const INT first = race == 4 ? 16 : race * 4, count = race == 4 ? 2 : 4;
    // The numbering is that of GetDefaultCharacterIndex: race 2 spawns 8 to 11 and race 4 spawns
    // 16 and 17. A race outside 0 to 4 spawns nothing.
    if (race >= 0 && race <= 4)
        for (INT i = first; i < first + count; ++i) console->SpawnDefaultCharacter(i);
    console->ShowAllDefaultCharacter();
    return 1;
    unguard;
}

INT KtPawnSetupWnd::OnSelectClass(INT classType) {
    guard(KtPawnSetupWnd::OnSelectClass);
    ResetDefaultCharacters();
    // The camera moves before the sex selector is blanked below, because the way back from a shown
    // character needs that sex in its tag.
    MoveLobbyCamera(2);
    m_nChoice[Class] = classType;
    for (INT i = Sex; i < SelectorCount; ++i) m_nChoice[i] = -1;
    if (m_pSelectors[Sex]) m_pSelectors[Sex]->SetIndex(-1);
    for (INT i = HairStyle; i < SelectorCount; ++i)
        if (m_pSelectors[i]) m_pSelectors[i]->ShowChoice(m_nChoice[i]);
    // Only the race is required here. Without it the sex selector is not enabled and the
    // description stays unchanged.
    if (RefuseMissing(Class)) return 1;
    EnableSelectors(3);
    if (KtPawnCreateWnd* screen = GetScreen()) screen->ShowCameraButtons(0);
    if (KtPawnInfoWnd* info = GetInfoWnd()) {
        // Cleared first, because SetText ignores an empty text and an unknown class sets none; the
        // previous class's description would otherwise remain.
        info->Clear();
        const INT description = DescriptionIndexOf(GetClassID());
        if (description >= 0) info->SetText(*KtLobbyCommon::SystemString(DescriptionBase + description));
    }
    if (KConsoleWnd* console = Console()) console->ShowAllDefaultCharacter();
    return 1;
    unguard;
}

// count must not exceed the seven entries of HairStyleItems; the callers pass 5 or 7.
void KtPawnSetupWnd::FillHairStyles(INT count) {
    KtSelectCtrl* styles = m_pSelectors[HairStyle];
    if (!styles) return;
    styles->Clear();
    for (INT i = 0; i < count; ++i) styles->AddItem(HairStyleItems[i]);
}

INT KtPawnSetupWnd::OnSelectSex(INT sex) {
    guard(KtPawnSetupWnd::OnSelectSex);
    KtPawnCreateWnd* screen = GetScreen();
    ResetDefaultCharacters();
    if (screen) screen->ShowCameraButtons(0);
    // The list is refilled before index 0 is selected in it below, since filling empties it first.
    // Sex 0 gets five styles, any other value seven.
    FillHairStyles(sex == 0 ? HairStylesOfSex[0] : HairStylesOfSex[1]);
    m_nChoice[Sex] = sex;
    // Appearance starts at 0 rather than -1, so that the character has a hair style, hair color
    // and face without further choices.
    for (INT i = HairStyle; i < SelectorCount; ++i) m_nChoice[i] = 0;
    if (m_pSelectors[HairStyle]) m_pSelectors[HairStyle]->SetIndex(0);
    for (INT i = HairColor; i < SelectorCount; ++i)
        if (m_pSelectors[i]) m_pSelectors[i]->ShowChoice(m_nChoice[i]);
    if (RefuseMissing(Sex)) return 1;
    // Race, class type and sex are all set from here on, so the index below names one character:
    // race 3, class type 0 and sex 1 give 13.
    EnableSelectors(SelectorCount);
    if (screen) screen->ShowCameraButtons(1);
    if (KConsoleWnd* console = Console()) {
        console->ShowAllDefaultCharacter();
        console->ShowOnlyOneDefaultCharacter(GetDefaultCharacterIndex());
    }
    MoveLobbyCamera(3);
    return 1;
    unguard;
}

// Expects HairStyle, HairColor or Face. ResetDefaultCharacters has just put the preview back to 0
// in all three, so the pawn is dressed again with every stored value, not only the new one;
// otherwise choosing a face would lose the chosen hair.
INT KtPawnSetupWnd::OnSelectAppearance(ESelector which, INT value) {
    guard(KtPawnSetupWnd::OnSelectAppearance);
    ResetDefaultCharacters();
    m_nChoice[which] = value;
    for (INT i = which + 1; i < SelectorCount; ++i)
        if (m_pSelectors[i]) m_pSelectors[i]->ShowChoice(m_nChoice[i]);
    if (RefuseMissing(HairStyle)) return 1;
    KConsoleWnd* console = Console();
    const INT index = GetDefaultCharacterIndex();
    if (!console || index < 0 || index >= DefaultCharacterCount) return 1;
    // A copy dresses the pawn; the scene's record keeps its own appearance.
    User copy = console->DefaultCharacters[index];
    if (copy.Pawn) {
        copy.HairStyle = m_nChoice[HairStyle];
        copy.HairColor = m_nChoice[HairColor];
        copy.Face = m_nChoice[Face];
        copy.SetPawnResource();
    }
    return 1;
    unguard;
}

INT KtPawnSetupWnd::OnSelectHairStyle(INT value) { return OnSelectAppearance(HairStyle, value); }
INT KtPawnSetupWnd::OnSelectHairColor(INT value) { return OnSelectAppearance(HairColor, value); }
INT KtPawnSetupWnd::OnSelectFace(INT value) { return OnSelectAppearance(Face, value); }

FString KtPawnSetupWnd::ZoomTag() const {
    auto index = [this](ESelector which) { return m_pSelectors[which] ? m_pSelectors[which]->GetIndex() : -1; };
    const INT race = index(Race), type = index(Class), sex = index(Sex);
    FString tag(RaceWord(race));
    // Race 1, class type 0 and sex 1 give ELF_KWOMAN_CHEST; without a sex the tag is the race word
    // alone.
    if (sex >= 0) tag += FString(ClassMark(type)) + SexWord(sex) + u"_CHEST";
    return tag;
}

// The first check that fails shows its one message and returns 0. Fields before it may already be
// written by then, so info is meaningful only after a return of 1.
UBOOL KtPawnSetupWnd::GetCreateInfo(CharacterCreateInfo& info) {
    guard(KtPawnSetupWnd::GetCreateInfo);
    const TCHAR* name = m_pNameBox ? m_pNameBox->GetBuffer() : nullptr;
    if (!name || !*name) {
        KtLobbyCommon::ShowMessage(MSG_BadName);
        return 0;
    }
    // The name's length in the system's multibyte code page: 12 bytes for language type 5, else 16.
    const INT limit = GLanguageType == 5 ? 12 : 16;
    // The length -1 makes the count include the terminator, which is taken off again. A failed
    // conversion returns 0 and so gives -1, which is refused as well. With a limit of 12, six
    // two-byte characters pass and seven, at 14 bytes, do not.
    const INT bytes = WideCharToMultiByte(CP_ACP, 0, name, -1, nullptr, 0, nullptr, nullptr) - 1;
    if (bytes <= 0 || bytes > limit) {
        KtLobbyCommon::ShowMessage(MSG_BadName);
        if (m_pNameBox) m_pNameBox->SetFocus();
        return 0;
    }
    // The size is given in characters, not bytes, because the name is wide text.
    appStrncpy(info.Name, name, (INT)(sizeof(info.Name) / sizeof(info.Name[0])));
    auto index = [this](ESelector which) { return m_pSelectors[which] ? m_pSelectors[which]->GetIndex() : -1; };
    info.Race = index(Race);
    if (info.Race < 0) {
        KtLobbyCommon::ShowMessage(MSG_NoRace);
        return 0;
    }
    info.ClassID = GetClassID();
    if (info.ClassID < 0) {
        KtLobbyCommon::ShowMessage(MSG_NoClass);
        return 0;
    }
    info.Sex = index(Sex);
    if (info.Sex < 0) {
        KtLobbyCommon::ShowMessage(MSG_NoSex);
        return 0;
    }
    info.HairStyle = index(HairStyle);
    if (info.HairStyle < 0) {
        KtLobbyCommon::ShowMessage(MSG_NoHairStyle);
        return 0;
    }
    return 1;
    unguard;
}

INT KtPawnSetupWnd::OnPaint(KtGDevice* device) {
    guard(KtPawnSetupWnd::OnPaint);
    if (!device) return 0;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    if (m_pBackTex) device->DrawTexture(0, 0, w, h, 0, 0, w, h, m_pBackTex, 255, 1);
    // Each pair is a string number and a y position. The labels sit 3 pixels below the tops of the
    // controls made in OnCreate, such as 52 and 55 for the race, so moving a control means moving
    // its label too.
    static const INT labels[][2] = {{872, 20}, {164, 55}, {165, 79}, {166, 103}, {167, 127}, {168, 151}, {169, 175}};
    for (const auto& label : labels) device->DrawTextW(33, label[1], LabelColor, *KtLobbyCommon::SystemString(label[0]));
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}
