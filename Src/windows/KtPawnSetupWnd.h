// The choices panel of the character creation screen: the name box and six selectors (race,
// class type, sex, hair style, hair colour, face), made in that order. A later selector is
// enabled once the earlier choices are made, and every choice resets the later ones. Each choice
// acts on the lobby scene: it shows the matching default characters, dresses the preview
// character and moves the scene's camera with named lobby events. A creation is checked here and
// fills the first fields of the creation record.
#pragma once

#include "KtWnd.h"

class KtEditBox;
class KtPawnCreateWnd;
class KtPawnInfoWnd;
class KtSelectCtrl;
class UTexture;
struct CharacterCreateInfo;

class KWINDOW_API KtPawnSetupWnd : public KtWnd {
    DECLARE_CLASS(KtPawnSetupWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        NameBoxID = 0x1503,
        RaceSelectID = 0xF0A3B2,
        ClassSelectID = 0xF0A4B3,
        SexSelectID = 0xF0A5B4,
        HairStyleSelectID = 0xF0A7B6,
        HairColorSelectID = 0xF0A6B5,
        FaceSelectID = 0xF0A8B7,
    };
    // The selectors in the order of the choices.
    enum ESelector : INT { Race = 0, Class, Sex, HairStyle, HairColor, Face, SelectorCount };
    enum : INT {
        DefaultCharacterCount = 18,
        MSG_BadName = 80,
        MSG_NoRace = 81,
        MSG_NoClass = 82,
        MSG_NoSex = 83,
        MSG_NoHairStyle = 91,
        DescriptionBase = 6000,
    };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // The window's show, then the focus to the name box.
    void ShowWindow() override;
    // Camera step 0, the name and the six choices emptied; the lists and enabled states stay.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnSelectRace(INT race);
    virtual INT OnSelectClass(INT classType);
    virtual INT OnSelectSex(INT sex);
    virtual INT OnSelectHairStyle(INT value);
    virtual INT OnSelectHairColor(INT value);
    virtual INT OnSelectFace(INT value);

    // Checks the name and the choices and fills the record's name, race, class id, sex and hair
    // style; 0 (with the system message of the first fault) when refused.
    UBOOL GetCreateInfo(CharacterCreateInfo& info);
    // race x 4 + class type x 2 + sex.
    INT GetDefaultCharacterIndex() const;
    INT GetClassID() const { return ClassIDOf(m_nChoice[Race], m_nChoice[Class]); }
    // Every spawned default character back to appearance 0 and its first facing.
    void ResetDefaultCharacters();

    INT GetChoice(ESelector which) const { return m_nChoice[which]; }
    INT GetCameraStep() const { return m_nCameraStep; }
    KtSelectCtrl* GetSelector(ESelector which) const { return m_pSelectors[which]; }
    KtEditBox* GetNameBox() const { return m_pNameBox; }

    // The class id of a race and class type (-1 for any other pair), and the description index
    // of a class id (-1 for an unknown id).
    static INT ClassIDOf(INT race, INT classType);
    static INT DescriptionIndexOf(INT classID);
    // The words of the lobby scene's characters ("" outside the tables), "_K" or "_W" for a class
    // type, and the tag of the zoom onto the preview character.
    static const TCHAR* RaceWord(INT race);
    static const TCHAR* ClassWord(INT classType);
    static const TCHAR* SexWord(INT sex);
    static const TCHAR* ClassMark(INT classType);
    FString ZoomTag() const;

private:
    KtPawnCreateWnd* GetScreen() const;
    KtPawnInfoWnd* GetInfoWnd() const;
    // The camera to step n (1 race, 2 class type, 3 sex) by a lobby event.
    void MoveLobbyCamera(INT n);
    void EnableSelectors(INT enabledCount);
    // The selectors from first on show nothing.
    void ShowNothingFrom(ESelector first);
    // The messages of a missing earlier choice: the selectors after it show nothing and the
    // camera buttons go; true when one was missing.
    bool RefuseMissing(ESelector upTo);
    INT OnSelectAppearance(ESelector which, INT value);
    void FillHairStyles(INT count);

    KtSelectCtrl* m_pSelectors[SelectorCount] = {};
    UTexture* m_pBackTex = nullptr;
    KtEditBox* m_pNameBox = nullptr;
    INT m_nChoice[SelectorCount] = {-1, -1, -1, -1, -1, -1};
    INT m_nCameraStep = 0;
};
