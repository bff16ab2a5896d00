// Umbrella header of the network stand-in: Winsock, WinInet, the shell's URL canonicalising
// and the MD5 digest. (NetSettings.h, the look-up and trust settings, is for tests and the host.)
#pragma once

#include "WinSock.h"
#include "WinInet.h"
#include "UrlCanonical.h"
#include "Md5Digest.h"
