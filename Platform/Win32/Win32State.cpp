#include "Win32State.h"

void Win32ResetState()
{
}
