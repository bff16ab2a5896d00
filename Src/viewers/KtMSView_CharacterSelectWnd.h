// The skill effect viewer's character window: the list of the eighteen character models (choosing
// one replaces the player's pawn by a new pawn of that model) and the list of the pawn's
// animations (choosing one plays it looped).
#pragma once

#include "KtWnd.h"

class KtComboBox;
class UTexture;

class KWINDOW_API KtMSView_CharacterSelectWnd : public KtWnd {
    DECLARE_CLASS(KtMSView_CharacterSelectWnd, KtWnd, 0, KWindow)
public:
    enum : INT { CharacterListID = 7940, AniNameListID = 7941, FrameID = (INT)0xAFF12011 };
    // How far above the old pawn the new pawn is made.
    static constexpr FLOAT SpawnHeight = 30.f;

    KtMSView_CharacterSelectWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnNameComboBox(INT index);
    virtual INT OnAniNameComboBox(INT index);

    // The index of the chosen character entry, -1 until one is chosen.
    INT GetChosenCharacter() const { return m_nChosen; }
    KtComboBox* GetCharacterList() const { return m_pCharacterList; }
    KtComboBox* GetAniNameList() const { return m_pAniNameList; }

private:
    KtComboBox* m_pCharacterList = nullptr;
    KtComboBox* m_pAniNameList = nullptr;
    UTexture* m_pTitleTex = nullptr;
    UTexture* m_pBackTex = nullptr;
    INT m_nChosen = -1;
};
