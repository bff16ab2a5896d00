/*
 * Runs a petition chat window: it builds its controls from a table, routes their notifications to
 * handlers and shows received lines. Typed text goes from the input line through the command
 * parser and leaves as petition chat or as a builder command, while the two buttons send fixed
 * builder commands. Builder commands share one path that checks the player's authority. The child
 * pointers are filled in OnCreate and cleared in OnDestroy, and the methods that use them test for
 * null.
 */
#include "KtGMPetitionWnd.h"

#include "KConsoleCmdParser.h"
#include "KConsoleServices.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtRouteTable.h"
#include "KtTextListBox.h"
#include "QxParamStack.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtGMPetitionWnd)

namespace {
constexpr const TCHAR* ButtonNormal = u"QxUI_tz3.button.btn1_normal";
constexpr const TCHAR* ButtonOver = u"QxUI_tz3.button.btn1_normalon";
}  // namespace

INT KtGMPetitionWnd::OnCreate() {
    guard(KtGMPetitionWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTexture = LoadTexture(u"QxUI_tz3.PetitionWnd.petition2_back", 1);
    using W = KtGMPetitionWnd;
    // The conversation lets the pointer pass and is shown with the window (a list registered
    // without the visible bit would never be drawn).
    const KtChildRow children[] = {
        // kind               id              x   y    w                       h    textures                  caption              keep                       values
        {KtChild::FrameCtrl,   FrameID,        0,  0,   appTrunc(m_rect.width), 20,  {},                       KtChildRow::NoCaption, nullptr,                  {1, 0, 0}},
        {KtChild::TextListBox, ConversationID, 8,  37,  294,                    312, {},                       KtChildRow::NoCaption, KtKeep<&W::m_pConversation>, {MaxRows, ShownRows, 1, LineGap}, KtChildRow::NoEvent, KWS_PASSTHROUGH | KWS_VISIBLE},
        {KtChild::EditBox,     InputID,        7,  357, 296,                    17,  {},                       KtChildRow::NoCaption, KtKeep<&W::m_pInput>,     {1, 1, 0, 0, 0}},
        {KtChild::Button,      StartButtonID,  80, 383, 76,                     23,  {ButtonNormal, ButtonOver}, 474,                 KtKeep<&W::m_pStartButton>},
        {KtChild::Button,      EndButtonID,    160, 383, 76,                    23,  {ButtonNormal, ButtonOver}, 475,                 KtKeep<&W::m_pEndButton>},
    };
    // Stores the created controls in the members named in the keep column, so the input limit
    // below can be set only after this call.
    KtMakeChildren(*this, children);
    if (m_pInput) m_pInput->SetLimitedCharNum(MaxInput);
    return 1;
    unguard;
}

// The kept pointers are dropped before the base class handles the destruction, so a late Clear or
// AddChatMessage finds null and does nothing.
INT KtGMPetitionWnd::OnDestroy() {
    m_pInput = nullptr;
    m_pConversation = nullptr;
    m_pStartButton = nullptr;
    m_pEndButton = nullptr;
    return KtWnd::OnDestroy();
}

// The base class sees each message first, and what it handles does not reach the table. The routes
// accept every event of a control, so OnEditBoxEvent has to pick out the completed line itself.
INT KtGMPetitionWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtGMPetitionWnd;
    static const KtRoute<W> routes[] = {
        // control id   event                 handler
        {StartButtonID, KtRoute<W>::AnyEvent, &W::OnStartBtnClick},
        {EndButtonID,   KtRoute<W>::AnyEvent, &W::OnEndBtnClick},
        {InputID,       KtRoute<W>::AnyEvent, &W::OnEditBoxEvent},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

void KtGMPetitionWnd::ShowWindow() {
    guard(KtGMPetitionWnd::ShowWindow);
    KtWnd::ShowWindow();
    KtWnd* icon = GetIcon();
    // Without a valid icon window there is no minimised form to undo, and the plain show above is
    // enough.
    if (!UObject::IsValidObject(icon)) return;
    // Shown again from its minimised form: back at its own place, the icon put away.
    KtPoint at = m_rect.position;
    // The held rectangle and the parent's use the same coordinates, so subtracting gives the place
    // within the parent: 140 in a parent at 100 becomes 40. Without a parent the position is used
    // as it is.
    if (KtWnd* parent = GetParentWnd()) {
        at.x -= parent->GetRect().position.x;
        at.y -= parent->GetRect().position.y;
    }
    SetPosition(at.x, at.y, (DWORD)appTrunc(m_rect.width), (DWORD)appTrunc(m_rect.height), 0, 0, 3);
    icon->SetPosition(0, 0, 0, 0, 0, 0, 3);
    icon->HideWindow();
    unguard;
}

void KtGMPetitionWnd::Clear() {
    if (m_pInput) m_pInput->Clear();
    if (m_pConversation) m_pConversation->Clear();
}

INT KtGMPetitionWnd::OnPaint(KtGDevice* device) {
    guard(KtGMPetitionWnd::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    // The background starts below the 20 high frame control and is shortened by as much, so a
    // window 420 high draws it 400 high.
    if (m_pBackTexture)
        device->DrawTextureRect(0, 20, appTrunc(m_rect.width), appTrunc(m_rect.height - 20.f), m_pBackTexture, 0, 255);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtGMPetitionWnd::SendBuilderCommand(const TCHAR* command) {
    KConsoleServices* console = KConsoleServices::Get();
    // Builder commands go to the server only for a player with builder authority, as the chat
    // window's and the macros' builder lines do.
    if (!console || console->GetBuilderAuthority() == 0) return;
    QxParamStack stack(10);
    stack.PushBack(command);
    console->RequestBuilderCommand(stack);
}

// Returns 0 for events it does not take. A completed line is emptied and reported as handled
// whatever its type, even when the parser's type matches neither branch and nothing is sent.
INT KtGMPetitionWnd::OnEditBoxEvent(INT event) {
    guard(KtGMPetitionWnd::OnEditBoxEvent);
    if (event != KtEditBox::EV_COMPLETE || !m_pInput) return 0;
    const TCHAR* buffer = m_pInput->GetBuffer();
    if (!buffer) return 0;
    // A copy of its own, so parsing and sending do not depend on the edit box's buffer.
    const FString line(buffer);
    KConsoleCmdParser parser;
    const INT type = parser.GetCommandType(*line);
    if (type == KConsoleCmdParser::CMD_BuilderServer) {
        // Skips the first two characters of the line. Min keeps the pointer inside the text: a
        // line of one character moves it by one, to the terminator.
        SendBuilderCommand(*line + Min(2, line.Len()));
    } else if (type == KConsoleCmdParser::CMD_Chat) {
        if (KConsoleServices* console = KConsoleServices::Get()) console->SendChatMsgToServer(CHAT_Petition, *line, nullptr);
    }
    m_pInput->Clear();
    return 1;
    unguard;
}

// Reports the click as handled even when SendBuilderCommand sends nothing for lack of authority.
INT KtGMPetitionWnd::OnStartBtnClick() {
    SendBuilderCommand(u"startpet");
    return 1;
}

INT KtGMPetitionWnd::OnEndBtnClick() {
    SendBuilderCommand(u"endpet");
    return 1;
}

// A line that arrives while there is no conversation list is dropped, not kept for later. For the
// game master's type the caller's colour is ignored.
void KtGMPetitionWnd::AddChatMessage(const TCHAR* text, DWORD colour, INT chatType, INT) {
    guard(KtGMPetitionWnd::AddChatMessage);
    if (!m_pConversation) return;
    if (chatType == CHAT_PetitionGM) m_pConversation->AddString(text, COLOR_GMLine, -1, Indent);
    else m_pConversation->AddString(text, colour, -1, 0);
    unguard;
}
