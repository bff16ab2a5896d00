/*
 * Plays a small messenger service for a scenario: three scripted line servers and one web server,
 * all set up by a single Start call. Start checks the certificates, opens the servers, redirects
 * the messenger's host names and ports to them, then queues the whole exchange as script steps
 * made from the peer file. The caller afterwards polls Idle, Failure and TakeReceived. The steps
 * run in a fixed order, so the client's sign-in and its conversations have to come in the order
 * queued here.
 */
#include "HostMessengerPeer.h"

#include "FConfigCache.h"
#include "LocalHttpsPeer.h"
#include "MsnScriptedPeer.h"
#include "FileVersion.h"
#include "NetSettings.h"
#include "Registry.h"

#include <filesystem>

namespace {

// How long a server waits for the client's next line: the scenario plays between them.
const int ServerWaitMs = 120000;
const char* const DispatchHost = "dispatch.peer.test";
const char* const NexusHost = "nexus.peer.test";
const char* const LoginHost = "login.peer.test";
const int DispatchPort = 1863;
// Where the machine registers its messenger program, and the program's file.
const TCHAR* const ProgramClassKey = u"SOFTWARE\\Classes\\CLSID\\{F81CD990-910B-4bbf-9CB3-6A77F3D697B3}\\LocalServer32";
const TCHAR* const ProgramFile = u"C:\\Program Files\\Messenger\\messenger.exe";

// Keeps a received text on one log line by writing its line ends as visible characters; a
// backslash already in the text is not doubled.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

} // namespace

// One line server with its log name and a cursor: Taken counts the received entries already handed
// out by TakeReceived.
struct FHostMessengerPeer::FServer {
    std::string Name;
    FMsnScriptedPeer Peer;
    size_t Taken = 0;
};

// Constructor and destructor are defined here because the header only declares FServer and
// FLocalHttpsPeer, and unique_ptr needs the complete types to delete them.
FHostMessengerPeer::FHostMessengerPeer() = default;
FHostMessengerPeer::~FHostMessengerPeer() = default;

// Works on bytes, so "Ann B" becomes "Ann%20B" and a two-byte UTF-8 letter becomes two escapes. A
// space left as it is would split the name into two fields of the protocol line.
std::string FHostMessengerPeer::EncodeName(const std::string& text)
{
    static const char* const Hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that a byte above 127 gives a valid index into Hex and a valid argument to
    // isalnum.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '@') out += (char)c;
        else out += std::string("%") + Hex[c >> 4] + Hex[c & 15];
    }
    return out;
}

std::string FHostMessengerPeer::ContactMessage(const FMessengerPeerContact& contact, const std::string& text)
{
    // The blank line ends the headers. They take 112 bytes, so the text "Hi" makes a payload of
    // 114; the count is of UTF-8 bytes, not of letters.
    const std::string payload = "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                "X-MMS-IM-Format: FN=Sans; EF=; CO=0; CS=0; PF=22\r\n\r\n" + text;
    return "MSG " + contact.Account + " " + EncodeName(contact.Nickname) + " " + std::to_string(payload.size()) + "\r\n" +
           payload;
}

bool FHostMessengerPeer::Start(const FMessengerPeerFile& file, const std::string& certificateFolder, std::string& error)
{
    // The servers of an earlier start go first, and their Taken cursors with them.
    m_servers.clear();
    m_web.reset();
    // Has to come before CaFile is asked, as the folder checked below is derived from its answer.
    FLocalHttpsPeer::SetCertificateFolder(certificateFolder);
    for (const char* name : {"ca.pem", "peer.pem", "peer.key"}) {
        const std::string path = std::filesystem::path(FLocalHttpsPeer::CaFile()).parent_path() / name;
        // With an error code the check answers false for an unreadable path instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            error = "the messenger peer's certificate file " + path + " is missing";
            return false;
        }
    }
    // The order matters: the references below pick the servers by index, and the names appear in
    // Failure and TakeReceived.
    for (const char* name : {"dispatch server", "notification server", "conversation server"}) {
        m_servers.push_back(std::make_unique<FServer>());
        m_servers.back()->Name = name;
        if (m_servers.back()->Peer.Port() <= 0) {
            error = std::string("the messenger peer's ") + name + " cannot listen on the loopback interface";
            return false;
        }
        m_servers.back()->Peer.SetReadTimeout(ServerWaitMs);
    }
    m_web = std::make_unique<FLocalHttpsPeer>();
    if (!m_web->IsServing()) {
        error = "the messenger peer's web server cannot listen on the loopback interface";
        return false;
    }
    FMsnScriptedPeer& dispatch = m_servers[0]->Peer;
    FMsnScriptedPeer& notification = m_servers[1]->Peer;
    FMsnScriptedPeer& board = m_servers[2]->Peer;

    // The messenger's names reach the servers.
    for (const char* host : {DispatchHost, NexusHost, LoginHost}) Win32NetSetHostAddress(host, "127.0.0.1");
    // The client dials the fixed port 1863, while the dispatch server listens on whatever port it
    // was given; this maps one to the other.
    Win32NetSetTcpPort("127.0.0.1", DispatchPort, dispatch.Port());
    for (const char* host : {NexusHost, LoginHost}) Win32NetSetWebPort(host, 443, m_web->Port());
    Win32NetSetCaFile(FLocalHttpsPeer::CaFile().c_str());
    if (GConfig) {
        GConfig->SetString(u"Messenger", u"DispatchServer", *FString::FromUtf8(DispatchHost));
        GConfig->SetString(u"Messenger", u"PassportNexus", *FString::FromUtf8(NexusHost));
        GConfig->SetString(u"Messenger", u"PassportHosts", u"peer.test");
    }

    // The messenger program of the machine, whose version the messenger's windows check.
    if (file.HasProgram) {
        Win32SetRegistryString(HKEY_LOCAL_MACHINE, ProgramClassKey, u"", ProgramFile);
        const unsigned* v = file.ProgramVersion;
        // Two 16-bit parts are packed into each number: 4.7.0.3001 gives 0x00040007 and
        // 0x00000BB9. A part above 65535 would spill into its neighbour.
        Win32SetFileVersion(ProgramFile, (DWORD)((v[0] << 16) | v[1]), (DWORD)((v[2] << 16) | v[3]));
    }

    // The passport: the nexus names the login server, which answers with a ticket.
    m_web->Answer("HTTP/1.1 200 OK\r\nPassportURLs: DARealm=Peer,DALogin=" + std::string(LoginHost) +
                  "/login2.srf,DAReg=x\r\nContent-Length: 0\r\n\r\n");
    // Both passport names lead to the same web server, so this login answer must be queued after
    // the one for the nexus.
    m_web->Answer("HTTP/1.1 200 OK\r\nAuthentication-Info: Passport1.4 da-status=success,from-PP='t=peer-ticket&p=peer-profile'"
                  "\r\nContent-Length: 0\r\n\r\n");

    const std::string me = file.Account + " " + EncodeName(file.Nickname);
    dispatch.Accept()
        .Line("VER {id} MSNP8 CVR0\r\n")
        .Line("CVR {id} 1.0.0 1.0.0 1.0.0 x y\r\n")
        .Line("XFR {id} NS " + notification.Address() + " 0 127.0.0.1:" + std::to_string(DispatchPort) + "\r\n")
        .Close();

    // The two counts announce the LST and LSG lines that follow; two contacts and one group give
    // "SYN {id} 1 2 1". All of it goes out as one script step.
    std::string lists = "SYN {id} 1 " + std::to_string(file.Contacts.size()) + " " + std::to_string(file.Groups.size()) + "\r\n";
    for (const auto& [id, name] : file.Groups) lists += "LSG " + std::to_string(id) + " " + EncodeName(name) + " 0\r\n";
    for (const FMessengerPeerContact& c : file.Contacts)
        lists += "LST " + c.Account + " " + EncodeName(c.Nickname) + " 3 " + std::to_string(c.Group) + "\r\n";
    std::string presence = "CHG {id} NLN 0\r\n";
    for (const FMessengerPeerContact& c : file.Contacts)
        if (c.Status != "FLN") presence += "ILN {id} " + c.Status + " " + c.Account + " " + EncodeName(c.Nickname) + "\r\n";
    notification.Accept()
        .Line("VER {id} MSNP8 CVR0\r\n")
        .Line("CVR {id} 1.0.0 1.0.0 1.0.0 x y\r\n")
        .Line("USR {id} TWN S lc=1033,id=507,tw=40,ct=1,rn=Peer\r\n")
        .Line("USR {id} OK " + me + " 1 0\r\n")
        .Line(lists)
        .Line(presence);

    // One conversation per contact with replies, in the order of its first reply.
    std::vector<std::string> served;
    int session = 1000;
    for (const FMessengerPeerReply& first : file.Replies) {
        // Replies from A, B and A make two conversations: A's with both of its replies, then B's.
        if (std::find(served.begin(), served.end(), first.Account) != served.end()) continue;
        served.push_back(first.Account);
        const FMessengerPeerContact* contact = file.FindContact(first.Account);
        // The number is raised before use, so the first conversation is 1001, both in its cookie
        // and in its RINGING line.
        const std::string cookie = "peer-cookie-" + std::to_string(++session);
        notification.Line("XFR {id} SB " + board.Address() + " CKI " + cookie + "\r\n");
        board.Accept()
            .Line("USR {id} OK " + me + "\r\n")
            .Line("CAL {id} RINGING " + std::to_string(session) + "\r\nJOI " + contact->Account + " " +
                  EncodeName(contact->Nickname) + "\r\n")
            .Message();
        for (const FMessengerPeerReply& reply : file.Replies)
            if (reply.Account == first.Account) board.Message(ContactMessage(*contact, reply.Text));
    }
    notification.Line();  // the sign-out
    return true;
}

bool FHostMessengerPeer::Idle() const
{
    // True before Start as well, when there are no servers; the web server is not considered.
    for (const auto& s : m_servers)
        if (!s->Peer.Idle()) return false;
    return true;
}

// Reports the first failing server in creation order, even when several have stopped.
std::string FHostMessengerPeer::Failure() const
{
    for (const auto& s : m_servers) {
        const std::string failure = s->Peer.Failure();
        if (!failure.empty()) return s->Name + ": " + failure;
    }
    return std::string();
}

// Entries come grouped by server, not in order of arrival across servers. Each cursor moves past
// what is returned, so nothing is reported twice.
std::vector<std::string> FHostMessengerPeer::TakeReceived()
{
    std::vector<std::string> out;
    for (const auto& s : m_servers) {
        const std::vector<std::string> received = s->Peer.Received();
        for (; s->Taken < received.size(); ++s->Taken) out.push_back(s->Name + " received \"" + Escaped(received[s->Taken]) + "\"");
    }
    if (m_web)
        for (const std::vector<std::string> requests = m_web->Requests(); m_webRequests < requests.size(); ++m_webRequests) {
            // Just the request line is shown: "GET /x HTTP/1.1" without its headers. A request
            // with no line end is shown whole, since find then gives npos.
            const std::string& r = requests[m_webRequests];
            out.push_back("web server received \"" + Escaped(r.substr(0, r.find("\r\n"))) + "\"");
        }
    return out;
}
