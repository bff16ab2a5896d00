/*
 * Registers the abstract window-manager root as an engine class.
 */
#include "KtAbstractMain.h"

IMPLEMENT_CLASS(KtAbstractMain)
