// The engine world the developer viewers drive: content loaded by name, the level's spawn, line
// check and far move, the pawn's animation, look and skill set-up, the character record's pawn
// class and appearance, the environment's time and the game data fields the viewers read.
#include "FQxGameData.h"
#include "KEngineWorldTest.h"
#include "USkillVisualEffect.h"
#include "User.h"

class ViewerWorldTest : public KEngineWorldTest {};

TEST_F(ViewerWorldTest, ContentIsFoundOnlyOnceLoadedAndOnlyAsItsOwnKind)
{
    FEngineContent& content = World->Content;
    content.AddMesh(u"Fighter.MFighter_m001_m00_ah", 0);
    content.AddMesh(u"Fighter.MFighter", 1, {{FName(u"Wait"), 30.f, 40}, {FName(u"Run"), 20.f, 12}});
    content.AddMaterial(u"MFighter.face.MFighter_m000_t01_f");
    content.AddSkillEffect(u"SkillFx.Spark");
    content.AddPackage(u"TalvarEffect");
    content.AddPawnClass(u"TalvarWarrior.MFighterPawn");

    // Not loaded yet: a look-up finds nothing.
    EXPECT_EQ(UObject::StaticFindObject(UMesh::StaticClass(), ANY_PACKAGE, u"Fighter.MFighter_m001_m00_ah"), nullptr);
    // A plain mesh is no skeletal mesh.
    EXPECT_EQ(UObject::StaticLoadObject(USkeletalMesh::StaticClass(), nullptr, u"Fighter.MFighter_m001_m00_ah", nullptr,
                                        LOAD_Quiet),
              nullptr);
    UObject* hair = UObject::StaticLoadObject(UMesh::StaticClass(), nullptr, u"Fighter.MFighter_m001_m00_ah");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(UObject::StaticFindObject(UMesh::StaticClass(), ANY_PACKAGE, u"Fighter.MFighter_m001_m00_ah"), hair);
    EXPECT_EQ(UObject::StaticLoadObject(UMesh::StaticClass(), nullptr, u"Fighter.MFighter_m001_m00_ah"), hair);

    USkeletalMesh* body = Cast<USkeletalMesh>(UObject::StaticLoadObject(USkeletalMesh::StaticClass(), nullptr, u"Fighter.MFighter"));
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->DefaultAnim, nullptr);
    ASSERT_EQ(body->DefaultAnim->AnimSeqs.Num(), 2);
    EXPECT_EQ(body->DefaultAnim->FindSeq(FName(u"Run"))->NumFrames, 12);
    EXPECT_NE(Cast<UMaterial>(UObject::StaticLoadObject(UMaterial::StaticClass(), nullptr, u"MFighter.face.MFighter_m000_t01_f")), nullptr);
    EXPECT_NE(Cast<USkillVisualEffect>(UObject::StaticLoadObject(USkillVisualEffect::StaticClass(), nullptr, u"SkillFx.Spark")), nullptr);
    EXPECT_NE(UObject::LoadPackage(nullptr, u"TalvarEffect", 2), nullptr);
    EXPECT_EQ(UObject::LoadPackage(nullptr, u"NoSuchPack", LOAD_Quiet), nullptr);

    UClass* pawnClass = UObject::StaticLoadClass(APawn::StaticClass(), nullptr, u"TalvarWarrior.MFighterPawn");
    ASSERT_NE(pawnClass, nullptr);
    EXPECT_TRUE(pawnClass->IsChildOf(APawn::StaticClass()));
    Log->ExpectLine(u"StaticLoadClass: 'TalvarWarrior.MFighterPawn' is not a subclass of 'Engine.Controller'");
    EXPECT_EQ(UObject::StaticLoadClass(AController::StaticClass(), nullptr, u"TalvarWarrior.MFighterPawn", nullptr, LOAD_Quiet),
              nullptr);
    AActor* spawned = World->Level->SpawnActor(pawnClass, FVector(1, 2, 3), FRotator());
    EXPECT_NE(Cast<APawn>(spawned), nullptr);
    EXPECT_EQ(UObject::StaticLoadClass(APawn::StaticClass(), nullptr, u"TalvarWarrior.NoPawn", nullptr, LOAD_Quiet), nullptr);

    EXPECT_EQ(content.Log.Joined(),
              FString(u"Load Mesh Fighter.MFighter_m001_m00_ah; Load SkeletalMesh Fighter.MFighter; "
                      u"Load Material MFighter.face.MFighter_m000_t01_f; Load SkillVisualEffect SkillFx.Spark; "
                      u"Load Package TalvarEffect; Load Class TalvarWarrior.MFighterPawn"));
}

TEST_F(ViewerWorldTest, LevelSpawnsWithItsArgumentsChecksTheFloorAndMovesFar)
{
    ULevel& level = *World->Level;
    APawn* owner = World->SpawnPlayerPawn();
    level.Log.Clear();
    AActor* actor = level.SpawnActor(APlayerController::StaticClass(), NAME_None, FVector(1, 2, 3), FRotator(0, 90, 0),
                                     nullptr, 1, 0, owner, nullptr);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(level.Log.LastLine(),
              FString::Printf(u"SpawnActor PlayerController 1.00,2.00,3.00 rot 0,90,0 name=None template=None noFail=1 "
                              u"remote=0 owner=%s instigator=None",
                              owner->GetName()));

    struct FCase {
        UBOOL HasFloor;
        FLOAT FloorZ, HitTime, StartZ, EndZ;
        UBOOL Hit;
        FLOAT Time;
    } cases[] = {
        {0, 0.f, -1.f, 100.f, -100.f, 0, 1.f},     // no floor: nothing hit, the record as it was
        {1, 50.f, -1.f, 100.f, 0.f, 1, 0.5f},      // half way down
        {1, 50.f, 0.1f, 100.f, 0.f, 1, 0.1f},      // the time the test gives
        {1, 150.f, -1.f, 100.f, 0.f, 0, 1.f},      // above the start
        {1, -10.f, -1.f, 100.f, 0.f, 0, 1.f},      // below the end
    };
    for (const FCase& c : cases) {
        level.HasFloor = c.HasFloor;
        level.FloorZ = c.FloorZ;
        level.FloorHitTime = c.HitTime;
        FCheckResult hit;
        EXPECT_EQ(level.SingleLineCheck(hit, owner, FVector(5, 6, c.EndZ), FVector(5, 6, c.StartZ), 0x86, FVector(30, 30, 25)),
                  c.Hit);
        EXPECT_FLOAT_EQ(hit.Time, c.Time);
        EXPECT_EQ(hit.Item, c.Hit ? 0 : -1);
        EXPECT_FLOAT_EQ(hit.Location.Z, c.Hit ? c.FloorZ : 0.f);
    }
    EXPECT_EQ(level.Log.LastLine(),
              FString::Printf(u"SingleLineCheck %s 5.00,6.00,100.00 -> 5.00,6.00,0.00 flags=0x86 extent=30.00,30.00,25.00",
                              owner->GetName()));
    FCheckResult hit;
    hit.Time = 0.3f;
    hit.Item = 7;
    hit.Actor = owner;
    hit.Reset();
    EXPECT_EQ(hit.Actor, nullptr);
    EXPECT_FLOAT_EQ(hit.Time, 1.f);
    EXPECT_EQ(hit.Item, -1);

    EXPECT_TRUE(level.FarMoveActor(owner, FVector(7, 8, 9), 0, 0, 0));
    EXPECT_FLOAT_EQ(owner->Location.Z, 9.f);
    EXPECT_EQ(level.Log.LastLine(), FString::Printf(u"FarMoveActor %s 7.00,8.00,9.00 0,0,0", owner->GetName()));
    level.DestroyActor(owner);
    EXPECT_FALSE(UObject::IsValidObject(owner));
}

TEST_F(ViewerWorldTest, PawnPlaysFindsSequencesAndKeepsItsSkillSetUp)
{
    APawn* pawn = World->SpawnPlayerPawn();
    USkeletalMesh* mesh = ConstructObject<USkeletalMesh>();
    UMeshAnimation* anims = ConstructObject<UMeshAnimation>();
    anims->AddSeq(u"AtkSlash", 25.f, 30);
    mesh->DefaultAnim = anims;
    pawn->Mesh = mesh;
    FMeshInstance instance;
    pawn->MeshInstance = &instance;

    pawn->PlayAnim(0, FName(u"AtkSlash"), 0.5f, 0.f, 1, 1);
    EXPECT_EQ(pawn->CurAnimName, FName(u"AtkSlash"));
    EXPECT_FLOAT_EQ(instance.GetChannelRate(0), 0.5f);
    const FMeshAnimSeq* seq = pawn->FindSeq(FName(u"AtkSlash"));
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->NumFrames, 30);
    EXPECT_EQ(pawn->FindSeq(FName(u"Nothing")), nullptr);
    pawn->SetPhysics(1, nullptr, FVector(0, 0, 1));
    pawn->SetMesh(9, u"NoSuch.Mesh", 0);
    pawn->SetSkin(9, u"Tex.A", 1);
    ASSERT_EQ(pawn->Skins.Num(), 2);
    EXPECT_EQ(pawn->Skins(1), FString(u"Tex.A"));
    pawn->SetMagicInfo(12, 1, 1.5f, 1.5f, pawn, 1.f, nullptr);
    EXPECT_EQ(pawn->Log.Joined(),
              FString::Printf(u"PlayAnim 0 AtkSlash 0.50 0.00 1 1; FindSeq AtkSlash; FindSeq Nothing; "
                              u"SetPhysics 1 None 0.00,0.00,1.00; SetMesh 9 NoSuch.Mesh 0; SetSkin 9 Tex.A 1; "
                              u"SetMagicInfo 12 1 1.50 1.50 %s 1.00 None",
                              pawn->GetName()));
    EXPECT_EQ(pawn->Mesh, nullptr);  // a mesh that cannot be loaded leaves none

    // Clearing the magic information resets every field, the names too.
    pawn->MagicInfo.AnimCount = 3;
    pawn->MagicInfo.AnimNames[2] = FName(u"AtkSlash");
    pawn->MagicInfo.Clear(1);
    EXPECT_EQ(pawn->MagicInfo.SkillId, 0);
    EXPECT_EQ(pawn->MagicInfo.Target, nullptr);
    EXPECT_EQ(pawn->MagicInfo.AnimCount, 0);
    EXPECT_TRUE(pawn->MagicInfo.AnimNames[2].IsNone());
    EXPECT_EQ(pawn->MagicInfo.Clears, 1);
    pawn->InitSkillAnswer = 0;
    EXPECT_FALSE(pawn->InitSkillProcess());
    pawn->MeshInstance = nullptr;
}

TEST_F(ViewerWorldTest, CharacterRecordNamesItsModelsPawnClassAndDressesOnlyALivePawn)
{
    struct FCase {
        INT Race, Sex, ClassId, Type;
        const TCHAR* ClassName;
    } cases[] = {
        {0, 0, 0, 0, u"TalvarWarrior.MFighterPawn"},  {0, 1, 10, 9, u"TalvarWarrior.FMagicPawn"},
        {1, 0, 25, 6, u"TalvarWarrior.MElfPawn"},     {2, 1, 31, 3, u"TalvarWarrior.FDarkElfPawn"},
        {3, 0, 44, 10, u"TalvarWarrior.MOrcPawn"},    {3, 1, 49, 13, u"TalvarWarrior.FShamanPawn"},
        {4, 1, 53, 5, u"TalvarWarrior.FDwarfPawn"},
    };
    for (const FCase& c : cases) {
        User record;
        record.Race = c.Race;
        record.Sex = c.Sex;
        record.BaseClassId = c.ClassId;
        EXPECT_EQ(record.GetCharacterType(), c.Type) << FString(c.ClassName).ToUtf8();
        EXPECT_EQ(FString(record.GetClassNamePointer()), FString(c.ClassName));
    }
    User record;
    record.PawnClassName = u"Npcs.Guard";
    EXPECT_EQ(FString(record.GetClassNamePointer()), FString(u"Npcs.Guard"));

    User dressed;
    dressed.Race = 3;
    dressed.Sex = 1;
    dressed.BaseClassId = 49;
    dressed.Equipment[7] = 1;
    dressed.Equipment[19] = 55;
    dressed.HairStyle = 2;
    dressed.HairColor = 1;
    dressed.Face = 4;
    APawn* pawn = World->SpawnPlayerPawn();
    dressed.Pawn = pawn;
    World->Content.AddMesh(u"Shaman.FShaman", 1, {{FName(u"Wait"), 30.f, 40}});
    dressed.SetPawnResource();
    EXPECT_EQ(pawn->CharacterType, 13);
    // The model's mesh, with an instance of the pawn's own over its animation set.
    ASSERT_NE(pawn->Mesh, nullptr);
    EXPECT_EQ(FString(pawn->Mesh->GetName()), FString(u"FShaman"));
    ASSERT_EQ(pawn->MeshInstance, &pawn->OwnMeshInstance);
    EXPECT_TRUE(pawn->MeshInstance->Skeletal);
    EXPECT_FLOAT_EQ(pawn->MeshInstance->GetAnimFrameCount(FName(u"Wait")), 40.f);
    EXPECT_EQ(pawn->Log.LastLine(), FString(u"SetPawnResource 3,1,49 hair=2,1 face=4 npc=0 equip=7:1,19:55"));
    World->Level->DestroyActor(pawn);
    dressed.SetPawnResource();  // a destroyed pawn is not touched
    EXPECT_EQ(dressed.PawnResourceApplied, 2);
}

TEST_F(ViewerWorldTest, EnvironmentKeepsTheTimeOfDayAndItsRatio)
{
    UQxKEnvManager& env = *World->Engine->EnvManager;
    env.SetKTime(12, 30, 0.f);
    env.SetKTimeRatio(0.f);
    EXPECT_DOUBLE_EQ(env.GetTimeOfDay(), 12.5);
    EXPECT_FLOAT_EQ(env.TimeRatio, 0.f);
    EXPECT_EQ(env.Log.Joined(), FString(u"SetKTime 12 30 0.00; SetKTimeRatio 0.00"));
    World->Engine->PickedLocation = FVector(1, 2, 3);
    FItemDropInfo item;
    item.Values[1] = 273;
    World->Engine->DropItem(nullptr, item, World->Engine->GetPickedLocation(), FRotator());
    EXPECT_EQ(World->Engine->Log.LastLine(), FString(u"DropItem 0,273,0,0,0,0 1.00,2.00,3.00 rot 0,0,0"));
}

TEST_F(ViewerWorldTest, GameDataTablesCarryTheViewersFields)
{
    FQxGameData data;
    ASSERT_TRUE(data.LoadTable(u"Item",
                               R"([{"ClassID": 5, "Kind": 0, "Name": "Twin Blade", "BodyPart": 14, "WeaponHoldType": 3,
                                    "WeaponOption": 2}])",
                               u"Item.json"));
    const GameDataItemRecord* item = data.GetItemRecord(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->BodyPart, 14);
    EXPECT_EQ(item->WeaponHoldType, 3);
    EXPECT_EQ(item->WeaponOption, 2);
    EXPECT_EQ(item->GetModelName(0, 4, 1), FString(u"None"));
    ASSERT_TRUE(data.LoadTable(u"Skill",
                               R"([{"SkillID": 3, "Level": 1, "DisplayName": "Spark", "HitTime": 1.25, "CastFlag": 1,
                                    "EffectName": "SkillFx.Spark"}, {"SkillID": 4, "Level": 1}])",
                               u"Skill.json"));
    const FQxMagicSkillData* skill = data.GetMSData(3, 1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->DisplayName, FString(u"Spark"));
    EXPECT_FLOAT_EQ(skill->HitTime, 1.25f);
    EXPECT_EQ(skill->CastFlag, 1);
    EXPECT_EQ(skill->EffectName, FString(u"SkillFx.Spark"));
    EXPECT_EQ(data.GetMSData(4, 1)->DisplayName, FString(u"None"));
    EXPECT_EQ(data.GetMSData(4, 1)->EffectName, FString(u"none"));
    ASSERT_TRUE(data.LoadTable(u"Npc", R"([{"NpcID": 9, "Name": "Gatekeeper", "PawnClassName": "Npcs.Gatekeeper",
                                           "MeshName": "NpcMeshes.Gatekeeper"}])",
                               u"Npc.json"));
    const GameDataNpcRecord* npc = data.GetNpcData(9);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->PawnClassName, FString(u"Npcs.Gatekeeper"));
    EXPECT_EQ(npc->MeshName, FString(u"NpcMeshes.Gatekeeper"));
}
