#include "AActor.h"

IMPLEMENT_CLASS(AActor)
IMPLEMENT_CLASS(APawn)
IMPLEMENT_CLASS(AController)
IMPLEMENT_CLASS(APlayerController)
IMPLEMENT_CLASS(ATalvarPlayerController)
IMPLEMENT_CLASS(AQxPickup)

FName APawn::GetCurAnimName(INT channel)
{
    Log.Note(u"GetCurAnimName %d", channel);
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
void APawn::InitSkillProcess() { Log.Note(u"InitSkillProcess"); }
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
    Log.Note(u"Action_Attack %s %d,%d,%d,%d,%d,%d,%d", target ? target->GetName() : u"None", a, b, c, d, e, f, g);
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
    return count ? *count : 0.f;
}
