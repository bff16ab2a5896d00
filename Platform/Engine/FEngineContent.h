// The engine's content as the viewers load it by name: pawn classes, meshes with their
// animation sets, materials, skill visual effects and packages. Content is declared first
// (Add...); the object is made when it is first loaded (UObject::StaticLoadObject,
// StaticLoadClass, LoadPackage), so that a look-up before the first load finds nothing, as with
// a package not loaded yet. Every load that makes an object is recorded as
// "Load <Class> <path>". While the content object lives, its loader answers the object system.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UMesh.h"

class ENGINE_API FEngineContent {
public:
    FEngineContent();
    ~FEngineContent();
    FEngineContent(const FEngineContent&) = delete;
    FEngineContent& operator=(const FEngineContent&) = delete;

    // A pawn class "Package.Class" (a subclass of APawn).
    void AddPawnClass(const TCHAR* path);
    // A mesh "Package.Group.Name"; a skeletal one gets a default animation set with the
    // sequences given (name, rate, frames).
    void AddMesh(const TCHAR* path, UBOOL skeletal, const TArray<FMeshAnimSeq>& sequences = TArray<FMeshAnimSeq>());
    void AddMaterial(const TCHAR* path);
    void AddSkillEffect(const TCHAR* path);
    void AddPackage(const TCHAR* name);

    FEngineCallLog Log;

private:
    struct FEntry {
        FString Path;
        UClass* Class = nullptr;  // the class of object the entry makes (UClass for a pawn class)
        UBOOL Skeletal = 0;
        TArray<FMeshAnimSeq> Sequences;
    };
    void Declare(const TCHAR* path, UClass* objectClass, UBOOL skeletal, const TArray<FMeshAnimSeq>& sequences);
    UObject* Load(UClass* wanted, const FString& path);
    UObject* Make(const FEntry& entry);
    TArray<FEntry> m_entries;
    INT m_loaderId = 0;
};
