/*
 * Converts the pages of the input folder by loading one into m_strPage, showing it, splitting its
 * spans and writing it out. OnCreate builds the controls and opens the socket, and the Generate
 * button is routed to ConvertAllFiles, which drives the other steps. InsertLineBreaks sends a run
 * of text through SendAndReceive and has the answer's marks put into m_strPage, so the page text
 * and m_nCursor are shared between the batch and the layout. m_Socket is 0 while there is no
 * connection, and requests then return without changing the page.
 */
#include "QxWordWrapperWnd.h"

#include "FArchive.h"
#include "FConfigCache.h"
#include "FFileManager.h"
#include "KConsoleServices.h"
#include "KWndUtil.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtConsole.h"
#include "KtHtmlViewer.h"
#include "KtLoginServerWnd.h"
#include "KtMessageWnd.h"
#include "KtNPCHtmlViewer.h"
#include "KtParam.h"
#include "KtRouteTable.h"
#include "KtServerInfoWnd.h"
#include "KtThaiLineBreakText.h"
#include "WinSock.h"
#include "XMLUIManager.h"

#include <chrono>
#include <cstring>

IMPLEMENT_CLASS(QxWordWrapperWnd)

namespace {
// The largest page file the tool reads.
const INT PageFileLimit = 4 * 1024 * 1024;

// The fallback is also the answer when GConfig is absent, so the tool runs without a
// configuration.
INT Setting(const TCHAR* key, INT fallback) {
    INT value = fallback;
    if (GConfig) GConfig->GetInt(u"ThaiWordWrap", key, value);
    return value;
}

KtWnd* MakeModeCombo(KtWnd& owner, const KtChildRow& row) { return owner.MakeChild<KtComboBox>(row.Place()); }
}  // namespace

// After OnDestroy this has nothing left to close, because CloseSocket sets m_Socket to 0.
QxWordWrapperWnd::~QxWordWrapperWnd() { CloseSocket(); }

// The base class sees the message first and a nonzero answer ends the dispatch, so the route table
// only gets what KtWnd did not handle.
INT QxWordWrapperWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = QxWordWrapperWnd;
    static const KtRoute<W> routes[] = {
        {GenerateButtonID, KtRoute<W>::AnyEvent, &W::ConvertAllFiles},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

// A failed connection is only reported: the window is still created, and a batch can then run
// without new breaks being added.
INT QxWordWrapperWnd::OnCreate() {
    guard(QxWordWrapperWnd::OnCreate);
    KtWnd::OnCreate();
    using W = QxWordWrapperWnd;
    static const KtChildRow children[] = {
        // kind            id                x  y   w    h   textures                                                          caption  keep                        values  event                  style
        {&MakeModeCombo,  ModeComboID,      0, 24, 125, 17, {},                                                               -1,      KtKeep<&W::m_pModeCombo>,   {},     KtChildRow::NoEvent,  0x12},
        {KtChild::Button, GenerateButtonID, 0, 0,  67,  19, {u"QxUI.control.DefaultButton", u"QxUI.control.DefaultButton_click"}, -1,  KtKeep<&W::m_pGenerateButton>},
    };
    KtMakeChildren(*this, children);
    if (m_pModeCombo) {
        // The strings stand in the order of the MODE_ values, because ShowPage compares the
        // selected index with them: "Petition HTML" is index 1, which is MODE_Petition.
        for (const TCHAR* mode : {u"Npc HTML", u"Petition HTML", u"Help HTML", u"ServerInfo HTML"}) m_pModeCombo->AddString(mode);
        m_pModeCombo->SetSelectedNum(0);
    }
    if (m_pGenerateButton) m_pGenerateButton->SetButtonName(FString(u"Generate!"));
    if (Connect("127.0.0.1", Setting(u"Port", DefaultPort)))
        Say(u"Connection O~~~K~~~~ to WordWrap Server!!!!!");
    else
        Say(u"Connection Failed to WordWrap Server!!!!!");
    return 1;
    unguard;
}

// With the pointers cleared, ShowPage's null test falls back to MODE_Npc instead of using a combo
// box of a window that is gone.
INT QxWordWrapperWnd::OnDestroy() {
    KtWnd::OnDestroy();
    m_pGenerateButton = nullptr;
    m_pModeCombo = nullptr;
    CloseSocket();
    return 1;
}

void QxWordWrapperWnd::Say(const TCHAR* text) {
    KtConsole* root = KConsoleServices::GetRoot();
    if (KtMessageWnd* bar = root ? root->GetMessageWnd() : nullptr) bar->SetMessageText(text);
    if (GLog) GLog->Logf(u"%s", text);
}

// Resetting m_Socket makes repeated calls do nothing, and lets IsConnected and SendAndReceive read
// the connection state from this one field.
void QxWordWrapperWnd::CloseSocket() {
    if (m_Socket) closesocket((SOCKET)m_Socket);
    m_Socket = 0;
}

// An earlier connection is dropped first and m_Socket is set only after connect succeeds, so a
// false result leaves the window unconnected.
bool QxWordWrapperWnd::Connect(const char* host, INT port) {
    guard(QxWordWrapperWnd::Connect);
    CloseSocket();
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0) return false;
    // inet_addr yields INADDR_NONE for text that is no dotted address, and the name is then looked
    // up. A null host keeps INADDR_NONE, whose first byte is 255, and so fails the test for 127
    // below.
    ULONG address = host ? inet_addr(host) : INADDR_NONE;
    if (address == INADDR_NONE && host) {
        HOSTENT* entry = gethostbyname(host);
        if (!entry || !entry->h_addr_list || !entry->h_addr_list[0]) return false;
        std::memcpy(&address, entry->h_addr_list[0], sizeof(address));
    }
    // The server is a program of the local machine: any other address is refused.
    if ((ntohl(address) >> 24) != 127) {
        if (GLog) GLog->Logf(u"WordWrap: only the local machine serves line breaks; %d.%d.%d.%d refused",
                             (INT)(ntohl(address) >> 24), (INT)(ntohl(address) >> 16 & 0xFF),
                             (INT)(ntohl(address) >> 8 & 0xFF), (INT)(ntohl(address) & 0xFF));
        return false;
    }
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return false;
    const DWORD connectTimeout = (DWORD)Setting(u"ConnectTimeout", DefaultConnectTimeout);
    const DWORD readTimeout = (DWORD)Setting(u"ReadTimeout", DefaultReadTimeout);
    setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, (const char*)&connectTimeout, sizeof(connectTimeout));
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, (const char*)&readTimeout, sizeof(readTimeout));
    SOCKADDR_IN target{};
    target.sin_family = AF_INET;
    target.sin_port = htons((USHORT)port);
    target.sin_addr.s_addr = address;
    if (connect(s, (const SOCKADDR*)&target, sizeof(target)) != 0) {
        closesocket(s);
        return false;
    }
    m_Socket = (UPTRINT)s;
    return true;
    unguard;
}

// Sends one request and collects one answer, whose size is known only from its first 4 bytes. A
// failure from the send onwards closes the socket, so the rest of a half-read answer cannot be
// taken for the next one; later calls return false until Connect succeeds again.
bool QxWordWrapperWnd::SendAndReceive(INT length, const BYTE* request, TArray<BYTE>& reply) {
    guard(QxWordWrapperWnd::SendAndReceive);
    reply.Empty();
    if (!request || length <= 0 || !m_Socket) return false;
    // A partial send counts as a lost connection; the remainder is not sent.
    if (send((SOCKET)m_Socket, (const char*)request, length, 0) != length) {
        Say(u"Disconnect!!!!");
        CloseSocket();
        return false;
    }
    // The read time-out bounds the whole answer, not each read: a server that sends its answer a
    // few bytes at a time gets no longer than one that sends nothing. 0 waits for ever.
    using Clock = std::chrono::steady_clock;
    const INT readTimeout = Setting(u"ReadTimeout", DefaultReadTimeout);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(readTimeout > 0 ? readTimeout : 0);
    BYTE buffer[KtThaiLineBreakText::BufferBytes];
    INT got = 0;
    for (;;) {
        // Until 4 bytes are in, want is 4; after that AnswerSize derives the full size from them.
        // If it gives 24, the next read asks for at most 20 bytes, so recv does not run into data
        // behind this answer.
        const INT want = got >= 4 ? KtThaiLineBreakText::AnswerSize(buffer, got) : 4;
        if (want < 0) {
            // A count beyond the buffer: the answer is refused and the connection left.
            if (GLog) GLog->Logf(u"WordWrap: the server's answer is longer than %d characters", (INT)KtThaiLineBreakText::MaxAnswerUnits);
            CloseSocket();
            return false;
        }
        if (got >= want) break;
        if (readTimeout > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                Say(u"Disconnect!!!!");
                CloseSocket();
                return false;
            }
            // The wait shrinks with the time already used: of 5000 milliseconds with 1200 gone,
            // this read may take 3800.
            const DWORD wait = (DWORD)left;
            setsockopt((SOCKET)m_Socket, SOL_SOCKET, SO_RCVTIMEO, (const char*)&wait, sizeof(wait));
        }
        const INT n = recv((SOCKET)m_Socket, (char*)buffer + got, want - got, 0);
        if (n <= 0) {
            // The server closed the connection or did not answer in time.
            Say(u"Disconnect!!!!");
            CloseSocket();
            return false;
        }
        got += n;
    }
    // Bytes beyond the answer would be read as the next request's answer: the answer is kept and
    // the connection left, so that no later run is answered out of turn.
    const DWORD glance = 1;
    setsockopt((SOCKET)m_Socket, SOL_SOCKET, SO_RCVTIMEO, (const char*)&glance, sizeof(glance));
    char surplus = 0;
    // MSG_PEEK leaves the byte in the socket's queue, and only a positive result counts as
    // surplus. A time-out or an end of stream here leaves m_Socket as it is.
    if (recv((SOCKET)m_Socket, &surplus, 1, MSG_PEEK) > 0) {
        if (GLog) GLog->Logf(u"WordWrap: the server sent more than its answer; the connection is closed");
        CloseSocket();
    }
    for (INT i = 0; i < got; ++i) reply.AddItem(buffer[i]);
    return true;
    unguard;
}

// The early returns come before m_strPage and m_nCursor are touched, so a run that cannot be sent,
// or whose answer is missing, unreadable or empty, keeps its text as it was.
void QxWordWrapperWnd::InsertLineBreaks(const TCHAR* text, INT width) {
    guard(QxWordWrapperWnd::InsertLineBreaks);
    TArray<BYTE> request, reply;
    if (!text || !KtThaiLineBreakText::BuildRequest(width, FString(text), request)) {
        if (text && GLog) GLog->Logf(u"WordWrap: a run of more than %d characters is left without breaks", (INT)KtThaiLineBreakText::MaxRequestUnits);
        return;
    }
    if (!SendAndReceive(request.Num(), request.GetData(), reply)) return;
    FString answer;
    if (!KtThaiLineBreakText::ParseAnswer(reply.GetData(), reply.Num(), answer) || answer.IsEmpty()) return;
    KtThaiLineBreakText::InsertMarks(m_strPage, m_nCursor, answer);
    unguard;
}

// The size is checked before memory is taken for it: 4194304 bytes are still read, one more is
// skipped. A file of 0 bytes is accepted and nothing is read from it. The reader is owned here and
// is deleted on both the refusing and the reading path.
bool QxWordWrapperWnd::ThaiHtmlConvertor(const TCHAR* path) {
    guard(QxWordWrapperWnd::ThaiHtmlConvertor);
    FArchive* reader = GFileManager ? GFileManager->CreateFileReader(path) : nullptr;
    if (!reader) return false;
    const INT size = reader->TotalSize();
    if (size < 0 || size > PageFileLimit) {
        delete reader;
        if (GLog) GLog->Logf(u"WordWrap: %s is larger than %d bytes; skipped", path, PageFileLimit);
        return false;
    }
    TArray<BYTE> bytes;
    bytes.AddZeroed(size);
    if (size) reader->Serialize(bytes.GetData(), size);
    // The error state must be read before the reader is deleted. After a read error m_strPage
    // still holds the previous page, so the caller has to go by the result.
    const UBOOL ok = !reader->IsError();
    delete reader;
    if (!ok) return false;
    m_strPage = KtThaiLineBreakText::FromFileBytes(bytes.GetData(), size);
    KtThaiLineBreakText::CollapseBlanks(m_strPage);
    return true;
    unguard;
}

// Works on the marks already in the page, so it belongs after the layout has put them in.
void QxWordWrapperWnd::SplitSpansAtBreaks() { KtThaiLineBreakText::SplitSpansAtBreaks(m_strPage); }

bool QxWordWrapperWnd::WriteOutputFile(const TCHAR* name) {
    guard(QxWordWrapperWnd::WriteOutputFile);
    // The bare name is checked before the folder is put in front of it, so a refused name does not
    // reach CreateFileWriter.
    if (!name || !KWndUtil::IsGameFolderPath(FString(name), 1)) return false;
    const FString path = FString(OutputFolder()) + name;
    FArchive* writer = GFileManager ? GFileManager->CreateFileWriter(*path, FILEWRITE_EvenIfReadOnly) : nullptr;
    if (!writer) return false;
    TArray<BYTE> bytes;
    // The low byte goes first whatever the machine's own byte order: U+0E01 is written as 01 0E.
    // An empty page skips Serialize and gives an empty file.
    for (INT i = 0; i < m_strPage.Len(); ++i) {
        bytes.AddItem((BYTE)(m_strPage[i] & 0xFF));
        bytes.AddItem((BYTE)(m_strPage[i] >> 8));
    }
    if (bytes.Num()) writer->Serialize(bytes.GetData(), bytes.Num());
    // Close reports whether the writing succeeded, so its result is taken before the writer is
    // deleted.
    const UBOOL ok = writer->Close();
    delete writer;
    return ok != 0;
    unguard;
}

// Without a combo box, or with an index other than 1 to 3, the page goes to the NPC viewer. In the
// NPC and server info modes a missing window means that nothing is shown.
void QxWordWrapperWnd::ShowPage() {
    guard(QxWordWrapperWnd::ShowPage);
    const INT mode = m_pModeCombo ? m_pModeCombo->GetSelectedNum() : MODE_Npc;
    KtConsole* root = KConsoleServices::GetRoot();
    if (mode == MODE_Petition || mode == MODE_Help) {
        KtParam param;
        param.AddOutsideText(u"HtmlString", m_strPage);
        XMLUIManager::RaiseUIEvent(mode == MODE_Petition ? 1221 : 1220, param.GetString());
    } else if (mode == MODE_ServerInfo) {
        KtLoginServerWnd* screen = root ? root->GetLoginServerWnd() : nullptr;
        KtServerInfoWnd* info = screen ? screen->GetServerInfoWnd() : nullptr;
        if (KtHtmlViewer* viewer = info ? info->GetViewer() : nullptr) viewer->LoadHtmlFormString(*m_strPage);
    } else if (KtNPCHtmlViewer* npc = root ? Cast<KtNPCHtmlViewer>(root->GetNPCHtmlViewer(0)) : nullptr) {
        npc->LoadHtml(*m_strPage);
    }
    unguard;
}

// One unreadable page does not stop the batch: it is passed over without being shown, written or
// counted.
INT QxWordWrapperWnd::ConvertAllFiles() {
    guard(QxWordWrapperWnd::ConvertAllFiles);
    m_nConverted = 0;
    TArray<FString> names;
    if (GFileManager) GFileManager->FindFiles(names, *(FString(InputFolder()) + u"*.*"), 1, 0);
    for (const FString& name : names) {
        if (GLog) GLog->Logf(u"%s parsing begin.....", *name);
        if (!ThaiHtmlConvertor(*(FString(InputFolder()) + name))) continue;
        // The order matters: showing the page leads to the layout that puts in the breaks, the
        // spans are split at those breaks, and only then is the text written.
        ShowPage();
        SplitSpansAtBreaks();
        WriteOutputFile(*name);
        // Without the reset the next page would start with the cursor where this one left it.
        ResetCursor();
        ++m_nConverted;
        if (GLog) GLog->Logf(u"%s parsing SUCCESS!!", *name);
    }
    return 1;
    unguard;
}
