/*
 * Keeps the account's characters in numbered slots and shows the status of the selected one.
 * AddPawn copies a record, spawns its pawn and passes both to the console. A choice in the name
 * box reaches OnSelChange through the route table, and there the selected index, the console's
 * character number and the lobby's buttons are settled. A slot awaiting deletion opens a question
 * instead, whose answer comes back as a message to OnRestoreAnswer. The slots, the name box and
 * the console share one numbering, so they are filled in the same order and emptied together.
 */
#include "KtPawnSelectWnd.h"

#include "AActor.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtDialogBoxInfo.h"
#include "KtGDevice.h"
#include "KtGaraDialogBox.h"
#include "KtLobbyCommon.h"
#include "KtLobbyWnd.h"
#include "KtRouteTable.h"
#include "KtSize.h"
#include "ULevel.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtPawnSelectWnd)

namespace {
KConsoleWnd* Console() { return KModule().Console; }

const DWORD LabelColor = 0xFFA3A3A3, DigitColor = 0xFFDCDCDC, ValueColor = 0xFFB09B79;
// The 8 x 8 digit set: each character is one cell wide.
const INT DigitSet = 1, DigitWidth = 8;
// The value the lobby sets on each pawn it spawns.
const INT PawnLobbyValue = 0x7FFF;

// DrawStatus subtracts this width from x 236 to right-align its values.
INT TextWidth(const FString& text) {
    KtSize size;
    KtGDevice::GetTextSize(size, *text);
    return size.width;
}

// The experience span of a level: the experience the level starts at and the experience to the
// next level, or false when the table has no next level or the span is 0.
bool LevelSpan(INT level, SQWORD& start, SQWORD& span) {
    // The upper bound keeps level + 1 no higher than MaxLevel in the lookup below.
    if (level < 1 || level >= KWndUtil::MaxLevel) return false;
    start = KWndUtil::GetLevelExp(level);
    const SQWORD next = KWndUtil::GetLevelExp(level + 1);
    span = next - start;
    return next != 0 && span != 0;
}
}  // namespace

INT KtPawnSelectWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    // The dialog's answer is a message of its own with the answer in wParam, so it is taken before
    // the routes, which cover the name box only.
    if (message == KtLobbyWnd::DialogAnswerMessage) return OnRestoreAnswer((INT)wParam, (INT)lParam) > 0 ? 1 : 0;
    using W = KtPawnSelectWnd;
    static const KtRoute<W> routes[] = {
        // control id event                 handler
        {NameBoxID,   KtRoute<W>::AnyEvent, &W::OnSelChange},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnSelectWnd::OnCreate() {
    guard(KtPawnSelectWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.LobbyWnd.select1_back", 1);
    m_pHPBarTex = LoadTexture(u"QxUI_tz3.playerstatuswnd.ps_hpbar", 1);
    m_pMPBarTex = LoadTexture(u"QxUI_tz3.PlayerStatusWnd.ps_mpbar", 1);
    m_pExpBarTex = LoadTexture(u"QxUI_tz3.PlayerStatusWnd.ps_expbar", 1);
    using W = KtPawnSelectWnd;
    static const KtChildRow children[] = {
        // kind                       id         x   y   w    h   textures caption                keep
        {KtChild::ComboBox, NameBoxID, 46, 13, 138, 17, {},      KtChildRow::NoCaption, KtKeep<&W::m_pNameBox>},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtPawnSelectWnd::OnDestroy() {
    // Dropped before the base class's OnDestroy, so the methods that test this pointer skip the
    // box from here on.
    m_pNameBox = nullptr;
    return KtWnd::OnDestroy();
}

KtLobbyWnd* KtPawnSelectWnd::GetLobby() const { return Cast<KtLobbyWnd>(GetParentWnd()); }

FString KtPawnSelectWnd::GetCharacterName(INT index) const {
    const User* record = GetSlot(index);
    return record && record->GetName() ? FString(record->GetName()) : FString();
}

// The actor class comes from the record, so the record must already be in its slot. A failed spawn
// or cast leaves Pawn null. SetPawnResource comes last because it dresses the pawn that the record
// points to.
void KtPawnSelectWnd::SpawnPawn(INT slot) {
    User& record = m_Slots[slot];
    record.Pawn = Cast<APawn>(SpawnActor(record.GetClassNamePointer()));
    if (record.Pawn) record.Pawn->LobbyValue = PawnLobbyValue;
    record.SetPawnResource();
}

INT KtPawnSelectWnd::AddPawn(const User& record) {
    guard(KtPawnSelectWnd::AddPawn);
    if (m_nCount >= SlotCount) return 0;
    const INT slot = m_nCount;
    m_Slots[slot] = record;
    // A record without a name still adds an empty entry, because the box's index is used as the
    // slot number.
    if (m_pNameBox) m_pNameBox->AddString(record.GetName() ? record.GetName() : u"");
    m_Slots[slot].CriminalRate = record.GetCriminalRate();
    SpawnPawn(slot);
    if (KConsoleWnd* console = Console()) console->InsertSelectCharacterInfo(slot, m_Slots[slot]);
    // The slot counts as filled before the character played last is selected in it (unless its
    // deletion is pending), so that the selection takes.
    m_nCount = slot + 1;
    const User& kept = m_Slots[slot];
    // Selecting a slot with a running countdown would open the restore question while the list is
    // still being filled. A blocked slot passes this test, but OnSelChange then leaves nothing
    // selected.
    if (kept.LastUsed && !(kept.DeleteSeconds > 0 && kept.Blocked == 0)) SelectCharacter(slot);
    return 1;
    unguard;
}

INT KtPawnSelectWnd::SelectCharacter(INT index) {
    OnSelChange(index);
    if (m_pNameBox) m_pNameBox->SetSelectedNum(index);
    return 1;
}

INT KtPawnSelectWnd::OnSelChange(INT index) {
    guard(KtPawnSelectWnd::OnSelChange);
    KConsoleWnd* console = Console();
    KtLobbyWnd* lobby = GetLobby();
    if (index < 0 || index >= m_nCount) {
        m_nSelected = -1;
        return 1;
    }
    m_nSelected = index;
    const User& record = m_Slots[index];
    // The blocked flag is tested first, so a blocked slot never opens the restore question, even
    // with its countdown running.
    if (record.Blocked != 0) {
        m_nSelected = -1;
        if (lobby) lobby->EnableSelectButtons(0);
    } else if (record.DeleteSeconds > 0) {
        // Only the console is told that no character is chosen. m_nSelected keeps the index,
        // because OnRestoreAnswer needs it to name the slot to restore.
        if (console) console->SelectedCharacterNum(-1);
        if (KtGaraDialogBox* box = lobby ? lobby->GetDialogBox() : nullptr) {
            KtDialogBoxInfo info;
            info.Kind = RestoreDialogKind;
            info.Owner = GetHandle();
            info.EditShown = 0;
            info.SetMessage(*KtLobbyCommon::SystemMessage(RestoreMessage));
            box->SetDialogBox(info);
            box->ShowWindow();
        }
        if (lobby) lobby->EnableSelectButtons(0);
    } else if (record.DeleteSeconds == 0) {
        // This needs a countdown of exactly 0; a negative one leaves the slot selected without
        // touching the console or the buttons.
        if (console) console->SelectedCharacterNum(m_nSelected);
        if (lobby) lobby->EnableSelectButtons(1);
    }
    return 1;
    unguard;
}

void KtPawnSelectWnd::ClearSelection() {
    if (m_pNameBox) m_pNameBox->SetSelectedNum(-1);
    m_nSelected = -1;
}

INT KtPawnSelectWnd::OnRestoreAnswer(INT answer, INT) {
    guard(KtPawnSelectWnd::OnRestoreAnswer);
    KConsoleWnd* console = Console();
    // The request goes out before ClearSelection resets the index it uses. Either answer ends with
    // nothing selected and the buttons enabled, so the player has to choose again.
    if (answer != 0 && m_nSelected >= 0 && console) console->RequestCharacterRestore(m_nSelected);
    if (console) console->SelectedCharacterNum(-1);
    ClearSelection();
    if (KtLobbyWnd* lobby = GetLobby()) lobby->EnableAllButtons();
    return 1;
    unguard;
}

void KtPawnSelectWnd::Clear() {
    guard(KtPawnSelectWnd::Clear);
    for (INT i = 0; i < m_nCount; ++i) {
        User& record = m_Slots[i];
        if (record.Pawn) {
            // The loop runs before m_nCount is reset, since the count tells which slots are
            // filled. A pawn without a level only has its pointer dropped.
            if (ULevel* level = record.Pawn->GetLevel()) level->DestroyActor(record.Pawn);
            record.Pawn = nullptr;
        }
    }
    m_nCount = 0;
    m_nSelected = -1;
    if (m_pNameBox) m_pNameBox->Clear();
    if (KConsoleWnd* console = Console()) {
        console->SelectedCharacterNum(-1);
        console->ResetSelectCharacterInfo();
    }
    unguard;
}

void KtPawnSelectWnd::ResetPawnActors() {
    // A later Clear then finds null pawns and destroys nothing. The records, the count and the
    // selection stay.
    for (INT i = 0; i < m_nCount; ++i) m_Slots[i].Pawn = nullptr;
}

// A bar longer than its length draws as the full bar and one of 0 or less draws nothing, so a
// width is kept within one of either end: values from the server far outside the bar never
// overflow the conversion.
INT KtPawnSelectWnd::GaugeWidth(INT value, INT maximum) {
    if (!maximum) return 0;
    // The product is taken in 64 bits, because a value above about 25 million times 85 no longer
    // fits an INT. For example, 300 of 400 gives 25500 / 400, truncated to 63.
    const SQWORD width = (SQWORD)value * GaugeLength / maximum;
    return (INT)Clamp<SQWORD>(width, -1, GaugeLength + 1);
}

INT KtPawnSelectWnd::ExpWidth(SQWORD experience, INT level) {
    SQWORD start = 0, span = 0;
    if (!LevelSpan(level, start, span)) return 0;
    // For a level that starts at 1000 and spans 500, experience 1250 gives 103, half the bar.
    // Experience 1600 gives 247.2, which is returned as 207 and drawn by DrawBar as a full bar.
    // The range is tested before the cast, so a far larger value never reaches the conversion to
    // INT.
    const DOUBLE width = ((DOUBLE)experience - (DOUBLE)start) * (DOUBLE)ExpLength / (DOUBLE)span;
    return width < 0.0 ? (width > -1.0 ? 0 : -1) : width > (DOUBLE)ExpLength ? ExpLength + 1 : (INT)width;
}

FString KtPawnSelectWnd::ExpPercentText(SQWORD experience, INT level) {
    SQWORD start = 0, span = 0;
    const DOUBLE percent = LevelSpan(level, start, span) ? ((DOUBLE)experience - (DOUBLE)start) * 100.0 / (DOUBLE)span : 0.0;
    // The percent sign goes in as an argument so that it is not read as part of the format. Unlike
    // the bar, the number is not clamped and can pass 100.
    return FString::Printf(u"%.2f%s", percent, u"%");
}

void KtPawnSelectWnd::DrawBar(KtGDevice* device, UTexture* texture, INT y, INT width, INT length) const {
    if (!texture || width <= 0) return;
    // An exactly full bar, such as 85 of 85, takes the second branch; a larger width is cut to the
    // length.
    if (width > length)
        device->DrawTexture(35, y, length, 10, 0, 0, 8, 12, texture, 255, 1);
    else
        device->DrawTexture(35, y, width, 12, 0, 0, 8, 12, texture, 255, 1);
}

void KtPawnSelectWnd::DrawStatus(KtGDevice* device, const User& record) const {
    DrawBar(device, m_pHPBarTex, 55, GaugeWidth(record.HP, record.MaxHP), GaugeLength);
    DrawBar(device, m_pMPBarTex, 69, GaugeWidth(record.MP, record.MaxMP), GaugeLength);
    DrawBar(device, m_pExpBarTex, 83, ExpWidth(record.Exp, record.Level), ExpLength);
    auto digits = [device](INT x, INT y, const FString& text) {
        device->DrawSpecialDigit(DigitSet, x, y, DigitColor, *text, 255);
    };
    auto width = [](const FString& text) { return text.Len() * DigitWidth; };
    const FString percent = ExpPercentText(record.Exp, record.Level);
    // Centred on x 138: "12.50%" has six characters, so it is 48 wide and starts at 114.
    digits(138 - width(percent) / 2, 85, percent);
    struct FPair {
        INT Current, Maximum, Y;
    } pairs[] = {{record.HP, record.MaxHP, 57}, {record.MP, record.MaxMP, 71}};
    // The slash is centred on x 77, the current value ends at 67 and the maximum starts at 83, so
    // longer numbers grow away from the slash. A current value of 100 is 24 wide and starts at 43.
    for (const FPair& pair : pairs) {
        const FString slash(u"/"), current = FString::Printf(u"%d", pair.Current), maximum = FString::Printf(u"%d", pair.Maximum);
        digits(77 - width(slash) / 2, pair.Y, slash);
        digits(67 - width(current), pair.Y, current);
        digits(83, pair.Y, maximum);
    }
    const FString value = FString::Printf(u"%d", record.Value218);
    device->DrawTextW(236 - TextWidth(value), 56, ValueColor, *value);
    const TCHAR* classText = KConsoleWnd::GetClassType(record.ClassStep);
    device->DrawTextW(32, 39, ValueColor, *FString::Printf(u"%d %s", record.Level, classText ? classText : u""));
    const INT rate = record.GetCriminalRate();
    // From 999999 upward a plus sign follows the number; 999998 is still drawn bare.
    const FString criminal = FString::Printf(rate >= 999999 ? u"%d+" : u"%d", rate);
    device->DrawTextW(236 - TextWidth(criminal), 70, ValueColor, *criminal);
}

INT KtPawnSelectWnd::OnPaint(KtGDevice* device) {
    guard(KtPawnSelectWnd::OnPaint);
    if (!device) return 0;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    if (m_pBackTex) device->DrawTexture(0, 0, w, h, 0, 0, w, h, m_pBackTex, 255, 1);
    device->DrawTextW(15, 16, LabelColor, *KtLobbyCommon::SystemString(50));
    device->DrawTextW(15, 39, LabelColor, *KtLobbyCommon::SystemString(88));
    device->DrawTextW(131, 69, DigitColor, *KtLobbyCommon::SystemString(101));
    // GetSlot returns null for -1, so with nothing selected only the background and labels appear.
    // A slot waiting for its restore answer is still selected and shows its status.
    if (const User* record = m_nCount > 0 ? GetSlot(m_nSelected) : nullptr) DrawStatus(device, *record);
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}
