/*
 * Notes each removal with its mode, as in "DeleteLandMark 1".
 */
#include "FLandMark.h"

void FLandMark::DeleteLandMark(INT mode) { Log.Note(u"DeleteLandMark %d", mode); }
