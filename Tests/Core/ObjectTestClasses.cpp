/*
 * Supplies the class definitions behind the probes' DECLARE_CLASS lines.
 */
#include "ObjectTestClasses.h"

IMPLEMENT_CLASS(KProbeWnd)
IMPLEMENT_CLASS(KProbeButton)
IMPLEMENT_CLASS(UProbeAbstract)
