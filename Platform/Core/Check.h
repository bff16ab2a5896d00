// Assertions and the unwind history.
// check(expr) reports the expression, file and line to GError and throws FAssertionFailed.
// guard(Name) / unguard wrap a function of substance: when an exception passes through, the
// function's qualified name is added to the unwind history (GUnwindHistory) and it is rethrown.
#pragma once

#include "FString.h"

#include <stdexcept>
#include <string>

class CORE_API FAssertionFailed : public std::runtime_error {
public:
    FAssertionFailed(const FString& expr, const char* file, INT line);
    FString Expression;
    FString File;
    INT Line;
};

// Reports the failed expression to GError and throws FAssertionFailed.
[[noreturn]] CORE_API void appFailAssert(const char* expr, const char* file, INT line);
// Reports a fatal error to GError and throws FAssertionFailed with the message as expression.
[[noreturn]] CORE_API void appErrorf(const TCHAR* fmt, ...);

#define check(expr)                                             \
    do {                                                        \
        if (!(expr)) appFailAssert(#expr, __FILE__, __LINE__);  \
    } while (0)
#define verify(expr) check(expr)

// The chain of functions an exception passed through, innermost first, joined by " <- ".
CORE_API extern FString GUnwindHistory;
CORE_API void appUnwindAdd(const char* name);
CORE_API void appUnwindReset();

#define guard(name) {static const char __FUNC_NAME__[] = #name; try {
#define unguard } catch (...) { appUnwindAdd(__FUNC_NAME__); throw; } }
#define unguardf(msg) unguard
