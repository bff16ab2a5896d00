// The settings of a slider control, as its definition gives them: counts and sizes (-1 unset),
// the push buttons' repeat time and the names of the textures.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

struct KWINDOW_API KtSliderCtrlInfo {
    INT x = -1;
    INT y = -1;
    INT numOfTick = -1;
    INT currTick = -1;
    INT thumbBtnWidth = -1;
    INT thumbBtnHeight = -1;
    // -1: no push buttons.
    INT pushBtnWidth = -1;
    INT pushBtnHeight = -1;
    INT pushBtnAutoHitTime = 500;
    FString decreaseBtnNormalTexture;
    FString decreaseBtnDownTexture;
    FString increaseBtnNormalTexture;
    FString increaseBtnDownTexture;
    FString backTexture;
    FString disableBackTexture;
    FString tickTexture;
    FString thumbBtnNormalTexture;
    FString thumbBtnDownTexture;
};
