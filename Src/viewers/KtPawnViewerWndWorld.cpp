// The pawn viewer's world controls: summon, attack mode, the target attacked, control of the
// target, map change or teleport, the zoom limit, face rotation and the time of day.
#include "KtPawnViewerWnd.h"

#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtPawnView_CharacterSelectWnd.h"
#include "KtPawnViewer_HairChangeWnd.h"
#include "KtViewerWorld.h"
#include "EngineGlobals.h"
#include "UEngine.h"
#include "ULevel.h"
#include "UQxKEnvManager.h"
#include "UViewport.h"

namespace {
// The text of an edit box, empty for none.
FString EditText(KtEditBox* edit) {
    // A missing edit and a null buffer both end as an empty string, so callers need one IsEmpty
    // test and no null checks.
    const TCHAR* text = edit ? edit->GetBuffer() : nullptr;
    return text ? FString(text) : FString();
}
// A missing check box counts as unchecked.
INT IsChecked(const KtCheckBox* box) { return box && box->IsChecked(); }
}  // namespace

// Spawns a controller, then a pawn of the selected record's class owned by it, joins the two and
// dresses the pawn from the record. A missing piece ends the click quietly with 1.
INT KtPawnViewerWnd::OnSummonBtnClick() {
    guard(KtPawnViewerWnd::OnSummonBtnClick);
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* playerPawn = KtViewerWorld::PlayerPawn();
    ULevel* level = KtViewerWorld::PlayerLevel();
    if (!player || !playerPawn || !level) return 1;
    // Without the selection window or its combo the number is -1; the null test on the record
    // below covers a number that gives no record.
    const INT r = m_pCharacterSelectWnd && m_pCharacterSelectWnd->GetNameCombo()
                      ? m_pCharacterSelectWnd->GetNameCombo()->GetSelectedNum()
                      : -1;
    User* source = GetRecord(r);
    if (!source) return 1;
    const FVector at = playerPawn->Location;
    // The controller comes first because SpawnActor takes it as an argument. From here on, a
    // failure has to destroy it again.
    AController* controller = KtViewerWorld::SpawnController(*level, at, 1, 1);
    if (!controller) return 1;
    UClass* pawnClass = KtViewerWorld::LoadPawnClass(source->GetClassNamePointer());
    APawn* pawn = pawnClass ? Cast<APawn>(level->SpawnActor(pawnClass, NAME_None, at, playerPawn->Rotation, nullptr, 1, 0,
                                                            controller, nullptr))
                            : nullptr;
    if (!pawn) {
        // No pawn: the controller made for it goes again.
        level->DestroyActor(controller);
        return 1;
    }
    KtViewerWorld::Join(*controller, *pawn, 1);
    // SetPawnResource works on the record's Pawn, so a local copy is pointed at the new pawn. The
    // stored record keeps its own Pawn value.
    User copy = *source;
    copy.Pawn = pawn;
    copy.SetPawnResource();
    // The pawn was spawned at the player's own location, so it still has to be given its place in
    // the level.
    KtViewerWorld::PlaceOnFloor(*level, *pawn, at);
    return 1;
    unguard;
}

INT KtPawnViewerWnd::OnAttackModeBtnClick() {
    // The exclusive or flips this one bit at each click and leaves the other mode flags as they
    // are.
    if (APlayerController* player = KtViewerWorld::PlayerController()) player->AttackModeFlags ^= 2;
    return 1;
}

INT KtPawnViewerWnd::OnTargetAttackedBtnClick() {
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* pawn = KtViewerWorld::PlayerPawn();
    AActor* target = player ? player->GetTarget() : nullptr;
    if (pawn && target) pawn->Action_Attack(target, 1, 0, 0, 1, 0, 0, 1);
    return 1;
}

INT KtPawnViewerWnd::OnToggleBtnClick() {
    APlayerController* player = KtViewerWorld::PlayerController();
    // A target that is not a pawn becomes null in the cast and ends the click below.
    APawn* target = player ? KtViewerWorld::Alive(Cast<APawn>(player->GetTarget())) : nullptr;
    if (!target) return 1;
    // The player controller (the first viewport's) takes the target over.
    player->Possess(target);
    player->Pawn = target;
    const INT type = target->CharacterType;
    if (m_pCharacterSelectWnd) {
        // The combo row must be set before SyncWithPawn runs, since the hair page finds its record
        // through this combo's selected number.
        if (KtComboBox* names = m_pCharacterSelectWnd->GetNameCombo()) names->SetSelectedNum(type);
        m_pCharacterSelectWnd->SetCurrentRecord(type);
        m_pCharacterSelectWnd->AddAnimations();
    }
    if (m_pHairChangeWnd) m_pHairChangeWnd->SyncWithPawn();
    return 1;
}

INT KtPawnViewerWnd::OnMapEditBox(INT code) { return code == 1 ? OnMapChangeBtnClick() : 1; }

INT KtPawnViewerWnd::OnMapChangeBtnClick() {
    const FString xText = EditText(m_pMapXEdit), yText = EditText(m_pMapYEdit);
    APlayerController* player = KtViewerWorld::PlayerController();
    APawn* pawn = KtViewerWorld::PlayerPawn();
    if (xText.IsEmpty() || yText.IsEmpty() || !player || !pawn || !KtViewerWorld::PlayerLevel()) return 1;
    const INT x = appAtoi(*xText), y = appAtoi(*yText);
    // The map name has two digits for each number, so larger values are refused.
    if (x > 99 || y > 99) return 1;
    UGameEngine* engine = KtViewerWorld::GameEngine();
    if (!engine) return 1;
    // This is a reference, so clearing it below is remembered for later clicks. While it is set,
    // the map is opened by command even in seamless mode; after that, seamless mode teleports.
    INT& first = FirstMapChange();
    if (GIsQxSeamless && !first) {
        // Map squares are 32768 units wide and 16384 leads to the middle. Map 21, 18 gives x = 1 *
        // 32768 + 16384 = 49152 and y = 16384.
        const FVector where((FLOAT)((x - 20) * 32768 + 16384), (FLOAT)((y - 18) * 32768 + 16384), -1000.f);
        engine->Qx_Teleport(pawn, where, 0, 1, 0);
        return 1;
    }
    // Single digits are padded: 5 and 7 open 05_07.unr.
    engine->Exec(*FString::Printf(u"open %02d_%02d.unr", x, y), *GLog);
    first = 0;
    return 1;
}

INT KtPawnViewerWnd::OnInfiniteZoomCheck() {
    APlayerController* player = KtViewerWorld::PlayerController();
    if (!player) return 1;
    if (IsChecked(m_pInfiniteZoomCheck)) {
        player->CameraDistanceLimit = 1000000.0f;
    } else {
        player->CameraDistanceLimit = 250.0f;
        // The distances are reset together, and just when the first lies below the second;
        // otherwise both stay as they were.
        if (player->CameraDistances[0] < player->CameraDistances[1])
            player->CameraDistances[0] = player->CameraDistances[1] = 250.0f;
    }
    return 1;
}

INT KtPawnViewerWnd::OnFaceRotateCheck() {
    APawn* pawn = KtViewerWorld::PlayerPawn();
    if (!pawn) return 1;
    if (IsChecked(m_pFaceRotateCheck)) {
        pawn->ViewerFlags |= APawn::VIEWER_FaceRotation;
    } else {
        // The cast makes the complement unsigned at the width of the flags, so the other bits
        // survive.
        pawn->ViewerFlags &= ~(DWORD)APawn::VIEWER_FaceRotation;
        pawn->FaceRotation(FRotator(), 0.0f);
    }
    return 1;
}

INT KtPawnViewerWnd::OnTimeStopCheck() {
    UGameEngine* engine = KtViewerWorld::GameEngine();
    UQxKEnvManager* env = engine ? engine->EnvManager : nullptr;
    if (!env) return 1;
    const FLOAT ratio = IsChecked(m_pTimeStopCheck) ? 0.0f : 6.0f;
    // The time is in hours with a fraction. It is split and set again at the same value, so that
    // changing the ratio does not move the clock. About 13.51 gives hour 13, then 1836 seconds, so
    // minute 30 and second 36.
    const DOUBLE t = env->GetTimeOfDay();
    const BYTE hour = (BYTE)(INT)t;
    const DOUBLE seconds = (t - hour) * 3600.0;
    // The clamp keeps rounding at the edge of an hour from giving minute 60 or a negative one.
    const INT minute = Clamp((INT)(seconds / 60.0), 0, 59);
    const FLOAT second = (FLOAT)(seconds - minute * 60.0);
    env->SetKTime(hour, minute, second);
    env->SetKTimeRatio(ratio);
    return 1;
}

INT KtPawnViewerWnd::OnTimeChangeBtnClick() {
    // While the time is held by the check box, a typed hour is ignored.
    if (IsChecked(m_pTimeStopCheck)) return 1;
    const FString text = EditText(m_pHourEdit);
    if (text.IsEmpty()) return 1;
    const INT hour = appAtoi(*text);
    // The cast turns a negative number into a huge one, so a single comparison refuses both ends:
    // -1 becomes 4294967295. The hours 0 to 24 pass, 24 included.
    if ((DWORD)hour > 24) return 1;
    if (UViewport* viewport = KtViewerWorld::FirstViewport())
        viewport->Exec(*FString::Printf(u"settime time=%02d", hour), *GLog);
    return 1;
}
