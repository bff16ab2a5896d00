/*
 * Routes chat lines in both directions. A typed line is classified by the parser, then runs as a
 * command or has its variables replaced, its channel chosen and its text passed to the console,
 * with flood control on some channels. Whispers sent on the way feed a name history that the edit
 * box's notifications browse. A line to be shown is raised as a UI event and, during a capture,
 * also written to a file.
 */
#include "KtChatWnd.h"

#include "AppTime.h"
#include "EngineGlobals.h"
#include "FFileManager.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtParam.h"
#include "KtTextBuffer.h"
#include "KtWndDefs.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtChatWnd)

namespace {
// The prefixes by channel: ASCII form, full-width form.
const TCHAR* const GPrefixes[KtChatWnd::ChannelCount][2] = {
    {u"~", u"\xFF5E"},  {u"!", u"\xFF01"},  {u"\"", u"\x201D"}, {u"#", u"\xFF03"},  {u"@", u"\xFF20"},
    {u"", u""},         {u"&", u"\xFF06"},  {u"*", u"\xFF0A"},  {u"+", u"\xFF0B"},  {u"$", u"\xFF04"},
    {u"", u""},         {u"", u""},         {u"", u""},         {u"", u""},         {u"", u""},
    {u"``", u"\x2018\x2018"}, {u"`", u"\x2018"}, {u"%", u"\xFF05"},
};
// The order in which a line's first character is compared with the channels' prefixes.
const INT GPrefixOrder[] = {1, 4, 3, 2, 6, 7, 8, 9, 17, 15, 16};
// The second full-width whisper prefix, compared before the table's two.
const TCHAR GWhisperWide = 0xFF02;
// Whisper names at or above this length are not kept in the history.
const INT GHistoryNameLimit = 24;
// The longest whisper name a line may carry; a longer one sends nothing.
const INT GWhisperNameMax = 129;

// Looked up on each call and possibly null, so callers here test it before use.
KConsoleWnd* Console() { return KModule().Console; }

bool IsBlank(TCHAR c) { return c == u' ' || c == 0x3000; }

// Whether the line starts with the channel's prefix in either form.
bool StartsWithPrefix(const TCHAR* line, INT channel) {
    for (INT form = 0; form < 2; ++form) {
        const TCHAR* prefix = GPrefixes[channel][form];
        const INT n = appStrlen(prefix);
        // The length test matters: unused channels have empty prefixes, and comparing zero
        // characters would match every line.
        if (n > 0 && appStrncmp(line, prefix, n) == 0) return true;
    }
    return false;
}

// Whether c is the first character of any prefix of the table (or the second wide whisper).
bool IsPrefixCharacter(TCHAR c) {
    if (c == GWhisperWide) return true;
    for (const auto& entry : GPrefixes)
        for (const TCHAR* prefix : entry)
            if (prefix[0] && prefix[0] == c) return true;
    return false;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Whisper history

void KtChatWhisperInfo::Empty() {
    // The history owns its text buffers, so they are deleted before the array drops the pointers.
    // The current index is left alone; AddWhisperName sets it again with the next name.
    for (KtTextBuffer* name : m_Names) delete name;
    m_Names.Empty();
}

const TCHAR* KtChatWhisperInfo::Name(INT index) const {
    if (index < 0 || index >= m_Names.Num() || !m_Names(index)) return nullptr;
    return m_Names(index)->GetText();
}

// ---------------------------------------------------------------------------------------------
// Life

KtChatWnd::KtChatWnd() { m_ChatMark.ClearData(); }

// A capture may still be open here, since OnDestroy does not end it; closing the writer before
// deleting it finishes the file.
KtChatWnd::~KtChatWnd() {
    m_WhisperInfo.Empty();
    if (m_pCaptureWriter) {
        m_pCaptureWriter->Close();
        delete m_pCaptureWriter;
        m_pCaptureWriter = nullptr;
    }
}

INT KtChatWnd::OnCreate() {
    guard(KtChatWnd::OnCreate);
    KtWnd::OnCreate();
    // Each tick lowers the flood mark through OnTimer. The returned ID is kept for OnDestroy,
    // which takes 0 as no timer running.
    m_nTimerID = SetTimer(FloodTimerID, FloodTimerInterval);
    return 1;
    unguard;
}

INT KtChatWnd::OnDestroy() {
    guard(KtChatWnd::OnDestroy);
    m_ChatMark.ClearData();
    if (m_nTimerID) {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    m_WhisperInfo.Empty();
    KtWnd::OnDestroy();
    return 1;
    unguard;
}

INT KtChatWnd::OnTimer(INT timerId) {
    if (timerId == FloodTimerID) m_ChatMark.ReduceMark();
    return 1;
}

void KtChatWnd::Clear() {
    // With browsing off, the previous and next codes do nothing until AttachWhisperName turns it
    // on again.
    m_WhisperInfo.m_bBrowsing = 0;
    m_WhisperInfo.Empty();
}

INT KtChatWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class goes first, and a message it handles never reaches the edit box code.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == KWM_NOTIFY && wParam == (WPARAM)ChatEditBoxID) return OnChatEditBox((INT)lParam) > 0 ? 1 : 0;
    return 0;
}

INT KtChatWnd::OnChatEditBox(INT code) {
    switch (code) {
    case 3: AttachWhisperName(nullptr); break;
    case 4: ChangeWhisperName(1); break;
    case 5: ChangeWhisperName(0); break;
    default: break;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Channels and line routing

const TCHAR* KtChatWnd::GetChannelPrefix(INT channel, INT form) {
    if (channel < 0 || channel >= ChannelCount || form < 0 || form > 1) return u"";
    return GPrefixes[channel][form];
}

INT KtChatWnd::GetSelectorChannel(INT selector) {
    // Selector 2, for example, gives channel 3, whose prefix is "#"; a selector outside 0 to 4
    // gives channel 0.
    static const INT channels[] = {0, 8, 3, 4, 9};
    return selector >= 0 && selector < 5 ? channels[selector] : 0;
}

INT KtChatWnd::GetCommandType(const TCHAR* line) { return m_Parser.GetCommandType(line); }

void KtChatWnd::ProcessChatLine(const TCHAR* line, INT selector) {
    guard(KtChatWnd::ProcessChatLine);
    // Must precede ExecuteCommand: parsing leaves the tokenizer after the command word, where the
    // commands read their arguments. A type of -1 also goes to ExecuteCommand, which drops
    // negative numbers after its check for a waiting skill.
    const INT type = GetCommandType(line);
    if (type == CMD_PlainChat)
        ProcessNonCommandChatString(line, selector);
    else if (type == CMD_ServerBuilder || type == CMD_ClientBuilder)
        ExecuteBuilderUnrealCommand(type, line);
    else
        ExecuteCommand(type);
    unguard;
}

void KtChatWnd::ExecuteCommandFromPage(const TCHAR* line) {
    guard(KtChatWnd::ExecuteCommandFromPage);
    const INT type = GetCommandType(line);
    // Tested before anything runs. Plain text from a page is still sent as chat, with selector 0.
    if (type == CMD_ServerBuilder || type == CMD_ClientBuilder) return;
    if (type == CMD_PlainChat)
        ProcessNonCommandChatString(line, 0);
    else
        ExecuteCommand(type);
    unguard;
}

void KtChatWnd::CompleteSentenceWithoutPDV(TCHAR* out, const TCHAR* line) {
    // On a null argument out stays untouched. ProcessNonCommandChatString zeroes its buffer
    // beforehand, so it then sees an empty line and sends nothing.
    if (!out || !line) return;
    // The variables (%target, %self, %pet, %party1-8) are replaced by the parser; a line without
    // any stays exactly as typed. The result is cut to the caller's buffer.
    FString full;
    m_Parser.CompleteSentence(full, line);
    appStrncpy(out, *full, LineBuffer);
}

UBOOL KtChatWnd::SendChecked(INT channel, const TCHAR* text, const TCHAR* target) {
    // The mark gets the line before the limit is read, so this very line can trip it, and refused
    // lines are handed to the mark too. A result of 1 means only that flood control let the line
    // through, even without a console.
    m_ChatMark.UpdateMark(appStrlen(text), text);
    KConsoleWnd* console = Console();
    if (m_ChatMark.GetChatLimit()) {
        if (console) console->AddSystemMessage(966, NoticeColour);
        return 0;
    }
    if (console) console->SendChatMsgToServer(channel, text, target);
    return 1;
}

void KtChatWnd::ProcessNonCommandChatString(const TCHAR* line, INT selector) {
    guard(KtChatWnd::ProcessNonCommandChatString);
    TCHAR full[LineBuffer] = {};
    // Variables are replaced before the prefix is read, so the channel is chosen from the final
    // text.
    CompleteSentenceWithoutPDV(full, line);
    if (!full[0]) return;
    const UBOOL newChat = GIsOldChat == 0;
    INT channel = newChat ? GetSelectorChannel(selector) : 0;
    // The first match wins and overrides the selector's channel. Channel 15 ("``") must stay ahead
    // of 16 ("`"), which would otherwise match the same lines.
    for (INT candidate : GPrefixOrder) {
        if (candidate == WhisperChannel ? (full[0] == GWhisperWide || StartsWithPrefix(full, WhisperChannel))
                                        : StartsWithPrefix(full, candidate)) {
            channel = candidate;
            break;
        }
    }
    // Channel 0 is not in the order list. In the new mode its prefix overrides the selector: with
    // selector 1, "~hi" goes to channel 0 instead of 8.
    if (newChat && StartsWithPrefix(full, 0)) channel = 0;

    // The old mode sends an unmatched line whole, so a leading "~" stays part of the text.
    if (!newChat && channel == 0) {
        SendChecked(0, full, nullptr);
        return;
    }
    if (channel == WhisperChannel) {
        // The name runs from after the prefix to the first blank. For "Bob hello" behind a
        // one-character prefix, nameEnd is 4, nameLength 3 and the message starts at index 5.
        INT nameEnd = 1;
        while (full[nameEnd] && !IsBlank(full[nameEnd])) ++nameEnd;
        const INT nameLength = nameEnd - 1;
        // A prefix followed by a blank or by nothing names nobody; the whole line, prefix
        // included, is sent without a target.
        if (nameLength == 0) {
            SendChecked(WhisperChannel, full, nullptr);
            return;
        }
        // Without this, a line ending right after the name would put the message pointer beyond
        // the terminator. It also drops a line with only a blank after the name.
        if (appStrlen(full) <= 1 + nameLength + 1) return;
        if (nameLength > GWhisperNameMax) return;
        const FString name(full + 1, nameLength);
        const TCHAR* message = full + 1 + nameLength + 1;
        // The name is remembered before flood control, so a refused whisper still enters the
        // history. Names of 24 characters or more are sent to but not remembered.
        SetWhisperName(*name);
        AddWhisperName(*name);
        SendChecked(WhisperChannel, message, *name);
        return;
    }
    // "#hi" skips one character and "``hi" two, while a line whose channel came from the selector
    // skips none. A line of nothing but its prefix is dropped below.
    const INT skip = channel == 15 ? 2 : (IsPrefixCharacter(full[0]) ? 1 : 0);
    const TCHAR* message = full + Min(skip, appStrlen(full));
    if (!message[0]) return;
    // Among the channels that reach this point, these three pass through flood control; the others
    // go straight to the console.
    if (channel == 0 || channel == 1 || channel == 8) {
        SendChecked(channel, message, nullptr);
        return;
    }
    if (KConsoleWnd* console = Console()) console->SendChatMsgToServer(channel, message, nullptr);
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Whisper names

void KtChatWnd::SetWhisperName(const TCHAR* name) {
    // A refused name leaves the previous target in place. The longest accepted one, 23 characters,
    // takes 25 with its blank and terminator and so fits the buffer.
    if (!name || !name[0] || appStrlen(name) >= GHistoryNameLimit) return;
    appSnprintf(m_szWhisperTarget, WhisperTargetSize, u"%s ", name);
}

void KtChatWnd::AddWhisperName(const TCHAR* name) {
    if (!name || !name[0] || appStrlen(name) >= GHistoryNameLimit || name[0] == u'-') return;
    TArray<KtTextBuffer*>& names = m_WhisperInfo.m_Names;
    for (INT i = 0; i < names.Num(); ++i) {
        // A known name, compared without letter case, moves to the newest place with its old
        // spelling. The same buffer is added back, so nothing is freed.
        if (appStricmp(m_WhisperInfo.Name(i) ? m_WhisperInfo.Name(i) : u"", name) != 0) continue;
        KtTextBuffer* kept = names(i);
        names.Remove(i);
        names.AddItem(kept);
        m_WhisperInfo.m_nCurrent = names.Num() - 1;
        return;
    }
    if (names.Num() >= KtChatWhisperInfo::MaxNames) {
        // The oldest buffer is deleted before its slot goes, as the array holds the only pointer
        // to it.
        delete names(0);
        names.Remove(0);
    }
    names.AddItem(new KtTextBuffer(name));
    m_WhisperInfo.m_nCurrent = names.Num() - 1;
}

void KtChatWnd::FillEditBox(const FString& text) {
    KtParam param;
    param.AddOutsideText(u"String", text);
    XMLUIManager::RaiseUIEvent(FillEditEvent, param.GetString());
}

void KtChatWnd::AttachWhisperName(const TCHAR* name) {
    // A given name is shown without entering the history; null takes the newest one. Browsing
    // starts even when there is nothing to show.
    if (name)
        FillEditBox(FString::Printf(u"\"%s ", name));
    else if (m_WhisperInfo.Num() > 0)
        FillEditBox(FString::Printf(u"\"%s ", m_WhisperInfo.Name(m_WhisperInfo.Num() - 1)));
    m_WhisperInfo.m_bBrowsing = 1;
}

// The index may stand one past the last name, meaning the bare prefix. With A, B, C and index 2,
// up shows B; down from 2 moves to 3 and shows the prefix alone, another down does nothing, and up
// from there shows C. Up stops at 0.
void KtChatWnd::ChangeWhisperName(BOOL up) {
    KtChatWhisperInfo& info = m_WhisperInfo;
    if (!info.m_bBrowsing) return;
    const TCHAR* prefix = GetChannelPrefix(WhisperChannel, 0);
    const INT last = info.Num() - 1;
    if (up) {
        info.m_nCurrent = Max(info.m_nCurrent - 1, 0);
        const TCHAR* name = info.Name(info.m_nCurrent);
        if (info.Num() > 0 && name) FillEditBox(FString::Printf(u"%s%s ", prefix, name));
        return;
    }
    if (info.m_nCurrent == last) {
        info.m_nCurrent = last + 1;
        FillEditBox(FString(prefix));
    } else if (info.m_nCurrent < last) {
        info.m_nCurrent = Min(info.m_nCurrent + 1, last);
        if (const TCHAR* name = info.Name(info.m_nCurrent)) FillEditBox(FString::Printf(u"%s%s ", prefix, name));
    }
}

// ---------------------------------------------------------------------------------------------
// Shown lines and the text capture

void KtChatWnd::AddChatMessage(const TCHAR* text, DWORD colour, INT type, INT sysType) {
    guard(KtChatWnd::AddChatMessage);
    // The text may come from another player: it goes last, as an outside text.
    KtParam param;
    param.AddParam(u"Type", type);
    // The top byte is dropped: 0xFFB09B79 gives 176, 155 and 121.
    param.AddParam(u"ColorR", (INT)((colour >> 16) & 0xFF));
    param.AddParam(u"ColorG", (INT)((colour >> 8) & 0xFF));
    param.AddParam(u"ColorB", (INT)(colour & 0xFF));
    if (type == 5) param.AddParam(u"SysType", sysType);
    param.AddOutsideText(u"Msg", text ? text : u"");
    XMLUIManager::RaiseUIEvent(ChatEvent, param.GetString());
    if (GQxTextCapture == 2) CaptureString(text);
    unguard;
}

void KtChatWnd::ProcessEvent() {
    // States 1 and 3 are requests to start and stop. Opening moves 1 to 2, in which shown lines
    // are written, and closing moves 3 to 0, so each request is carried out once.
    if (GQxTextCapture == 1) OpenTextCapture();
    else if (GQxTextCapture == 3) CloseTextCapture();
}

void KtChatWnd::OpenTextCapture() {
    guard(KtChatWnd::OpenTextCapture);
    if (GQxTextCapture != 1) return;
    INT year, month, dayOfWeek, day, hour, minute, second, msec;
    appSystemTime(year, month, dayOfWeek, day, hour, minute, second, msec);
    // A start while a file is open ends that file first, so no writer is left behind.
    if (m_pCaptureWriter) {
        m_pCaptureWriter->Close();
        delete m_pCaptureWriter;
        m_pCaptureWriter = nullptr;
    }
    // The name is made of the clock's numbers only, in the working folder.
    TCHAR name[64];
    appSnprintf(name, 64, u"Qx_%02d_%02d_%02d_%02d.log", month, day, hour, minute);
    m_pCaptureWriter = GFileManager ? GFileManager->CreateFileWriter(name, 8, GNull) : nullptr;
    if (m_pCaptureWriter) {
        // The UTF-16 little-endian byte order mark, matching the low-byte-first order of
        // CaptureString.
        BYTE mark[2] = {0xFF, 0xFE};
        m_pCaptureWriter->Serialize(mark, 2);
        TCHAR header[64];
        appSnprintf(header, 64, u"[ Qx Text Capture] [ %02d/%02d %02d:%02d:%02d ]", month, day, hour, minute, second);
        CaptureString(header);
    }
    // Set even when no file could be created, so the open is not tried again on each call;
    // CaptureString then returns at once.
    GQxTextCapture = 2;
    unguard;
}

void KtChatWnd::CloseTextCapture() {
    guard(KtChatWnd::CloseTextCapture);
    if (GQxTextCapture != 3) return;
    if (m_pCaptureWriter) {
        m_pCaptureWriter->Close();
        delete m_pCaptureWriter;
        m_pCaptureWriter = nullptr;
    }
    GQxTextCapture = 0;
    unguard;
}

void KtChatWnd::CaptureString(const TCHAR* text) {
    if (!m_pCaptureWriter) return;
    const INT n = text ? appStrlen(text) : 0;
    TArray<BYTE> bytes;
    // Room for the text plus carriage return and line feed, two bytes each, zeroed so that the
    // high bytes of those two need no writing. "Hi" takes 8 bytes; null text gives an empty line
    // of 4.
    bytes.AddZeroed((n + 2) * 2);
    for (INT i = 0; i < n; ++i) {
        bytes(i * 2) = (BYTE)(text[i] & 0xFF);
        bytes(i * 2 + 1) = (BYTE)(text[i] >> 8);
    }
    bytes(n * 2) = u'\r';
    bytes(n * 2 + 2) = u'\n';
    m_pCaptureWriter->Serialize(&bytes(0), bytes.Num());
}
