// The one table of server commands (ProcessCommands.def) and its look-up.
#include "NotificationProcess.h"
#include "MsnProcess.h"
#include "SwitchboardSession.h"

namespace {

struct FProcessCommandRow {
    const TCHAR* Command;
    // Hands the line to the row's handler when the session is of the row's class.
    bool (*Deliver)(Process& session, const MsnReceivedCommand& record);
};

template <class Session, void (Session::*Handler)(const MsnReceivedCommand&)>
bool DeliverTo(Process& session, const MsnReceivedCommand& record)
{
    Session* target = dynamic_cast<Session*>(&session);
    if (!target) return false;
    (target->*Handler)(record);
    return true;
}

const FProcessCommandRow GProcessCommands[] = {
#define PROCESS_COMMAND(SessionClass, Command, Handler) {TEXT(Command), &DeliverTo<SessionClass, &SessionClass::Handler>},
#include "ProcessCommands.def"
#undef PROCESS_COMMAND
    {nullptr, nullptr},
};

} // namespace

bool Process::DispatchServerCommand(const MsnReceivedCommand& record)
{
    for (const FProcessCommandRow& row : GProcessCommands) {
        if (!row.Command) break;
        if (record.GetCommand() == row.Command && row.Deliver(*this, record)) return true;
    }
    return false;
}
