// The pawn viewer's hair page: lists the hair meshes of the pawn's two hair slots (AH and BH)
// and the faces that the content has for the pawn's model, applies a chosen combination to the
// player's pawn at once and records it in the chosen character record, and moves and turns the
// pawn's hair accessories by six typed numbers. Each list holds at most ten entries.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtCheckBox;
class KtComboBox;
class KtEditBox;
class APawn;
struct User;

class KWINDOW_API KtPawnViewer_HairChangeWnd : public KtWnd {
    DECLARE_CLASS(KtPawnViewer_HairChangeWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        HelmComboID = 260, AHComboID = 261, BHComboID = 262, ResetBtnID = 264, FaceComboID = 265,
        TogetherCheckID = 272, ColorComboID = 274, FirstAccessoryEditID = 289, AccessoryApplyBtnID = 295,
        ListSize = 10, NoMeshNumber = 15, CandidateCount = 15, MaterialNameLength = 256, AccessoryEditCount = 6
    };
    // The model package of a character-type number (0-13), or an empty text.
    static const TCHAR* ModelPackage(INT type);

    KtPawnViewer_HairChangeWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnResetBtnClick();
    virtual INT OnHelmComboBox(INT index);
    virtual INT OnColorComboBox(INT index);
    virtual INT OnAHComboBox(INT index);
    virtual INT OnBHComboBox(INT index);
    virtual INT OnFaceComboBox(INT index);
    virtual INT OnAccessoryApplyBtnClick();
    virtual INT OnAccessoryEditNotify(INT code);

    void RebuildHairLists();
    void ApplyHairMeshes();
    // Copies the chosen record's hair style, colour and face into the page and applies them.
    void SyncWithPawn();
    void FillFaceList();

    KtComboBox* GetHelmCombo() const { return m_pHelmCombo; }
    KtComboBox* GetColorCombo() const { return m_pColorCombo; }
    KtComboBox* GetAHCombo() const { return m_pAHCombo; }
    KtComboBox* GetBHCombo() const { return m_pBHCombo; }
    KtComboBox* GetFaceCombo() const { return m_pFaceCombo; }
    KtCheckBox* GetTogetherCheck() const { return m_pTogetherCheck; }
    KtEditBox* GetAccessoryEdit(INT i) const { return i >= 0 && i < AccessoryEditCount ? m_pAccessoryEdits[i] : nullptr; }
    // The number of a list's entry (AH 0, BH 1, faces 2), -1 outside the list.
    INT GetNumber(INT list, INT entry) const;
    const TCHAR* GetMaterialName(INT side) const { return side == 0 ? m_AHMaterial : m_BHMaterial; }
    INT GetColor() const { return m_nColor; }
    INT GetHairStyle() const { return m_nHairStyle; }
    INT GetHelm() const { return m_nHelm; }
    INT GetFace() const { return m_nFace; }

private:
    // The player's pawn, and whether its hair lock is on.
    static APawn* Pawn();
    static bool Locked();
    static User* SelectedRecord();
    INT OnSideComboBox(INT side, INT index);
    void AddEntry(INT list, KtComboBox* combo, const FString& text, INT number);

    KtComboBox* m_pHelmCombo = nullptr;
    KtComboBox* m_pColorCombo = nullptr;
    KtComboBox* m_pAHCombo = nullptr;
    KtComboBox* m_pBHCombo = nullptr;
    KtComboBox* m_pFaceCombo = nullptr;
    KtCheckBox* m_pTogetherCheck = nullptr;
    KtButton* m_pResetButton = nullptr;
    KtButton* m_pApplyButton = nullptr;
    KtEditBox* m_pAccessoryEdits[AccessoryEditCount] = {};
    INT m_nColor = 0;
    INT m_nHairStyle = 0;
    INT m_nHelm = 0;
    INT m_nFace = 0;
    // The numbers of the AH, BH and face entries, and how many each list holds.
    INT m_Numbers[3][ListSize] = {};
    INT m_Counts[3] = {};
    TCHAR m_AHMaterial[MaterialNameLength] = {};
    TCHAR m_BHMaterial[MaterialNameLength] = {};
};
