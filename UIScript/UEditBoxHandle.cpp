/*
 * Supplies the class registration that DECLARE_CLASS in the header relies on.
 */
#include "UEditBoxHandle.h"

IMPLEMENT_CLASS(UEditBoxHandle)
