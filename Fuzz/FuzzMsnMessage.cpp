// Feeds arbitrary bytes, read as UTF-8 the way a received MSG payload is, to the payload's line
// cutting and MIME parser, and composes the answers a session would send from what was read.
#include "CodePage.h"
#include "FuzzSupport.h"
#include "MsnMessage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const FString payload = appFromMultiByte(CP_UTF8_PAGE, reinterpret_cast<const char*>(data), (INT)size);
    const TArray<FString> lines = MsnMessage::SplitLines(payload);
    INT total = 0;
    for (const FString& line : lines) {
        if (line.Len() == 0) __builtin_trap();
        total += line.Len();
    }
    if (total != payload.Len()) __builtin_trap();
    MsnMessage m;
    m.Parse(lines);
    if (m.GetBody().Len() > payload.Len() || m.GetInvitationCookie().Len() > payload.Len()) __builtin_trap();
    if (m.GetInvitationCookie().InStr(u"\r\n") >= 0) __builtin_trap();
    for (const auto& header : m.GetHeaders()) (void)m.HasHeader(header.Key);
    MsnMessage reply;
    reply.SetType(MSG_INVITE);
    reply.SetInvitationCookie(m.GetInvitationCookie());
    (void)reply.Build();
    (void)m.Build();
    return 0;
}
