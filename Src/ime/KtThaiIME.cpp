#include "KtThaiIME.h"

IMPLEMENT_CLASS(KtThaiIME)
