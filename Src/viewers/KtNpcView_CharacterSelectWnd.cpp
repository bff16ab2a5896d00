// The NPC viewer's character select window: its controls, paint, the NPC list with its fill,
// search and relabelling, and the information lines. What its buttons do to the engine's actors
// is in KtNpcView_CharacterSelectWndPawn.cpp.
#include "KtNpcView_CharacterSelectWnd.h"

#include "FQxGameData.h"
#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtNpcViewerWnd.h"
#include "KtRouteTable.h"
#include "KtSliderBar.h"
#include "KtViewerShared.h"
#include "KtViewerText.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtNpcView_CharacterSelect_List)
IMPLEMENT_CLASS(KtNpcView_CharacterSelectWnd)

namespace {
const TCHAR* const GButtonUp = u"QxUI_tz3.button.SmallButton2";
const TCHAR* const GButtonDown = u"QxUI_tz3.button.SmallButton2_Down";
const TCHAR* const GSummonLabel = u"소 환";
constexpr DWORD GLabelColor = 0xFFDCDCDC;
constexpr DWORD GInfoColor = 0xFFFFFF00;
constexpr INT GInfoX = 10, GInfoY = 301, GInfoPitch = 16;

// Null when the list's parent is not the character select window; callers must check.
KtNpcView_CharacterSelectWnd* OwnerOf(const KtWnd& list) { return Cast<KtNpcView_CharacterSelectWnd>(list.GetParentWnd()); }

// The x at which a text sits centred in a cell of that width from x.
INT CentredX(INT x, INT width, const TCHAR* text) {
    KtSize size;
    KtGDevice::GetTextSize(size, text);
    // A text 40 wide in a cell of 64 from x 5 starts at 5 + 12 = 17. A text wider than the cell
    // starts left of it: width 70 gives 5 - 3 = 2.
    return x + (width - size.width) / 2;
}
}  // namespace

// ---- The NPC list ----

KtNpcView_CharacterSelect_List::KtNpcView_CharacterSelect_List() : KtNpcView_CharacterSelect_List(MaxRows, ShownRows) {}

KtNpcView_CharacterSelect_List::KtNpcView_CharacterSelect_List(INT maxRows, INT shownRows) {
    // The debug list's limits give way to the NPC list's own.
    SetMaxRow(Clamp<INT>(maxRows, 1, MaxRowLimit));
    // Both sizes are clamped, so zero or a negative number still leaves one row, and larger
    // requests stop at the limits.
    m_nShowRow = Clamp<INT>(shownRows, 1, MaxShownRows);
}

const FQxNpcData* KtNpcView_CharacterSelect_List::RecordOf(const KtLBData* row) {
    // The row's reserved value is the NPC's key, put there by AddRow. Since the row is tied to its
    // record by key and not by text, its text can be changed freely.
    return row && GQxGameData ? GQxGameData->GetNpcData(row->reserved) : nullptr;
}

void KtNpcView_CharacterSelect_List::ToggleNames(INT meshNames) {
    // Rows are relabelled in place, so their order and number stay the same and no new search is
    // run. A row whose record is not found keeps its text.
    for (KtLBData* row : m_Rows) {
        const FQxNpcData* record = RecordOf(row);
        if (!record) continue;
        row->SetText(meshNames ? *record->MeshName : *record->Name);
    }
    NotePaintChange();
}

void KtNpcView_CharacterSelect_List::SetScrollRange(INT total, INT shown) {
    if (KtSliderBar* slider = m_ScrollBar.Slider()) slider->SetRange(total, shown);
}

void KtNpcView_CharacterSelect_List::ShowFromTop() {
    NotePaintChange();
    // The first row and the slider position are reset together; setting only one would leave the
    // slider showing a different place than the rows.
    m_nFirstRow = 0;
    if (KtSliderBar* slider = m_ScrollBar.Slider()) slider->SetPosition(0);
}

INT KtNpcView_CharacterSelect_List::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtNpcView_CharacterSelect_List::OnLButtonDown);
    // The base class handles the click first, because it is what moves the selection read below.
    KtListBox::OnLButtonDown(wParam, lParam);
    const FQxNpcData* record = GetRowRecord(GetSelectedRow());
    KtNpcView_CharacterSelectWnd* owner = OwnerOf(*this);
    if (GetSelectedRow() < 0 || !owner) return 0;
    // The lines are cleared before the record is checked, so a row without a record does not keep
    // showing the previous NPC's details.
    owner->ClearInfoLines();
    if (!record) return 1;
    // The first line shows what the row does not: the name beside a mesh name, and the reverse.
    const TCHAR* name = GQxGameData ? GQxGameData->GetNpcName(record->NpcID) : nullptr;
    owner->SetInfoLine(0, owner->IsMeshNameChecked() ? FString(name ? name : u"") : record->MeshName);
    for (INT i = 0; i < FQxNpcData::TextureCount; ++i) owner->SetInfoLine(1 + i, record->TextureNames[i]);
    return 1;
    unguard;
}

// ---- The window ----

KtNpcView_CharacterSelectWnd::KtNpcView_CharacterSelectWnd() {}

INT KtNpcView_CharacterSelectWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtNpcView_CharacterSelectWnd;
    constexpr INT Any = KtRoute<W>::AnyEvent;
    // The edit boxes are routed for every event, and their handlers pick out EV_COMPLETE
    // themselves. Several boxes share a handler: the five property boxes lead to Apply, the mesh
    // box and the four texture boxes to the mesh summon.
    static const KtRoute<W> routes[] = {
        {AniNameComboID, Any, &W::OnAniNameCombo},
        {SearchBtnID, Any, &W::OnSearchBtnClick},
        {ShowAllBtnID, Any, &W::OnShowAllBtnClick},
        {ApplyBtnID, Any, &W::OnApplyBtnClick},
        {MeshNameCheckID, Any, &W::OnMeshNameCheck},
        {SummonBtnID, Any, &W::OnSummonBtnClick},
        {MeshSummonBtnID, Any, &W::OnMeshSummonBtnClick},
        {SearchEditID, Any, &W::OnSearchEditNotify},
        {AnimRateEditID, Any, &W::OnPropertyEditNotify},
        {SpeedEditID, Any, &W::OnPropertyEditNotify},
        {CollisionHeightEditID, Any, &W::OnPropertyEditNotify},
        {CollisionRadiusEditID, Any, &W::OnPropertyEditNotify},
        {ScaleEditID, Any, &W::OnPropertyEditNotify},
        {MeshEditID, Any, &W::OnMeshEditNotify},
        {TextureEdit1ID, Any, &W::OnMeshEditNotify},
        {TextureEdit2ID, Any, &W::OnMeshEditNotify},
        {TextureEdit3ID, Any, &W::OnMeshEditNotify},
        {TextureEdit4ID, Any, &W::OnMeshEditNotify},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtNpcView_CharacterSelectWnd::OnCreate() {
    guard(KtNpcView_CharacterSelectWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtNpcView_CharacterSelectWnd;
    constexpr INT No = KtChildRow::NoCaption;
    // Kept apart from the static tables below because the frame's width is read from m_rect each
    // time the window is made.
    const KtChildRow frame[] = {
        {KtChild::FrameCtrl, FrameID, 0, 0, appTrunc(m_rect.width), 25, {}, No, nullptr, {0, 0, 0}},
        {KtChild::ComboBox, AniNameComboID, 25, 30, 125, 18, {}, No, KtKeep<&W::m_pAniNameCombo>},
    };
    KtMakeChildren(*this, frame);
    // Made directly instead of through a row table, as the list's constructor takes the row limits
    // as extra arguments.
    m_pList = MakeChild<KtNpcView_CharacterSelect_List>(KtChildPlace{ListID, 10, 50, 285, 250, KWS_VISIBLE},
                                                        (INT)KtNpcView_CharacterSelect_List::MaxRows,
                                                        (INT)KtNpcView_CharacterSelect_List::ShownRows);
    static const KtChildRow rows[] = {
        // kind            id                           x    y    w    h   textures                  caption keep                                        values
        {KtChild::EditBox, SearchEditID,                10,  380, 80,  16, {},                       No,     KtKeep<&W::m_pSearchEdit>,                 {0, 1, 64, 0, 0}},
        {KtChild::Button,  SearchBtnID,                 95,  380, 32,  16, {GButtonUp, GButtonDown}, 420,    KtKeep<&W::m_pSearchButton>},
        {KtChild::Button,  ShowAllBtnID,                135, 380, 50,  16, {GButtonUp, GButtonDown}, 422,    KtKeep<&W::m_pShowAllButton>},
        {KtChild::Button,  SummonBtnID,                 195, 380, 32,  16, {GButtonUp, GButtonDown}, No,     KtKeep<&W::m_pSummonButton>},
    };
    KtMakeChildren(*this, rows);
    // These three captions are literal texts, whereas the row tables name captions by system
    // string number, such as 420.
    m_pMeshNameCheck = MakeChild<KtCheckBox>(KtChildPlace{MeshNameCheckID, 180, 32, 100, 16, KWS_VISIBLE}, u"Mesh이름", 0, 0, 0);
    // This box and the NPC box have id 0 and no route, so ticking them does not refill the list.
    // PassesCategory reads them during the next search or full listing.
    m_pMonsterCheck = MakeChild<KtCheckBox>(KtChildPlace{0, 10, 400, 100, 16, KWS_VISIBLE}, u"Monster", 1, 0, 0);
    m_pNpcCheck = MakeChild<KtCheckBox>(KtChildPlace{0, 110, 400, 100, 16, KWS_VISIBLE}, u"NPC", 1, 0, 0);
    // The y values here are repeated in OnPaint, which draws the labels beside the boxes; moving a
    // row means changing both places.
    static const KtChildRow edits[] = {
        {KtChild::EditBox, MeshEditID,                  60,  418, 230, 16, {},                       No,     KtKeep<&W::m_pMeshEdit>,                   {0, 1, 64, 0, 0}},
        {KtChild::EditBox, TextureEdit1ID,              60,  438, 230, 16, {},                       No,     KtKeepAt<&W::m_pTextureEdits, 0>,          {0, 1, 64, 0, 0}},
        {KtChild::EditBox, TextureEdit2ID,              60,  458, 230, 16, {},                       No,     KtKeepAt<&W::m_pTextureEdits, 1>,          {0, 1, 64, 0, 0}},
        {KtChild::EditBox, TextureEdit3ID,              60,  478, 230, 16, {},                       No,     KtKeepAt<&W::m_pTextureEdits, 2>,          {0, 1, 64, 0, 0}},
        {KtChild::EditBox, TextureEdit4ID,              60,  498, 230, 16, {},                       No,     KtKeepAt<&W::m_pTextureEdits, 3>,          {0, 1, 64, 0, 0}},
        {KtChild::EditBox, SummonCollisionHeightEditID, 60,  518, 32,  16, {},                       No,     KtKeep<&W::m_pSummonCollisionHeightEdit>,  {0, 1, 64, 0, 0}},
        {KtChild::EditBox, SummonCollisionRadiusEditID, 160, 518, 32,  16, {},                       No,     KtKeep<&W::m_pSummonCollisionRadiusEdit>,  {0, 1, 64, 0, 0}},
        {KtChild::Button,  MeshSummonBtnID,             200, 518, 32,  16, {GButtonUp, GButtonDown}, No,     KtKeep<&W::m_pMeshSummonButton>},
        {KtChild::EditBox, SpeedEditID,                 60,  550, 80,  16, {},                       No,     KtKeep<&W::m_pSpeedEdit>,                  {0, 1, 64, 0, 0}},
        {KtChild::EditBox, AnimRateEditID,              210, 550, 80,  16, {},                       No,     KtKeep<&W::m_pAnimRateEdit>,               {0, 1, 64, 0, 0}},
        {KtChild::EditBox, CollisionHeightEditID,       60,  570, 80,  16, {},                       No,     KtKeep<&W::m_pCollisionHeightEdit>,        {0, 1, 64, 0, 0}},
        {KtChild::EditBox, CollisionRadiusEditID,       210, 570, 80,  16, {},                       No,     KtKeep<&W::m_pCollisionRadiusEdit>,        {0, 1, 64, 0, 0}},
        {KtChild::EditBox, ScaleEditID,                 60,  590, 80,  16, {},                       No,     KtKeep<&W::m_pScaleEdit>,                  {0, 1, 64, 0, 0}},
        {KtChild::Button,  ApplyBtnID,                  210, 590, 32,  16, {GButtonUp, GButtonDown}, 218,    KtKeep<&W::m_pApplyButton>},
    };
    KtMakeChildren(*this, edits);
    // The summon label is a literal text and not a system string, so these two buttons are made
    // without a caption and named here. A button that could not be made is skipped.
    for (KtButton* button : {m_pSummonButton, m_pMeshSummonButton})
        if (button) button->SetButtonName(FString(GSummonLabel));
    SetWindowTitle(u"NpcViewer");
    m_pTitleTex = LoadTexture(u"jov.cbui168", 1);
    m_pBackTex = LoadTexture(u"jov.cbui144", 1);
    return 1;
    unguard;
}

INT KtNpcView_CharacterSelectWnd::OnDestroy() {
    // All of these point to child windows. They are cleared before the base class destroys the
    // window, so that the null checks in the other methods hold afterwards.
    m_pList = nullptr;
    m_pAniNameCombo = nullptr;
    m_pMeshEdit = m_pSummonCollisionHeightEdit = m_pSummonCollisionRadiusEdit = m_pSearchEdit = nullptr;
    for (KtEditBox*& edit : m_pTextureEdits) edit = nullptr;
    m_pAnimRateEdit = m_pSpeedEdit = m_pCollisionRadiusEdit = m_pCollisionHeightEdit = m_pScaleEdit = nullptr;
    m_pSearchButton = m_pShowAllButton = m_pApplyButton = m_pSummonButton = m_pMeshSummonButton = nullptr;
    m_pMeshNameCheck = m_pNpcCheck = m_pMonsterCheck = nullptr;
    return KtWnd::OnDestroy();
}

INT KtNpcView_CharacterSelectWnd::OnPaint(KtGDevice* device) {
    guard(KtNpcView_CharacterSelectWnd::OnPaint);
    if (!device) return 0;
    const INT x = m_rect.X(), y = m_rect.Y();
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    device->SetOrigin(x, y);
    if (m_pTitleTex) device->DrawTextureUV(0, 0, w, 20, 0, 0, 240, 20, m_pTitleTex, 255);
    // The title strip takes the top 20 units, so the background starts at 20 and is 20 shorter
    // than the window.
    if (m_pBackTex) device->DrawTextureUV(0, 20, w, h - 20, 0, 0, 242, 155, m_pBackTex, 255);
    // All lines are drawn each time; a cleared one is an empty string and shows nothing.
    for (INT line = 0; line < InfoLineCount; ++line)
        device->DrawTextW(GInfoX, GInfoY + GInfoPitch * line, GInfoColor, m_InfoLines[line]);
    struct FLabel {
        const TCHAR* Text;
        INT X, Row;
    };
    const TCHAR* const summonLabels[] = {u"Mesh", u"Tex1", u"Tex2", u"Tex3", u"Tex4"};
    // The rows match the mesh and texture boxes made in OnCreate: i = 0 gives 418 and i = 4 gives
    // 498, the row of the fourth texture.
    for (INT i = 0; i < 5; ++i)
        device->DrawTextW(CentredX(5, 64, summonLabels[i]), KtViewerRowTextY(418 + 20 * i), GLabelColor, summonLabels[i]);
    const FLabel labels[] = {
        {u"ColliH", CentredX(5, 64, u"CollisionH"), 518}, {u"ColliR", CentredX(100, 64, u"CollisionR"), 518},
        {u"Speed", 10, 550},  {u"AnimRate", 150, 550}, {u"ColliH", 10, 570}, {u"ColliR", 150, 570},
        {u"Scale", 10, 590},
    };
    for (const FLabel& label : labels) device->DrawTextW(label.X, KtViewerRowTextY(label.Row), GLabelColor, label.Text);
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

// A check box that was not made counts as unchecked, so the rows then show NPC names.
INT KtNpcView_CharacterSelectWnd::IsMeshNameChecked() const { return m_pMeshNameCheck && m_pMeshNameCheck->IsChecked(); }

UBOOL KtNpcView_CharacterSelectWnd::PassesCategory(const FQxNpcData* record) const {
    // Records without a name or a mesh are never listed, whatever the check boxes say.
    if (!record || record->Name.IsEmpty() || KtIsEmptyEngineName(record->MeshName)) return 0;
    const FString& mesh = record->MeshName;
    const bool npcs = m_pNpcCheck && m_pNpcCheck->IsChecked();
    const bool monsters = m_pMonsterCheck && m_pMonsterCheck->IsChecked();
    // The category is read from the mesh name, anywhere in it and ignoring case. With only the
    // monster box ticked, "TalvarMonsters.x" passes and "TalvarNPCs.x" does not. With both boxes
    // off nothing passes, and a mesh name holding none of the three words is never listed.
    return (npcs && (mesh.InStrNoCase(u"talvarnpcs") >= 0 || mesh.InStrNoCase(u"talvardecos") >= 0)) ||
           (monsters && mesh.InStrNoCase(u"talvarmonsters") >= 0);
}

// Gives the text a row shows under the current check box state. The search matches against the
// same text, so what is found is what the user sees.
FString KtNpcView_CharacterSelectWnd::RowText(INT npcKey, const FQxNpcData& record) const {
    if (IsMeshNameChecked()) return record.MeshName;
    const TCHAR* name = GQxGameData ? GQxGameData->GetNpcName(npcKey) : nullptr;
    // An NPC without a known name gets an empty text, since a null pointer must not reach FString.
    return FString(name ? name : u"");
}

void KtNpcView_CharacterSelectWnd::AddRow(const FString& text, INT npcKey) {
    // The key travels with the row as its reserved value, from which RecordOf later finds the
    // record again.
    if (m_pList) m_pList->AddString(*text, RowColor, npcKey);
}

void KtNpcView_CharacterSelectWnd::FinishFill() {
    // Has to run after every fill, because AddRow touches neither the slider's range nor the
    // scroll position.
    if (!m_pList) return;
    // The list may have dropped its oldest rows: the slider covers the rows it still holds.
    m_pList->SetScrollRange(m_pList->GetRowNum(), KtNpcView_CharacterSelect_List::ShownRows);
    // The position is reset after the new range is set, so that the slider is placed at the top of
    // the rows just filled in.
    m_pList->ShowFromTop();
}

// Appends every NPC that passes the category boxes. It does not empty the list itself, so a caller
// that wants a fresh listing clears it first, as OnShowAllBtnClick does.
void KtNpcViewerWnd::AddAllCharacter() {
    guard(KtNpcViewerWnd::AddAllCharacter);
    KtNpcView_CharacterSelectWnd* select = m_pCharacterSelectWnd;
    if (!select) return;
    if (GQxGameData)
        for (const auto& entry : GQxGameData->Npcs)
            if (select->PassesCategory(&entry.Value)) select->AddRow(select->RowText(entry.Key, entry.Value), entry.Key);
    select->FinishFill();
    unguard;
}

INT KtNpcView_CharacterSelectWnd::OnShowAllBtnClick() {
    // Cleared here because AddAllCharacter only appends; without this each click would add the
    // same NPCs again.
    if (m_pList) m_pList->Clear();
    if (KtNpcViewerWnd* viewer = KtNpcViewerWnd::Get()) viewer->AddAllCharacter();
    return 1;
}

INT KtNpcView_CharacterSelectWnd::OnSearchBtnClick() {
    guard(KtNpcView_CharacterSelectWnd::OnSearchBtnClick);
    const FString text = KtEditText(m_pSearchEdit);
    // An empty search box leaves the present rows untouched; going back to the full list is the
    // work of the show-all button.
    if (text.IsEmpty() || !m_pList) return 1;
    m_pList->Clear();
    // Text that does not start with a number gives 0, so the id test below can then match only an
    // NPC with id 0, and the search goes by text.
    const INT number = appAtoi(*text);
    if (GQxGameData)
        for (const auto& entry : GQxGameData->Npcs) {
            const FQxNpcData& record = entry.Value;
            // The category test comes before the id test, so an NPC of an unticked category is not
            // found even by its exact id.
            if (!PassesCategory(&record)) continue;
            if (number == record.NpcID) {
                // An NPC id ends the search with that NPC's name, whatever the rows show.
                const TCHAR* name = GQxGameData->GetNpcName(entry.Key);
                AddRow(FString(name ? name : u""), entry.Key);
                // Rows matched by text before this point stay in the list. A search for "12" can
                // therefore show names that contain "12", followed by the NPC with id 12 as the
                // last row.
                break;
            }
            const FString shown = RowText(entry.Key, record);
            if (shown.InStrNoCase(text) >= 0) AddRow(shown, entry.Key);
        }
    // Runs even when nothing matched, so the slider is also set for an empty list.
    FinishFill();
    return 1;
    unguard;
}

INT KtNpcView_CharacterSelectWnd::OnMeshNameCheck() {
    // Only the texts change; the rows of the last search or listing stay, even if the new texts
    // would no longer match it.
    if (m_pList) m_pList->ToggleNames(IsMeshNameChecked());
    return 1;
}

INT KtNpcView_CharacterSelectWnd::OnSearchEditNotify(INT event) {
    // Typing alone does not search. Other events are answered with 1, as handled.
    return event == KtEditBox::EV_COMPLETE ? OnSearchBtnClick() : 1;
}

INT KtNpcView_CharacterSelectWnd::OnPropertyEditNotify(INT event) {
    // Finishing any of the five property boxes does the same as clicking Apply.
    return event == KtEditBox::EV_COMPLETE ? OnApplyBtnClick() : 1;
}

INT KtNpcView_CharacterSelectWnd::OnMeshEditNotify(INT event) {
    // Finishing the mesh box or a texture box does the same as clicking the mesh summon button.
    return event == KtEditBox::EV_COMPLETE ? OnMeshSummonBtnClick() : 1;
}

void KtNpcView_CharacterSelectWnd::SetInfoLine(INT line, const FString& text) {
    // A line outside the range is ignored, which lets the list pass 1 + i for each texture without
    // checking how many lines there are.
    if (line < 0 || line >= InfoLineCount) return;
    // The text is copied into a fixed buffer, with InfoLineLength as the limit for long names.
    appStrncpy(m_InfoLines[line], *text, InfoLineLength);
    NotePaintChange();
}

const TCHAR* KtNpcView_CharacterSelectWnd::GetInfoLine(INT line) const {
    // The pointer leads into the window's own buffer, so its text changes with the next
    // SetInfoLine or ClearInfoLines; copy it if it must last.
    return line >= 0 && line < InfoLineCount ? m_InfoLines[line] : u"";
}

void KtNpcView_CharacterSelectWnd::ClearInfoLines() {
    // Ending each string at its first character is enough, as both the painting and GetInfoLine
    // treat the buffers as texts.
    for (INT line = 0; line < InfoLineCount; ++line) m_InfoLines[line][0] = 0;
    NotePaintChange();
}
