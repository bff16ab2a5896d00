// Feeds arbitrary bytes, cut into lines and read as UTF-8 the way received messenger lines
// are, to the notification and conversation sessions' handlers of a client: server notices,
// replies under every request state of each session, error lines and MSG payloads (the input
// after a MSG line, up to the next line feed pair, is its payload). Lines that would open a
// connection (RNG, the reply to XFR SB) are left out: the address would be the input's.
#include "CodePage.h"
#include "FriendLists.h"
#include "FuzzSupport.h"
#include "Msn.h"
#include "NotificationProcess.h"
#include "SwitchboardSession.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class FuzzNotification : public NotificationProcess {
public:
    using NotificationProcess::NotificationProcess;
    using NotificationProcess::ProcessCommand;
    using NotificationProcess::ProcessError;
    using NotificationProcess::ProcessNotifyMessage;
    using NotificationProcess::ProcessPayload;
    using NotificationProcess::ProcessReply;
};

class FuzzSwitchboard : public SwitchboardSession {
public:
    using SwitchboardSession::SwitchboardSession;
    using SwitchboardSession::ProcessNotifyMessage;
    using SwitchboardSession::ProcessPayload;
    using SwitchboardSession::ProcessReply;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Msn client(nullptr);
    MsnServerAddress nowhere(u"127.0.0.1", 1);
    auto* notification = new FuzzNotification(&client, nowhere, 1);
    auto* board = new FuzzSwitchboard(&client, nowhere, u"1");
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        const std::string raw = bytes.substr(at, end - at + 1);
        at = std::min(end + 1, bytes.size());
        MsnReceivedCommand record;
        if (!record.Parse(appFromMultiByte(CP_UTF8_PAGE, raw.data(), (INT)raw.size()))) continue;
        if (record.IsError()) {
            notification->ProcessError(record);
            continue;
        }
        if (record.GetCommand() == u"MSG") {
            size_t stop = bytes.find("\r\n\r\n", at);
            stop = stop == std::string::npos ? bytes.size() : stop + 4;
            const FString payload = appFromMultiByte(CP_UTF8_PAGE, bytes.data() + at, (INT)(stop - at));
            at = stop;
            notification->ProcessPayload(record, payload);
            board->ProcessPayload(record, payload);
            continue;
        }
        if (record.GetCommand() == u"RNG") continue;
        if (record.HasNoId()) {
            notification->ProcessNotifyMessage(record);
            board->ProcessNotifyMessage(record);
            continue;
        }
        // The id picks the request state a reply answers: the notification session's contact
        // requests, or the conversation session's three.
        const INT state = (INT)((UINT)record.GetTransactionId() % 21u);
        if (state >= REQ_REA && state <= REQ_REG && state != REQ_XFR_SB) notification->ProcessReply(state, record);
        else if (state >= REQ_USR_SWITCHBOARD) board->ProcessReply(state, record);
        else notification->ProcessCommand(record);
    }
    // Whatever the lines did, the model reads back and the title is made.
    FriendLists* lists = client.GetFriendLists();
    for (INT i = 0; i < lists->GetFL()->Num(); ++i) (void)lists->GetFL()->GetFriend(i)->GetDecodedNickname();
    for (INT i = 0; i < lists->GetGroups()->Num(); ++i) (void)lists->GetGroups()->GetGroup(i)->GetDecodedName();
    (void)board->GetSessionTitle();
    (void)board->GetLastFriend();
    Process::Destroy(board);
    Process::Destroy(notification);
    return 0;
}
