// Feeds nicknames, group names, accounts, status codes and received conversation lines (the
// input's lines, UTF-8) through the messenger's trees and conversation controls in a started
// console: the contact tree rebuilt and painted from a contact model built of the input, the
// game-friend tree of friends named by it, a conversation window receiving the lines from a
// sender of the input's nickname with typing, join and leave notices and a title of the input,
// and a game-friend window receiving its lines and notices; then a painted frame. No input may
// crash, overrun a text or reach undefined behaviour.
#include "FuzzSupport.h"
#include "FuzzWorld.h"

#include "ChatBox.h"
#include "ChatWnd.h"
#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FEngineWorld.h"
#include "FFileManager.h"
#include "FriendBox.h"
#include "FriendLists.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtConsole.h"
#include "KtTVItem.h"
#include "Msn.h"
#include "MsnTreeCtrl.h"
#include "QxChatWnd.h"
#include "QxFriendList.h"
#include "QxFriendTreeCtrl.h"
#include "UCanvas.h"
#include "UQxFont.h"

#include <string>
#include <vector>

// A font whose printable characters are all 6 pixels wide (none below a blank, none in the
// private-use area), so that the lines wrap and fit as they would on screen.
class UFuzzFixedFont : public UQxFont {
    DECLARE_CLASS(UFuzzFixedFont, UQxFont, 0, KWindow)
public:
    INT LoadFont(const TCHAR*, const TCHAR*) override { return 0; }
    UTexture* GetTexture() override { return nullptr; }
    const FQxGlyph* GetGlyph(TCHAR code) override {
        static FQxGlyph glyph = [] {
            FQxGlyph g;
            g.Width = 6;
            g.Height = 12;
            return g;
        }();
        return code >= 32 && (code < 0xE000 || code > 0xF8FF) ? &glyph : nullptr;
    }
    DWORD GetGlyphFlags(TCHAR) override { return 0; }
    void UnloadFont() override {}
    UFinalBlend* GetBlendMaterial(INT) override { return nullptr; }
    UBOOL HasTexture() override { return 0; }
    INT GetFlagValue(TCHAR, DWORD) override { return 0; }
    INT GetHeaderA() override { return 12; }
    INT GetHeaderB() override { return 0; }
};
IMPLEMENT_CLASS(UFuzzFixedFont)

namespace {

struct FWorld {
    FEngineWorld* World = nullptr;
    KConsoleWnd* Console = nullptr;
    Msn* Client = nullptr;
    MsnTreeCtrl* Tree = nullptr;
    QxFriendTreeCtrl* FriendTree = nullptr;
    QxFriendList Friends;
    ChatWnd* Chat = nullptr;
    QxChatWnd* FriendChat = nullptr;
};

template <class T>
T* Adopt(KtWnd* parent, T* window, INT x, INT y, INT w, INT h, DWORD style) {
    if (parent && window) parent->AdoptChild(window, KtChildPlace{0, x, y, w, h, style});
    return window;
}

FWorld* StartWorld() {
    FuzzSilenceLogs();
    FWorld* w = new FWorld();
    GConfig->Reset();
    w->World = new FEngineWorld();
    GFileManager->SetRoot(FString::FromUtf8(FuzzGameDir().c_str()));
    UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, u"KWindow.ConsoleWnd");
    w->Console = cls ? Cast<KConsoleWnd>(UObject::StaticConstructObject(cls)) : nullptr;
    if (!w->Console) return w;
    w->Console->AddToRoot();
    GQxConsole = w->Console;
    if (!w->Console->Init(w->World->Engine)) {
        w->Console = nullptr;
        return w;
    }
    UFuzzFixedFont* font = ConstructObject<UFuzzFixedFont>();
    font->AddToRoot();
    w->World->Canvas->SetFont(0, font);
    KtWnd* root = w->Console->GetConsoleWnd();
    w->Client = new Msn(nullptr);
    KModule().Messenger = nullptr;
    w->Tree = Adopt(root, ConstructObject<MsnTreeCtrl>(), 10, 10, 240, 300, KWS_VISIBLE);
    w->FriendTree = Adopt(root, ConstructObject<QxFriendTreeCtrl>(), 260, 10, 240, 300, KWS_VISIBLE);
    if (w->FriendTree) w->FriendTree->SetFriendList(&w->Friends);
    w->Chat = Adopt(root, ConstructObjectWith<ChatWnd>(nullptr, w->Client, FString(u"peer@fuzz.test"), MsnFriend(u"me@fuzz.test", u"Me")),
                    300, 150, ChatWnd::Width, ChatWnd::Height, KWS_VISIBLE | KWS_ICONABLE);
    w->FriendChat = Adopt(root, ConstructObjectWith<QxChatWnd>(nullptr, FString(u"Friend")), 600, 150, 256, 401,
                          KWS_VISIBLE | KWS_ICONABLE);
    return w;
}

// The input's lines: at least six, the missing ones empty.
std::vector<FString> Lines(const uint8_t* data, size_t size) {
    std::vector<FString> lines;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.push_back(FString::FromUtf8(current.c_str()));
            current.clear();
        } else if (data[i]) {
            current += (char)data[i];
        }
    }
    lines.push_back(FString::FromUtf8(current.c_str()));
    while (lines.size() < 6) lines.push_back(FString());
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FWorld* const world = StartWorld();
    if (!world->Console || !world->Chat || !world->Tree || size > (1u << 15)) return 0;
    KModule().Canvas = world->World->Canvas;
    const std::vector<FString> in = Lines(data, size);
    const FString& nickname = in[0];
    const FString& group = in[1];
    const FString& account = in[2];
    const FString& status = in[3];
    const INT groupId = size ? data[0] % 4 : 0;

    // The contact model of the input, the contact tree built and refreshed from it.
    FriendLists* lists = world->Client->GetFriendLists();
    lists->GetGroups()->AddGroup(MsnGroup(group, groupId));
    lists->GetGroups()->AddGroup(MsnGroup(nickname, groupId + 1));
    MsnFriend contact(account, nickname);
    contact.SetStatus(status);
    contact.SetGroupId(groupId);
    lists->GetFL()->AddFriend(contact);
    lists->GetFL()->AddFriend(MsnFriend(nickname, group));
    if (size > 1 && (data[1] & 1)) lists->GetBL()->AddFriend(MsnFriend(account));
    world->Tree->SetLists(lists->GetGroups(), lists->GetFL(), lists->GetBL());
    world->Tree->Rebuild();
    if (KtTVItem* item = world->Tree->FindGroupItem(groupId)) {
        item->Expand();
        world->Tree->RefreshGroup(item);
    }
    world->Tree->RemoveFriend(nickname);

    // The game friends named by the input.
    for (size_t i = 0; i < 3; ++i) {
        QxFriend f;
        f.SetName(in[i]);
        f.SetStatus((INT)(i % 3));
        world->Friends.AddFriend(f);
    }
    world->Friends.Sort();
    world->FriendTree->Rebuild();
    world->FriendTree->RefreshGroups();

    // The conversation: lines, notices and the title of the input.
    ChatWnd* chat = world->Chat;
    MsnFriend sender(account, nickname);
    sender.SetStatus(status);
    chat->ShowTyping(sender);
    for (size_t i = 4; i < in.size(); ++i) {
        MsnMessage message;
        message.SetBody(in[i]);
        chat->ReceiveInstantMessage(sender, message);
    }
    chat->AddJoinNotice(sender);
    chat->AddLeaveNotice(sender);
    chat->ShowTyping(MsnFriend(group, nickname));
    chat->SetWindowTitle(*in[4]);
    chat->GetFriendBox()->AddFriend(sender, ChatWnd::TextColor);
    chat->GetChatBox()->AddIconLine(nullptr, *in[5], ChatWnd::NoticeColor);
    world->FriendChat->ReceiveMessage(size > 2 ? data[2] * 5 : 0, nickname, in[4]);
    world->FriendChat->ReceiveMessage(0, nickname, in[5]);

    world->Console->Tick(0.033f);
    world->Console->ConsolePostRender(world->World->Canvas);

    // The next input starts from an empty model.
    world->Tree->Clear();
    lists->Clear();
    world->Friends.Clear();
    world->FriendTree->Clear();
    chat->Clear();
    chat->SetInUse(1);
    world->FriendChat->Clear();
    world->Console->BaseCalls.ClearCalls();
    FuzzForgetWorldRecords(*world->World);
    FuzzReuseObjectNames();
    return 0;
}
