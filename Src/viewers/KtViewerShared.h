// What the NPC and skill viewers share: reading and writing their edit boxes, the engine's empty
// name, the animation list of a pawn's mesh and the play of a chosen animation.
#pragma once

#include "AActor.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "UMesh.h"

// The text of an edit box, empty for a missing or empty box.
inline FString KtEditText(KtEditBox* edit) {
    const TCHAR* text = edit ? edit->GetBuffer() : nullptr;
    return text ? FString(text) : FString();
}

// Replaces the box's text.
inline void KtSetEditText(KtEditBox* edit, const FString& text) {
    if (!edit) return;
    edit->Clear();
    edit->AddString(*text, 0);
}

// Whether an engine name is the empty name: no text, or "None" as engine names compare.
inline bool KtIsEmptyEngineName(const FString& name) { return name.IsEmpty() || name == FString(u"None"); }

// Refills the list with the sequence names of the pawn's mesh, in stored order; a pawn without a
// mesh or a mesh without an animation set leaves the list as it is.
inline void KtFillAnimationList(KtComboBox* list, const APawn* pawn) {
    const UMeshAnimation* anim = pawn && pawn->Mesh ? pawn->Mesh->DefaultAnim : nullptr;
    if (!anim || !list) return;
    list->Clear();
    for (const FMeshAnimSeq& seq : anim->AnimSeqs) list->AddString(*seq.Name);
}

// The entry of an animation list, null outside its entries.
inline const TCHAR* KtAnimationAt(KtComboBox* list, INT index) {
    return list && index >= 0 && index < list->GetNumOfItems() ? list->GetString(index) : nullptr;
}

// The pawn leaves its waiting and plays the chosen animation looped on channel 0.
inline void KtPlayChosenAnimation(APawn& pawn, const TCHAR* name, FLOAT rate) {
    pawn.WaitFlags &= ~(DWORD)APawn::WAIT_Return;
    pawn.PlayFlags |= APawn::PLAY_ListAnim;
    pawn.PlayAnim(0, FName(name), rate, 0.0f, 1, 0);
}
