// The record by which windows and the root refer to a window. The root allocates it at
// registration and frees it at unregistration.
#pragma once

#include "KWindowApi.h"

class KtWnd;
class KtAbstractMain;

struct KWINDOW_API KtWndHandle {
    INT valid = 0;
    KtWnd* window = nullptr;
    KtAbstractMain* root = nullptr;
    KtWndHandle* parent = nullptr;
};
