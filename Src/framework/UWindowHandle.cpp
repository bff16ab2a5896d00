/*
 * Registers the window handle class with the engine's object system.
 */
#include "UWindowHandle.h"

IMPLEMENT_CLASS(UWindowHandle)
