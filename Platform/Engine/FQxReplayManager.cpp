/*
 * Notes each call in Log and then changes a field or answers from one; no replay is saved or
 * loaded here.
 */
#include "FQxReplayManager.h"

void FQxReplayManager::SetState(INT state)
{
    Log.Note(u"SetState %d", state);
    State = state;
}

void FQxReplayManager::OnSaveStart()
{
    Log.Note(u"OnSaveStart");
    Saving = 1;
}

void FQxReplayManager::OnSaveStop()
{
    Log.Note(u"OnSaveStop");
    Saving = 0;
}

void FQxReplayManager::OnSaveStartStop()
{
    Log.Note(u"OnSaveStartStop");
    // Any nonzero Saving becomes 0, and 0 becomes 1.
    Saving = !Saving;
}

UBOOL FQxReplayManager::OnPublicLoad(const FString& file, INT first, INT second)
{
    Log.Note(u"OnPublicLoad %s %d,%d", *file, first, second);
    return PublicLoadAnswer;
}

void FQxReplayManager::ResetBMData()
{
    Log.Note(u"ResetBMData");
    BMScore.Empty();
}
