/*
 * Turns failed checks and fatal errors into a Critical report to GError followed by a thrown
 * FAssertionFailed. As an exception passes through guard blocks, appUnwindAdd appends their names
 * to GUnwindHistory, which keeps growing until appUnwindReset.
 */
#include "Check.h"

#include "OutputDevice.h"

// The message is kept twice, as UTF-8 for what() and as Expression; a null file becomes an empty
// text.
FAssertionFailed::FAssertionFailed(const FString& expr, const char* file, INT line)
    : std::runtime_error(expr.ToUtf8()), Expression(expr), File(FString::FromUtf8(file ? file : "")), Line(line) {}

void appFailAssert(const char* expr, const char* file, INT line) {
    FString e = FString::FromUtf8(expr);
    FString f = FString::FromUtf8(file);
    GError->Logf(NAME_Critical, u"Assertion failed: %s [File:%s] [Line: %d]", *e, *f, line);
    throw FAssertionFailed(e, file, line);
}

void appErrorf(const TCHAR* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FString s = FString::VPrintf(fmt, args);
    va_end(args);
    GError->Serialize(*s, NAME_Critical);
    throw FAssertionFailed(s, "", 0);
}

FString GUnwindHistory;

void appUnwindAdd(const char* name) {
    if (!GUnwindHistory.IsEmpty()) GUnwindHistory += u" <- ";
    GUnwindHistory += FString::FromUtf8(name);
}

void appUnwindReset() { GUnwindHistory.Empty(); }

void appArrayIndexFailed(INT index, INT num) {
    FString e = FString::Printf(u"Array index %d out of range (num %d)", index, num);
    GError->Serialize(*e, NAME_Critical);
    throw FAssertionFailed(e, __FILE__, __LINE__);
}
