/*
 * Hashes a run of bytes through OpenSSL's EVP interface into a buffer that is zeroed first, so
 * each failing path leaves sixteen zero bytes.
 */
#include "Md5Digest.h"

#include <cstring>
#include <openssl/evp.h>

BOOL MD5Digest(const void* data, INT length, BYTE digest[16])
{
    std::memset(digest, 0, 16);
    if (length < 0 || (!data && length > 0)) return FALSE;
    static const unsigned char empty = 0;
    unsigned int size = 0;
    unsigned char out[EVP_MAX_MD_SIZE];
    if (EVP_Digest(data ? data : &empty, (size_t)length, out, &size, EVP_md5(), nullptr) != 1 || size != 16)
        return FALSE;
    std::memcpy(digest, out, 16);
    return TRUE;
}
