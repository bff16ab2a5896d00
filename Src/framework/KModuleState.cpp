#include "KModuleState.h"

KModuleState& KModule() {
    static KModuleState s_state;
    return s_state;
}
