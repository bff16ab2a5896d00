// The lobby's select panel: a combo box of the account's character names (at most seven, one
// slot each, filled from 0 upward) and the status panel of the selected character (HP, MP and
// experience bars with their numbers, level and class, criminal rate). Each slot keeps a copy of
// the engine's character record and the pawn spawned for it in the lobby scene.
#pragma once

#include "KtWnd.h"
#include "User.h"

class KtComboBox;
class KtLobbyWnd;
class UTexture;

class KWINDOW_API KtPawnSelectWnd : public KtWnd {
    DECLARE_CLASS(KtPawnSelectWnd, KtWnd, 0, KWindow)
public:
    enum : INT { SlotCount = 7, NameBoxID = 0x1F04, RestoreDialogKind = 1, RestoreMessage = 1555 };
    // The status panel's bar lengths: HP and MP, and experience.
    enum : INT { GaugeLength = 85, ExpLength = 206 };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // Destroys the slots' pawns and empties the slots, the name box and the lobby scene's list.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // Runs OnSelChange and shows index as the name box's selection.
    virtual INT SelectCharacter(INT index);
    // The selection by the rules of the slot's deletion countdown and blocked flag.
    virtual INT OnSelChange(INT index);
    // The answer of the restore question (1 OK, 0 Cancel).
    virtual INT OnRestoreAnswer(INT answer, INT lParam);

    // Copies the record into the next slot, names it in the name box, spawns its pawn and hands
    // it to the lobby scene; 0 when the seven slots are taken.
    INT AddPawn(const User& record);
    // Forgets every slot's pawn without destroying it (the actors went with the old level).
    void ResetPawnActors();
    INT GetSelectedIndex() const { return m_nSelected; }
    // Nothing selected, in the name box either.
    void ClearSelection();
    FString GetCharacterName(INT index) const;
    INT GetCount() const { return m_nCount; }
    // The record of a filled slot, or null.
    const User* GetSlot(INT index) const { return index >= 0 && index < m_nCount ? &m_Slots[index] : nullptr; }
    KtComboBox* GetNameBox() const { return m_pNameBox; }

    // The status panel's bar widths: value x length / maximum (0 for a maximum of 0), and the
    // experience bar within the level; a level whose next entry the experience table lacks, or
    // a level span of 0, gives 0.
    static INT GaugeWidth(INT value, INT maximum);
    static INT ExpWidth(SQWORD experience, INT level);
    // The experience percentage within the level as shown ("%.2f%"), "0.00%" where ExpWidth
    // gives 0 for the level.
    static FString ExpPercentText(SQWORD experience, INT level);

private:
    KtLobbyWnd* GetLobby() const;
    void SpawnPawn(INT slot);
    void DrawBar(KtGDevice* device, UTexture* texture, INT y, INT width, INT length) const;
    void DrawStatus(KtGDevice* device, const User& record) const;

    UTexture* m_pBackTex = nullptr;
    UTexture* m_pHPBarTex = nullptr;
    UTexture* m_pMPBarTex = nullptr;
    UTexture* m_pExpBarTex = nullptr;
    KtComboBox* m_pNameBox = nullptr;
    User m_Slots[SlotCount];
    INT m_nCount = 0;
    INT m_nSelected = -1;
};
