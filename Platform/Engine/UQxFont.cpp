/*
 * Holds only the class implementation macro for the abstract font interface.
 */
#include "UQxFont.h"

IMPLEMENT_CLASS(UQxFont)
