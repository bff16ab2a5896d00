/*
 * Finds and appends animation sequences, and reports a mesh's default animation set as a
 * referenced object.
 */
#include "UMesh.h"

IMPLEMENT_CLASS(UMeshAnimation)
IMPLEMENT_CLASS(UMesh)
IMPLEMENT_CLASS(USkeletalMesh)

const FMeshAnimSeq* UMeshAnimation::FindSeq(FName name) const {
    // AddSeq does not refuse duplicate names, so the first match wins.
    for (const FMeshAnimSeq& seq : AnimSeqs)
        if (seq.Name == name) return &seq;
    return nullptr;
}

void UMeshAnimation::AddSeq(const TCHAR* name, FLOAT rate, INT frames) {
    FMeshAnimSeq seq;
    seq.Name = FName(name);
    seq.Rate = rate;
    seq.NumFrames = frames;
    // Growing the array may invalidate pointers that FindSeq returned earlier.
    AnimSeqs.AddItem(seq);
}

void UMesh::AddReferencedObjects(TArray<UObject*>& out) {
    if (DefaultAnim) out.AddItem(DefaultAnim);
}
