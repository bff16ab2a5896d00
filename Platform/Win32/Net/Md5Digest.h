// The MD5 message digest (RFC 1321) of a run of bytes.
#pragma once

#include "Win32Types.h"

// Writes the 16 digest bytes; a null data pointer with a length of 0 digests the empty input.
// Answers FALSE (digest zeroed) for a negative length or a null pointer with bytes to read.
WIN32_API BOOL MD5Digest(const void* data, INT length, BYTE digest[16]);
