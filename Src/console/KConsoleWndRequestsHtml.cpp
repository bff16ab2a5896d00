// Requests of HTML pages, GM commands and client events that do more than forward.
#include "KConsoleWnd.h"

#include "KtConsole.h"
#include "KtHtmlViewer.h"
#include "NetworkInterface.h"
#include "Parse.h"

INT KConsoleWnd::RequestGMCommand(INT Value, FString Command) {
    NetworkInterface* network = GetNetwork();
    return network ? network->RequestGMCommand(*Command, Value) : 0;
}

void KConsoleWnd::SetClientEventMask(INT Mask) { m_nClientEventMask = Mask; }

// Each client event is reported once: only while its bit is in the mask, which it then leaves.
void KConsoleWnd::ReportClientEvent(INT EventBit) {
    NetworkInterface* network = GetNetwork();
    if (!network || (m_nClientEventMask & EventBit) == 0) return;
    network->ReportClientEvent(EventBit);
    m_nClientEventMask &= ~EventBit;
}

namespace {

// The bounds of a bypass command: one token, and the whole text sent.
constexpr INT BypassTokenMax = 255;
constexpr INT BypassTextMax = 1023;

bool HasBlank(const TCHAR* text) {
    for (; *text; ++text)
        if (*text <= u' ') return true;
    return false;
}

// Appends one piece to the command text with a blank between pieces; false when the text would
// grow past its bound.
bool AppendPiece(FString& text, const FString& piece) {
    if (text.Len() + (text.IsEmpty() ? 0 : 1) + piece.Len() > BypassTextMax) return false;
    if (!text.IsEmpty()) text += u" ";
    text += piece;
    return true;
}

UBOOL RefuseBypass(const TCHAR* why) {
    GWarn->Logf(NAME_Warning, u"BYPASS refused: %s", why);
    return 0;
}

}  // namespace

// "BYPASS" and its tokens become one command text for the server. The first "-h" is left out and
// asks the page to close (answer 2); a "$name" token stands for the value the player typed into
// the page's control of that name (nothing when the page has none). A typed value is one
// argument: a value that would add arguments (a blank or a control character in it) or that
// holds a double quote is refused as a value with "&" is (system message 204), as is a token or
// a whole text too long for the command's bounds; a refused command sends nothing and answers 0.
INT KConsoleWnd::ControllerExecution(const TCHAR* Command, KtHtmlViewer* Viewer) {
    if (!Command) return 0;
    const TCHAR* stream = Command;
    // Other commands (links, board writes) go to the native root window's HTML command handler.
    if (!ParseCommand(&stream, u"BYPASS")) return m_pConsole ? m_pConsole->ExecuteHtmlCommand(Command, Viewer) : 0;

    FString token;
    if (!ParseToken(stream, token, 0)) return 0;
    FString text;
    UBOOL hidden = 0;
    do {
        if (token.Len() > BypassTokenMax) return RefuseBypass(u"a token is too long");
        if (!hidden && appStrcmp(*token, u"-h") == 0) {
            hidden = 1;
            continue;
        }
        FString piece = token;
        if (token[0] == u'$') {
            const TCHAR* value = Viewer ? Viewer->GetData(*token + 1) : nullptr;
            if (!value) continue;
            if (appStrchr(value, u'"') || HasBlank(value)) {
                AddSystemMessage(204, 0xFFB09B79u);
                return RefuseBypass(u"a typed value would add arguments");
            }
            piece = value;
        }
        if (!AppendPiece(text, piece)) return RefuseBypass(u"the command is too long");
    } while (ParseToken(stream, token, 0));

    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    QxParamStack stack;
    stack.PushBack(*text);
    if (Viewer && Viewer->m_bTutorial)
        network->RequestHtmlCtrlBypass(stack);
    else
        network->RequestBypassToServer(stack);
    return hidden ? 2 : 1;
}
