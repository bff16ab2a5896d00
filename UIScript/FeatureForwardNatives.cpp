// The bodies of the feature natives that only forward: one line of FeatureForwards.def each,
// expanded over the shapes of FeatureNatives.h.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "UFeatureAPIClasses.h"
#include "UUIScript.h"

#define FEATURE_FORWARD(Class, Name, Shape, Values, Guarded, Operation) \
    void Class::exec##Name(FFrame& Stack, RESULT_DECL) {                 \
        FeatureNatives::Shape<Values, Guarded>(Stack, &KConsoleWnd::Operation); \
    }
#include "FeatureForwards.def"
#undef FEATURE_FORWARD
