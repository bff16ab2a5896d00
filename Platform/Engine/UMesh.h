// The engine's meshes: the mesh base, the skeletal mesh with its default animation set, and the
// animation set with its sequences. Content made by FEngineContent (or by tests directly).
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "UObject.h"

// One animation sequence of an animation set: its name, play rate and frame count.
struct ENGINE_API FMeshAnimSeq {
    FName Name;
    FLOAT Rate = 30.0f;
    INT NumFrames = 0;
};

// An animation set: its sequences in stored order.
class ENGINE_API UMeshAnimation : public UObject {
    DECLARE_CLASS(UMeshAnimation, UObject, 0, Engine)
public:
    TArray<FMeshAnimSeq> AnimSeqs;

    // The sequence of that name (case-insensitive, as engine names compare), or null.
    const FMeshAnimSeq* FindSeq(FName name) const;
    void AddSeq(const TCHAR* name, FLOAT rate, INT frames);
};

class ENGINE_API UMesh : public UObject {
    DECLARE_CLASS(UMesh, UObject, 0, Engine)
public:
    // The mesh's default animation set, or null.
    UMeshAnimation* DefaultAnim = nullptr;
    void AddReferencedObjects(TArray<UObject*>& out) override;
};

class ENGINE_API USkeletalMesh : public UMesh {
    DECLARE_CLASS(USkeletalMesh, UMesh, 0, Engine)
};
