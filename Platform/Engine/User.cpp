/*
 * Turns a character record into a model number, a pawn class name and the mesh its pawn shows. The
 * result of GetCharacterType indexes both name tables, so the tables and its switch must keep the
 * same order. SetPawnResource uses that number for players, takes an NPC's mesh name from
 * GQxGameData instead, and passes the name to GiveMesh.
 */
#include "User.h"

#include "AActor.h"
#include "FQxGameData.h"

namespace {
// The model names of the character-type numbers 0-13.
const TCHAR* const GModelNames[] = {u"MFighter", u"FFighter", u"MDarkElf", u"FDarkElf", u"MDwarf",
                                    u"FDwarf",   u"MElf",     u"FElf",     u"MMagic",   u"FMagic",
                                    u"MOrc",     u"FOrc",     u"MShaman",  u"FShaman"};
// The content package of each model's meshes.
const TCHAR* const GModelPackages[] = {u"Fighter", u"Fighter", u"DarkElf", u"DarkElf", u"Dwarf", u"Dwarf", u"Elf",
                                       u"Elf",     u"Magic",   u"Magic",   u"Orc",     u"Orc",   u"Shaman", u"Shaman"};
bool IsMysticBaseClass(INT classId) { return classId == 10 || classId == 25 || classId == 38 || classId == 49; }
}  // namespace

// Sex adds 0 or 1 to an even base. Only races 0 and 3 look at the base class: race 3, sex 1, class
// 49 gives 12 + 1 = 13, FShaman.
INT User::GetCharacterType() const {
    const INT sex = Sex ? 1 : 0;
    switch (Race) {
    case 0: return (IsMysticBaseClass(BaseClassId) ? 8 : 0) + sex;
    case 1: return 6 + sex;
    case 2: return 2 + sex;
    case 3: return (IsMysticBaseClass(BaseClassId) ? 12 : 10) + sex;
    case 4: return 4 + sex;
    default: return sex;
    }
}

const TCHAR* User::GetClassNamePointer() const {
    if (!PawnClassName.IsEmpty()) return *PawnClassName;
    // The text is stored in the record so that the returned pointer outlives the call; a later
    // call may rewrite it.
    DerivedClassName = FString::Printf(u"TalvarWarrior.%sPawn", GModelNames[GetCharacterType()]);
    return *DerivedClassName;
}

// Gives the pawn the mesh of that name when the content has it, with an instance of its own.
static void GiveMesh(APawn& pawn, const FString& meshName) {
    if (meshName.IsEmpty()) return;
    UMesh* mesh = Cast<UMesh>(UObject::StaticLoadObject(UMesh::StaticClass(), nullptr, *meshName, nullptr, LOAD_Quiet));
    if (!mesh) return;
    pawn.Mesh = mesh;
    FMeshInstance& instance = pawn.OwnMeshInstance;
    instance.Skeletal = mesh->IsA(USkeletalMesh::StaticClass());
    instance.AnimSet = mesh->DefaultAnim;
    // Emptied first, or sequences of the previous mesh would remain.
    instance.FrameCounts.Empty();
    if (mesh->DefaultAnim)
        for (const FMeshAnimSeq& seq : mesh->DefaultAnim->AnimSeqs) instance.FrameCounts.Set(FString(*seq.Name), (FLOAT)seq.NumFrames);
    if (!pawn.MeshInstance) pawn.MeshInstance = &instance;
}

void User::SetPawnResource() {
    // Counted before the pawn check, so calls without a usable pawn count too.
    ++PawnResourceApplied;
    if (!Pawn || !UObject::IsValidObject(Pawn)) return;
    if (!(IsNpc & 1)) {
        const INT type = GetCharacterType();
        Pawn->CharacterType = type;
        GiveMesh(*Pawn, FString::Printf(u"%s.%s", GModelPackages[type], GModelNames[type]));
    } else if (const FQxNpcData* npc = GQxGameData ? GQxGameData->GetNpcData(NpcId) : nullptr) {
        GiveMesh(*Pawn, npc->MeshName);
    }
    // Slots holding 0 are left out: ids 5 and 9 in slots 7 and 10 give "7:5,10:9".
    FString worn;
    for (INT slot = 0; slot < EquipSlotCount; ++slot)
        if (Equipment[slot]) worn += FString::Printf(u"%s%d:%d", worn.IsEmpty() ? u"" : u",", slot, Equipment[slot]);
    Pawn->Log.Note(u"SetPawnResource %d,%d,%d hair=%d,%d face=%d npc=%d equip=%s", Race, Sex, BaseClassId, HairStyle,
                   HairColor, Face, NpcId, *worn);
}
