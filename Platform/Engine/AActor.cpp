/*
 * Implements the pawn and controller calls mainly as a record of what was asked: each of their
 * logging methods writes its name, usually with its arguments, to Log before doing anything else.
 * Many stop there, while the setters also store values in fields that the getters hand back
 * unchanged. Meshes are the exception, as they are looked up through the object system and then
 * have to be reported to the garbage collection. The mesh instance and magic info helpers at the
 * end do not log.
 */
#include "AActor.h"

#include "UMaterial.h"

namespace {
// Lets the logging methods accept a null actor, which appears as "None".
const TCHAR* ActorName(const UObject* actor) { return actor ? actor->GetName() : u"None"; }
}  // namespace

IMPLEMENT_CLASS(AActor)
IMPLEMENT_CLASS(APawn)
IMPLEMENT_CLASS(AController)
IMPLEMENT_CLASS(APlayerController)
IMPLEMENT_CLASS(ATalvarPlayerController)
IMPLEMENT_CLASS(AQxPickup)

FName APawn::GetCurAnimName(INT channel)
{
    Log.Note(u"GetCurAnimName %d", channel);
    // The channel is only logged; the answer is the last sequence PlayAnim stored for channel 0,
    // unless the field was set elsewhere.
    return CurAnimName;
}

FName APawn::GetWaitAnimName()
{
    Log.Note(u"GetWaitAnimName");
    return WaitAnimName;
}

FName APawn::GetCurWaitAnimName()
{
    Log.Note(u"GetCurWaitAnimName");
    return CurWaitAnimName;
}

FLOAT APawn::GetSocialAnimDuration(INT action)
{
    Log.Note(u"GetSocialAnimDuration %d", action);
    return SocialAnimDuration;
}

void APawn::KActionStop() { Log.Note(u"KActionStop"); }
UBOOL APawn::InitSkillProcess()
{
    Log.Note(u"InitSkillProcess");
    return InitSkillAnswer;
}
void APawn::PlayLobbyAction(INT channel, INT first, INT second, FLOAT rate, INT loop, INT blend) {
    Log.Note(u"PlayLobbyAction %d,%d,%d %.2f %d,%d", channel, first, second, rate, loop, blend);
}
void APawn::MagicCancel() { Log.Note(u"MagicCancel"); }
void APawn::SpawnEnterEvent() { Log.Note(u"SpawnEnterEvent"); }

void APawn::FaceRotation(const FRotator& rotation, FLOAT time)
{
    Log.Note(u"FaceRotation %d,%d,%d %.2f", rotation.Pitch, rotation.Yaw, rotation.Roll, time);
}

void APawn::AddAppendixEffect(INT effect) { Log.Note(u"AddAppendixEffect %d", effect); }
void APawn::DeleteAppendixEffect(INT effect) { Log.Note(u"DeleteAppendixEffect %d", effect); }

void APawn::Action_Attack(AActor* target, INT a, INT b, INT c, INT d, INT e, INT f, INT g)
{
    Log.Note(u"Action_Attack %s %d,%d,%d,%d,%d,%d,%d", ActorName(target), a, b, c, d, e, f, g);
}

void APawn::PlayAnim(INT channel, FName sequence, FLOAT rate, FLOAT tween, INT loop, INT final)
{
    Log.Note(u"PlayAnim %d %s %.2f %.2f %d %d", channel, *sequence, rate, tween, loop, final);
    // Only channel 0 changes the current animation: playing on channel 1 leaves CurAnimName as it
    // was, though its rate is still passed on below.
    if (channel == 0) CurAnimName = sequence;
    if (MeshInstance) MeshInstance->SetChannelRate(channel, rate);
}

const FMeshAnimSeq* APawn::FindSeq(FName sequence)
{
    Log.Note(u"FindSeq %s", *sequence);
    // Null when there is no mesh or the mesh has no default animation set, so callers must check
    // the result.
    return Mesh && Mesh->DefaultAnim ? Mesh->DefaultAnim->FindSeq(sequence) : nullptr;
}

void APawn::SetPhysics(BYTE mode, AActor* floor, const FVector& floorNormal)
{
    Log.Note(u"SetPhysics %d %s %.2f,%.2f,%.2f", mode, ActorName(floor), floorNormal.X, floorNormal.Y, floorNormal.Z);
    // Only the mode is kept; the floor and its normal go no further than the log.
    Physics = mode;
}

void APawn::PostCharacterChange() { Log.Note(u"PostCharacterChange"); }

void APawn::SetCollisionSize(FLOAT radius, FLOAT height)
{
    Log.Note(u"SetCollisionSize %.2f %.2f", radius, height);
    CollisionRadius = radius;
    CollisionHeight = height;
}

void APawn::SetDrawScale(FLOAT scale)
{
    Log.Note(u"SetDrawScale %.2f", scale);
    DrawScale = scale;
}

void APawn::SetMesh(INT kind, const TCHAR* meshName, INT flag)
{
    Log.Note(u"SetMesh %d %s %d", kind, meshName ? meshName : u"", flag);
    // The old mesh is replaced in every case: a null name, a failed load or an object that is not
    // a UMesh leaves Mesh null.
    Mesh = meshName ? Cast<UMesh>(UObject::StaticLoadObject(UMesh::StaticClass(), nullptr, meshName, nullptr, LOAD_Quiet))
                    : nullptr;
}

void APawn::SetSkin(INT kind, const TCHAR* textureName, INT index)
{
    Log.Note(u"SetSkin %d %s %d", kind, textureName ? textureName : u"", index);
    // An index outside 0 to 63 is logged but changes nothing. Otherwise the array grows with empty
    // names up to the index: with 2 entries, index 5 adds four. A null texture name empties the
    // slot.
    if (index < 0 || index >= 64) return;
    while (Skins.Num() <= index) Skins.AddItem(FString());
    Skins(index) = textureName ? FString(textureName) : FString();
}

void APawn::SetMagicInfo(INT skillId, INT level, FLOAT hitTime, FLOAT hitTime2, AActor* target, FLOAT rate,
                         const FQxMagicSkillData* record)
{
    Log.Note(u"SetMagicInfo %d %d %.2f %.2f %s %.2f %s", skillId, level, hitTime, hitTime2, ActorName(target), rate,
             record ? u"record" : u"None");
    MagicInfo.SkillId = skillId;
    MagicInfo.SkillLevel = level;
    MagicInfo.HitTime = hitTime;
    MagicInfo.HitTime2 = hitTime2;
    MagicInfo.Target = target;
    MagicInfo.Rate = rate;
    MagicInfo.Record = record;
}

void APawn::SpawnKTransientEffect(APawn* target, INT skillId)
{
    Log.Note(u"SpawnKTransientEffect %s %d", ActorName(target), skillId);
}

void APawn::AddReferencedObjects(TArray<UObject*>& out)
{
    // CollectGarbage deletes what nothing reaches, so without these entries a mesh or material
    // could be deleted while the pawn still points to it.
    if (Mesh) out.AddItem(Mesh);
    for (UMesh* mesh : HairMesh)
        if (mesh) out.AddItem(mesh);
    for (UMaterial* material : HairMaterial)
        if (material) out.AddItem(material);
}

void FKMagicInfo::Clear(INT)
{
    // The count is taken first because the assignment below resets every field, Clears included;
    // after a third clear it reads 3, if it began at 0.
    const INT clears = Clears + 1;
    *this = FKMagicInfo();
    Clears = clears;
}

void AController::PrepareAction() { Log.Note(u"PrepareAction"); }

void AController::Possess(AActor* target)
{
    Log.Note(u"Possess %s", ActorName(target));
}

void FMeshInstance::SetChannelRate(INT channel, FLOAT rate)
{
    // Channels outside 0 to 15 are ignored. Skipped channels get rate 0: setting channel 3 on an
    // empty array makes four entries, the first three 0.
    if (channel < 0 || channel >= 16) return;
    while (ChannelRates.Num() <= channel) ChannelRates.AddItem(0.f);
    ChannelRates(channel) = rate;
}

void APlayerController::SetObserverMode(INT on)
{
    Log.Note(u"SetObserverMode %d", on);
    ObserverMode = on;
}

void APlayerController::InvalidateZoneName() { Log.Note(u"InvalidateZoneName"); }

FLOAT FMeshInstance::GetAnimFrameCount(FName anim) const
{
    const FLOAT* count = FrameCounts.Find(FString(*anim));
    // An unknown animation gives 0, which a caller cannot tell from a stored count of 0.
    return count ? *count : 0.f;
}
