// The Thai input method: Thai layouts type characters directly, so it composes nothing; it
// only cancels what the system might hold.
#pragma once

#include "KtIME.h"

class KWINDOW_API KtThaiIME : public KtIME {
    DECLARE_CLASS(KtThaiIME, KtIME, 0, KWindow)
public:
    using KtIME::KtIME;
    void CancelComposition() override { CancelWithKeptContext(); }
};
