/*
 * Registers the class with the engine and adds no behaviour.
 */
#include "UInteractions.h"

IMPLEMENT_CLASS(UInteractions)
