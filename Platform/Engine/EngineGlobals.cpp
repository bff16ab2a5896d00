#include "EngineGlobals.h"

void ResetEngineGlobals()
{
}
