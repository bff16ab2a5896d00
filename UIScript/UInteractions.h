// The engine's interaction base, which the bridge's script classes extend in the scripts. The
// module uses nothing of it beyond its place in the class tree, so it adds nothing to the
// engine object; it is registered in the engine's package under its engine name.
#pragma once

#include "KWindowApi.h"
#include "UObject.h"

class KWINDOW_API UInteractions : public UObject {
    DECLARE_CLASS(UInteractions, UObject, 0, Engine)
};
