// Packet operations that tell the player the outcome of a clan or party request by one fixed
// system message, without a UI event. Each is a row of the table below: the result decides the
// message, and the message's own record decides how it is shown.
#include "KConsoleWnd.h"

#include "QxParamStack.h"

namespace {
const DWORD GNoticeColour = 0xFFB09B79;
const DWORD GRed = 0xFFFF0000;

// The messages for a result above 0, of 0, and below 0 (0: none), and the colour of the first
// (also where it stands for a result below 0).
struct FResultMessages {
    INT Above, Zero, Below;
    DWORD AboveColour;
};

void ShowResult(KConsoleWnd& console, INT result, const FResultMessages& row) {
    const INT number = result > 0 ? row.Above : result == 0 ? row.Zero : row.Below;
    if (number) console.AddSystemMessage(number, number == row.Above ? row.AboveColour : GNoticeColour);
}

// A result that is not 0 (either sign) shows the first message, 0 the second.
constexpr FResultMessages NonZero(INT number, INT zero, DWORD colour = GNoticeColour) {
    return {number, zero, number, colour};
}
// Only a result of 0 shows the message.
constexpr FResultMessages ZeroOnly(INT number) { return {0, number, 0, GNoticeColour}; }
// Above 0 the first message, 0 the second, below 0 nothing.
constexpr FResultMessages Positive(INT number, INT zero) { return {number, zero, 0, GNoticeColour}; }

// The answers that carry their result flag as the first value of a stack; the rest is not read.
void ShowStackResult(KConsoleWnd& console, QxParamStack& stack, INT number, INT zero) {
    ShowResult(console, stack.TopInt(), NonZero(number, zero));
}
}  // namespace

void KConsoleWnd::ReceiveResultMessage307(INT Result) { ShowResult(*this, Result, ZeroOnly(307)); }
void KConsoleWnd::ReceiveCreatePledge(INT Result) { ShowResult(*this, Result, NonZero(189, 190)); }
void KConsoleWnd::ReceiveResultMessage309(INT Result) { ShowResult(*this, Result, NonZero(309, 310)); }
void KConsoleWnd::ReceiveResultMessage193(INT Result) { ShowResult(*this, Result, NonZero(193, 194)); }
void KConsoleWnd::ReceiveResultMessage308(INT Result) { ShowResult(*this, Result, ZeroOnly(308)); }
void KConsoleWnd::ReceiveResultMessage197(INT Result) { ShowResult(*this, Result, NonZero(197, 1120)); }
void KConsoleWnd::ReceiveFixedMessage199() { AddSystemMessage(199, GNoticeColour); }
void KConsoleWnd::ReceiveResultMessage193InRed(INT Result) { ShowResult(*this, Result, NonZero(193, 194, GRed)); }
void KConsoleWnd::ReceiveResultMessage311(INT Result) { ShowResult(*this, Result, Positive(311, 312)); }
void KConsoleWnd::ReceiveResultMessage313(INT Result) { ShowResult(*this, Result, Positive(313, 228)); }
void KConsoleWnd::ReceiveResultMessage314(INT Result) { ShowResult(*this, Result, ZeroOnly(314)); }
void KConsoleWnd::ReceiveResultMessage315(INT Result) { ShowResult(*this, Result, ZeroOnly(315)); }
void KConsoleWnd::ReceiveResultMessage305(INT Result) { ShowResult(*this, Result, ZeroOnly(305)); }
void KConsoleWnd::ReceiveResultMessage200(QxParamStack& Stack) { ShowStackResult(*this, Stack, 200, 316); }
void KConsoleWnd::ReceiveResultMessage317(INT Result) { ShowResult(*this, Result, ZeroOnly(317)); }
void KConsoleWnd::ReceiveFixedMessage202() { AddSystemMessage(202, GNoticeColour); }
void KConsoleWnd::ReceiveResultMessage203(QxParamStack& Stack) { ShowStackResult(*this, Stack, 203, 318); }
void KConsoleWnd::ReceiveFixedMessage203() { AddSystemMessage(203, GNoticeColour); }
void KConsoleWnd::ReceiveResultMessage523(QxParamStack& Stack) { ShowStackResult(*this, Stack, 523, 524); }
void KConsoleWnd::ReceiveResultMessage517(INT Result) { ShowResult(*this, Result, NonZero(517, 518)); }
void KConsoleWnd::ReceiveResultMessage521(QxParamStack& Stack) { ShowStackResult(*this, Stack, 521, 522); }
void KConsoleWnd::ReceiveResultMessage519(QxParamStack& Stack) { ShowStackResult(*this, Stack, 519, 520); }
void KConsoleWnd::ReceiveResultMessage525(INT Result) { ShowResult(*this, Result, NonZero(525, 526)); }
