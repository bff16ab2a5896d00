/*
 * Answers the object system's load requests from a list of declared paths. The constructor
 * registers a loader that passes each request to Load, which picks an entry by path and class and
 * has Make build the object. Declaring makes nothing but an entry, and the entry stays in the list
 * after a load.
 */
#include "FEngineContent.h"

#include "AActor.h"
#include "UClass.h"
#include "UMaterial.h"
#include "USkillVisualEffect.h"

FEngineContent::FEngineContent() {
    // The loader holds this object's address, so the destructor has to unregister it and the
    // object must not be copied or moved.
    m_loaderId = UObject::RegisterLoader(
        [this](UClass* wanted, const FString& path, DWORD) { return Load(wanted, path); });
}

FEngineContent::~FEngineContent() { UObject::UnregisterLoader(m_loaderId); }

void FEngineContent::Declare(const TCHAR* path, UClass* objectClass, UBOOL skeletal, const TArray<FMeshAnimSeq>& sequences) {
    FEntry entry;
    entry.Path = path;
    entry.Class = objectClass;
    entry.Skeletal = skeletal;
    entry.Sequences = sequences;
    m_entries.AddItem(entry);
}

void FEngineContent::AddPawnClass(const TCHAR* path) { Declare(path, UClass::StaticClass(), 0, {}); }

void FEngineContent::AddMesh(const TCHAR* path, UBOOL skeletal, const TArray<FMeshAnimSeq>& sequences) {
    Declare(path, skeletal ? USkeletalMesh::StaticClass() : UMesh::StaticClass(), skeletal, sequences);
}

void FEngineContent::AddMaterial(const TCHAR* path) { Declare(path, UMaterial::StaticClass(), 0, {}); }

void FEngineContent::AddSkillEffect(const TCHAR* path) { Declare(path, USkillVisualEffect::StaticClass(), 0, {}); }

void FEngineContent::AddPackage(const TCHAR* name) { Declare(name, UPackage::StaticClass(), 0, {}); }

// Paths compare without regard to case, and the first entry that fits wins over later duplicates.
// A null wanted class accepts any kind.
UObject* FEngineContent::Load(UClass* wanted, const FString& path) {
    for (const FEntry& entry : m_entries) {
        if (appStricmp(*entry.Path, *path) != 0) continue;
        // A mesh asked for as a mesh of a kind it is not (a plain mesh as a skeletal one) is not
        // this entry's.
        if (wanted && !entry.Class->IsChildOf(wanted)) continue;
        return Make(entry);
    }
    return nullptr;
}

UObject* FEngineContent::Make(const FEntry& entry) {
    const INT dot = entry.Path.InStr(u".", 1);
    // Handled before the dot check because a package name need not contain a dot.
    if (entry.Class == UPackage::StaticClass()) {
        Log.Note(u"Load Package %s", *entry.Path);
        return UObject::CreatePackage(nullptr, *entry.Path);
    }
    if (dot <= 0 || dot + 1 >= entry.Path.Len()) return nullptr;
    // Split at the last dot: "Package.Group.Name" gives outer "Package.Group" and name "Name".
    const FString outerPath = entry.Path.Left(dot);
    const FString name = entry.Path.Mid(dot + 1);
    if (entry.Class == UClass::StaticClass()) {
        // A pawn class: one registered class per path, found again by later look-ups.
        if (outerPath.InStr(u".") >= 0) return nullptr;
        Log.Note(u"Load Class %s", *entry.Path);
        const FString cppName = FString(u"A") + name;
        return appRegisterNativeClass(*cppName, *outerPath, APawn::StaticClass(), (DWORD)sizeof(APawn), 0,
                                      appClassConstructor<APawn>());
    }
    UPackage* outer = UObject::CreatePackage(nullptr, *outerPath);
    if (!outer) return nullptr;
    UObject* object = UObject::StaticConstructObject(entry.Class, outer, FName(*name));
    if (!object) return nullptr;
    Log.Note(u"Load %s %s", entry.Class->GetName(), *entry.Path);
    // Rooted so that garbage collection does not take an object that nothing refers to yet.
    object->AddToRoot();
    if (UMesh* mesh = Cast<UMesh>(object); mesh && entry.Skeletal) {
        UMeshAnimation* anims = ConstructObject<UMeshAnimation>(UMeshAnimation::StaticClass(), outer);
        if (anims) {
            anims->AnimSeqs = entry.Sequences;
            mesh->DefaultAnim = anims;
        }
    }
    return object;
}
