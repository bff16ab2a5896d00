/*
 * Probes the content for numbered hair and face names, lists those that exist, and turns a chosen
 * row back into its number to dress the pawn. RebuildHairLists and FillFaceList fill the combos
 * through AddEntry, which pairs combo rows with m_Numbers; the change handlers go back through
 * GetNumber. Hair choices meet in OnSideComboBox, which writes the material name and calls
 * ApplyHairMeshes, while faces go through the record's SetPawnResource. The helm and colour
 * members feed the names, so they must be set before names are built. With the hair lock on, the
 * list builders and the hair and face handlers return early.
 */
#include "KtPawnViewer_HairChangeWnd.h"

#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtPawnViewerWnd.h"
#include "KtPawnView_CharacterSelectWnd.h"
#include "KtRouteTable.h"
#include "KtViewerText.h"
#include "KtViewerWorld.h"
#include "UMaterial.h"
#include "User.h"

IMPLEMENT_CLASS(KtPawnViewer_HairChangeWnd)

namespace {
// These index m_Numbers and m_Counts. The two hair lists must stay 0 and 1, because the code uses
// a side number directly as a list number.
enum : INT { ListAH = 0, ListBH = 1, ListFace = 2 };
constexpr DWORD GTextColor = 0xFFDCDCDC;
constexpr DWORD GMaterialColor = 0xFF808000;
// Indexed by character type, so the order matters. Neighbouring types share a package: 2 and 3
// both give DarkElf.
const TCHAR* const GPackages[KtPawnViewerWnd::CharacterTypeCount] = {
    u"Fighter", u"Fighter", u"DarkElf", u"DarkElf", u"Dwarf", u"Dwarf",  u"Elf",
    u"Elf",     u"Magic",   u"Magic",   u"Orc",     u"Orc",   u"Shaman", u"Shaman"};
// Indexed by side; the suffix ends both the mesh and the material names.
const TCHAR* const GSideSuffix[2] = {u"ah", u"bh"};

// An object of that class found in any package, else loaded; null when neither works.
UObject* FindOrLoad(UClass* findClass, UClass* loadClass, const FString& path) {
    // A cleared material name arrives here as an empty path and becomes null, which is how a slot
    // loses its material.
    if (path.IsEmpty()) return nullptr;
    if (UObject* found = UObject::StaticFindObject(findClass, ANY_PACKAGE, *path)) return found;
    // The list builders try names that may well not exist, so a failed load is an expected answer
    // and is kept quiet.
    return UObject::StaticLoadObject(loadClass, nullptr, *path, nullptr, LOAD_Quiet);
}
}  // namespace

const TCHAR* KtPawnViewer_HairChangeWnd::ModelPackage(INT type) {
    return type >= 0 && type < KtPawnViewerWnd::CharacterTypeCount ? GPackages[type] : u"";
}

KtPawnViewer_HairChangeWnd::KtPawnViewer_HairChangeWnd() {}

APawn* KtPawnViewer_HairChangeWnd::Pawn() { return KtViewerWorld::PlayerPawn(); }

// Gives false when there is no pawn, so callers that need one test for it separately.
bool KtPawnViewer_HairChangeWnd::Locked() {
    APawn* pawn = Pawn();
    return pawn && (pawn->ViewerFlags & APawn::VIEWER_HairLock);
}

// The record is looked up afresh through the viewer's name combo at each call, so it follows the
// current selection. Null comes back when any link of that chain is missing.
User* KtPawnViewer_HairChangeWnd::SelectedRecord() {
    KtPawnViewerWnd* viewer = KtPawnViewerWnd::Get();
    KtPawnView_CharacterSelectWnd* select = viewer ? viewer->GetCharacterSelectWnd() : nullptr;
    KtComboBox* names = select ? select->GetNameCombo() : nullptr;
    return names ? viewer->GetRecord(names->GetSelectedNum()) : nullptr;
}

// Turns a combo row into the number in the mesh or face name. The two differ when numbers are
// missing: with styles 0, 2 and 5 found, row 1 gives 2. An unselected combo's -1 also comes back
// as -1, so callers can pass the selection unchecked.
INT KtPawnViewer_HairChangeWnd::GetNumber(INT list, INT entry) const {
    if (list < 0 || list > 2 || entry < 0 || entry >= m_Counts[list]) return -1;
    return m_Numbers[list][entry];
}

INT KtPawnViewer_HairChangeWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class sees the message first, and what it handles never reaches the routes.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnViewer_HairChangeWnd;
    constexpr INT Any = KtRoute<W>::AnyEvent;
    // The table is static, so it is built once for all pages and must hold nothing that belongs to
    // one of them. The together check box has no route; its state is read when a hair row is
    // chosen.
    static const KtRoute<W> routes[] = {
        {ResetBtnID, Any, &W::OnResetBtnClick},         {HelmComboID, Any, &W::OnHelmComboBox},
        {ColorComboID, Any, &W::OnColorComboBox},       {AHComboID, Any, &W::OnAHComboBox},
        {BHComboID, Any, &W::OnBHComboBox},             {FaceComboID, Any, &W::OnFaceComboBox},
        {AccessoryApplyBtnID, Any, &W::OnAccessoryApplyBtnClick},
        {FirstAccessoryEditID + 0, Any, &W::OnAccessoryEditNotify}, {FirstAccessoryEditID + 1, Any, &W::OnAccessoryEditNotify},
        {FirstAccessoryEditID + 2, Any, &W::OnAccessoryEditNotify}, {FirstAccessoryEditID + 3, Any, &W::OnAccessoryEditNotify},
        {FirstAccessoryEditID + 4, Any, &W::OnAccessoryEditNotify}, {FirstAccessoryEditID + 5, Any, &W::OnAccessoryEditNotify},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnViewer_HairChangeWnd::OnCreate() {
    guard(KtPawnViewer_HairChangeWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtPawnViewer_HairChangeWnd;
    constexpr INT No = KtChildRow::NoCaption, NoEv = KtChildRow::NoEvent;
    constexpr DWORD V = KWS_VISIBLE;
    const TCHAR* down = u"QxUI_tz3.button.SmallButton2_Down";
    const TCHAR* up = u"QxUI_tz3.button.SmallButton2";
    // The keep column names the member that receives the created child, and the rest of this
    // method and the handlers work through those members.
    const KtChildRow rows[] = {
        // kind               id                         x    y    w    h   textures    caption keep                                  values event style label
        {KtChild::Button,   ResetBtnID,                160, 8,   35,  16, {down, up}, 141, KtKeep<&W::m_pResetButton>},
        {KtChild::ComboBox, HelmComboID,               55,  25,  35,  16, {},         No,  KtKeep<&W::m_pHelmCombo>},
        {KtChild::ComboBox, ColorComboID,              155, 25,  35,  16, {},         No,  KtKeep<&W::m_pColorCombo>},
        {KtChild::ComboBox, AHComboID,                 55,  45,  155, 16, {},         No,  KtKeep<&W::m_pAHCombo>},
        {KtChild::ComboBox, BHComboID,                 55,  85,  155, 16, {},         No,  KtKeep<&W::m_pBHCombo>},
        {KtChild::CheckBox, TogetherCheckID,           20,  10,  150, 16, {},         No,  KtKeep<&W::m_pTogetherCheck>,    {0}, NoEv, V, u"AH & BH TOGETHER"},
        {KtChild::ComboBox, FaceComboID,               55,  125, 155, 16, {},         No,  KtKeep<&W::m_pFaceCombo>},
        {KtChild::EditBox,  FirstAccessoryEditID + 0,  35,  170, 80,  16, {},         No,  KtKeepAt<&W::m_pAccessoryEdits, 0>},
        {KtChild::EditBox,  FirstAccessoryEditID + 1,  35,  190, 80,  16, {},         No,  KtKeepAt<&W::m_pAccessoryEdits, 1>},
        {KtChild::EditBox,  FirstAccessoryEditID + 2,  35,  210, 80,  16, {},         No,  KtKeepAt<&W::m_pAccessoryEdits, 2>},
        {KtChild::EditBox,  FirstAccessoryEditID + 3,  150, 170, 80,  16, {},         No,  KtKeepAt<&W::m_pAccessoryEdits, 3>},
        {KtChild::EditBox,  FirstAccessoryEditID + 4,  150, 190, 80,  16, {},         No,  KtKeepAt<&W::m_pAccessoryEdits, 4>},
        {KtChild::EditBox,  FirstAccessoryEditID + 5,  150, 210, 80,  16, {},         No,  KtKeepAt<&W::m_pAccessoryEdits, 5>},
        {KtChild::Button,   AccessoryApplyBtnID,       110, 150, 38,  16, {down, up}, 424, KtKeep<&W::m_pApplyButton>},
    };
    KtMakeChildren(*this, rows);
    // The strings are added in counting order, so a row equals its helm number and the selected
    // row can be used as the number itself. The colours below work the same way.
    for (INT i = 0; i < 5; ++i)
        if (m_pHelmCombo) m_pHelmCombo->AddString(*FString::Printf(u"%d", i));
    for (INT i = 0; i < 10; ++i)
        if (m_pColorCombo) m_pColorCombo->AddString(*FString::Printf(u"%d", i));
    // Tab runs through the six accessory edits and back to the first.
    for (INT i = 0; i < AccessoryEditCount; ++i)
        if (m_pAccessoryEdits[i] && m_pAccessoryEdits[(i + 1) % AccessoryEditCount])
            m_pAccessoryEdits[i]->SetTabOrder(m_pAccessoryEdits[(i + 1) % AccessoryEditCount]->GetHandle(), nullptr);
    return 1;
    unguard;
}

INT KtPawnViewer_HairChangeWnd::OnDestroy() {
    // The kept pointers are cleared before the base class runs, so a handler called during or
    // after it finds null and leaves the child alone.
    m_pHelmCombo = m_pColorCombo = m_pAHCombo = m_pBHCombo = m_pFaceCombo = nullptr;
    m_pTogetherCheck = nullptr;
    m_pResetButton = m_pApplyButton = nullptr;
    for (KtEditBox*& edit : m_pAccessoryEdits) edit = nullptr;
    return KtWnd::OnDestroy();
}

// Adds the text and the number together, so that row i of the combo belongs to m_Numbers[list][i].
// A full list or a missing combo takes neither, which keeps the two in step.
void KtPawnViewer_HairChangeWnd::AddEntry(INT list, KtComboBox* combo, const FString& text, INT number) {
    if (!combo || m_Counts[list] >= ListSize) return;
    combo->AddString(*text);
    m_Numbers[list][m_Counts[list]++] = number;
}

// Refills both hair lists for the pawn's model and the helm now selected. It leaves both combos
// without a selection, so the caller or the user has to choose rows afterwards.
void KtPawnViewer_HairChangeWnd::RebuildHairLists() {
    APawn* pawn = Pawn();
    if (!pawn || Locked() || !m_pHelmCombo || !m_pColorCombo || !m_pAHCombo || !m_pBHCombo) return;
    // The selected row goes into the names below as a digit, so an empty selection is turned into
    // row 0 first.
    if (m_pHelmCombo->GetSelectedNum() < 0) m_pHelmCombo->SetSelectedNum(0);
    if (m_pColorCombo->GetSelectedNum() < 0) m_pColorCombo->SetSelectedNum(0);
    KtComboBox* combos[2] = {m_pAHCombo, m_pBHCombo};
    for (INT side = 0; side < 2; ++side) {
        combos[side]->ClearStringArray();
        // The old row would point into the new list, so the selection goes along with the strings.
        combos[side]->SetSelectedNum(-1);
        m_Counts[side] = 0;
    }
    // The names belonged to the old selection; emptied, they are not painted either.
    m_AHMaterial[0] = m_BHMaterial[0] = 0;
    m_nHelm = m_pHelmCombo->GetSelectedNum();
    m_nColor = m_pColorCombo->GetSelectedNum();
    const TCHAR* model = KtPawnViewerWnd::CharacterTypeName(pawn->CharacterType);
    const TCHAR* package = ModelPackage(pawn->CharacterType);
    // The numbers 0 to 14 are tried, so NoMeshNumber, 15, cannot clash with a real style. Both
    // sides are probed for each number, and a style may exist for one side alone.
    for (INT s = 0; s < CandidateCount; ++s)
        for (INT side = 0; side < 2; ++side) {
            // The last place of each list belongs to "No Mesh".
            if (m_Counts[side] >= ListSize - 1) continue;
            // The zeros are fixed text and not padding: style 3 with helm 1 gives _m003_m01_ah
            // after the model, and style 12 gives _m0012. The colour is not part of a mesh name,
            // so changing it needs no rebuild.
            const FString entry = FString::Printf(u"%s_m00%d_m0%d_%s", model, s, m_nHelm, GSideSuffix[side]);
            const FString path = FString::Printf(u"%s.%s", package, *entry);
            if (!FindOrLoad(UMesh::StaticClass(), UMesh::StaticClass(), path)) continue;
            AddEntry(side, combos[side], entry, s);
            if (side == 0) GLog->Logf(u"HAIRTEST %d - %s", m_Counts[side], *entry);
        }
    // Added last, after at most nine meshes. Both lists therefore have an entry even when nothing
    // was found, and the search in OnSideComboBox can fall back on it.
    for (INT side = 0; side < 2; ++side) AddEntry(side, combos[side], FString(u"No Mesh"), NoMeshNumber);
}

INT KtPawnViewer_HairChangeWnd::OnAHComboBox(INT index) { return OnSideComboBox(0, index); }

INT KtPawnViewer_HairChangeWnd::OnBHComboBox(INT index) { return OnSideComboBox(1, index); }

// Handles a choice on either side: builds that side's material name, applies both slots and, with
// the together box checked, brings the other side to the same style by calling itself once more.
INT KtPawnViewer_HairChangeWnd::OnSideComboBox(INT side, INT index) {
    APawn* pawn = Pawn();
    if (!pawn || Locked()) return 1;
    const INT number = GetNumber(side, index);
    if (number < 0) return 1;
    TCHAR* material = side == 0 ? m_AHMaterial : m_BHMaterial;
    if (number == NoMeshNumber) {
        // The style member keeps its last real number here, so No Mesh never reaches the record as
        // style 15.
        material[0] = 0;
    } else {
        m_nHairStyle = number;
        const TCHAR* model = KtPawnViewerWnd::CharacterTypeName(pawn->CharacterType);
        // Style 3, colour 2 and helm 0 on side 1 give _m003_t02_m00_bh after the model. Here the
        // model name also serves as the package, unlike the mesh path, which uses ModelPackage.
        appStrncpy(material,
                   *FString::Printf(u"%s.%s_m00%d_t0%d_m0%d_%s", model, model, m_nHairStyle, m_nColor, m_nHelm,
                                    GSideSuffix[side]),
                   MaterialNameLength);
    }
    ApplyHairMeshes();
    KtComboBox* other = side == 0 ? m_pBHCombo : m_pAHCombo;
    // No Mesh is not carried over, so one side can be emptied while the other keeps its hair.
    if (!m_pTogetherCheck || !m_pTogetherCheck->IsChecked() || number == NoMeshNumber || !other) return 1;
    const INT otherSide = 1 - side;
    for (INT i = 0; i < m_Counts[otherSide]; ++i) {
        // Takes the row with the same style or, as No Mesh stands last, that row when the other
        // side lacks the style.
        if (m_Numbers[otherSide][i] != number && m_Numbers[otherSide][i] != NoMeshNumber) continue;
        // This test ends the mutual calls. Choosing style 3 in AH selects it in BH and calls for
        // BH; that call finds the AH row already selected and stops.
        if (i != other->GetSelectedNum()) {
            other->SetSelectedNum(i);
            OnSideComboBox(otherSide, i);
        }
        break;
    }
    return 1;
}

void KtPawnViewer_HairChangeWnd::ApplyHairMeshes() {
    APawn* pawn = Pawn();
    if (!pawn || !m_pAHCombo || !m_pBHCombo) return;
    // Both sides need a valid row. After a rebuild neither has one, so the first side chosen
    // changes nothing on the pawn until the second is chosen too.
    if (GetNumber(0, m_pAHCombo->GetSelectedNum()) < 0 || GetNumber(1, m_pBHCombo->GetSelectedNum()) < 0) return;
    const TCHAR* package = ModelPackage(pawn->CharacterType);
    KtComboBox* combos[2] = {m_pAHCombo, m_pBHCombo};
    const TCHAR* materials[2] = {m_AHMaterial, m_BHMaterial};
    for (INT side = 0; side < 2; ++side) {
        const TCHAR* entry = combos[side]->GetString(combos[side]->GetSelectedNum());
        const FString path = FString::Printf(u"%s.%s", package, entry ? entry : u"");
        // Any mesh already in memory is accepted, but a load asks for a skeletal mesh. When
        // neither gives one, null empties the slot.
        pawn->HairMesh[side] = Cast<UMesh>(FindOrLoad(UMesh::StaticClass(), USkeletalMesh::StaticClass(), path));
        pawn->HairMaterial[side] =
            Cast<UMaterial>(FindOrLoad(UMaterial::StaticClass(), UMaterial::StaticClass(), FString(materials[side])));
    }
    // The record has one style for both sides, so with different choices the style handled last is
    // the one stored.
    if (User* record = SelectedRecord()) {
        record->HairStyle = m_nHairStyle;
        record->HairColor = m_nColor;
    }
}

// The colour is part of the material names alone, so both side handlers run again on their present
// rows to rebuild them. A side without a selection drops out at GetNumber.
INT KtPawnViewer_HairChangeWnd::OnColorComboBox(INT index) {
    if (Locked()) return 1;
    m_nColor = index;
    if (m_pAHCombo) OnAHComboBox(m_pAHCombo->GetSelectedNum());
    if (m_pBHCombo) OnBHComboBox(m_pBHCombo->GetSelectedNum());
    ApplyHairMeshes();
    return 1;
}

// The helm takes effect at the next rebuild of the lists; the choice stays as made.
INT KtPawnViewer_HairChangeWnd::OnHelmComboBox(INT) { return 1; }

INT KtPawnViewer_HairChangeWnd::OnFaceComboBox(INT index) {
    if (Locked()) return 1;
    m_nFace = GetNumber(ListFace, index);
    // A row outside the list falls back to face 0 and the first row, so the record never receives
    // -1.
    if (m_nFace < 0) {
        m_nFace = 0;
        if (m_pFaceCombo) m_pFaceCombo->SetSelectedNum(0);
    }
    APawn* pawn = Pawn();
    User* record = SelectedRecord();
    if (!pawn || !record) return 1;
    // The stored record itself is tied to the pawn, and this has to happen before SetPawnResource,
    // which works from the record.
    record->Pawn = pawn;
    record->Face = m_nFace;
    record->SetPawnResource();
    return 1;
}

INT KtPawnViewer_HairChangeWnd::OnResetBtnClick() {
    if (m_pHelmCombo) m_pHelmCombo->SetSelectedNum(0);
    m_nHelm = 0;
    if (m_pColorCombo) m_pColorCombo->SetSelectedNum(0);
    m_nColor = 0;
    // The rebuild reads helm and colour back from the combos, so they are set to 0 before it. Rows
    // are chosen after it because it clears the selections.
    RebuildHairLists();
    if (m_pAHCombo) m_pAHCombo->SetSelectedNum(0);
    OnAHComboBox(0);
    if (m_pBHCombo && GetNumber(1, m_nHairStyle) >= 0) {
        m_pBHCombo->SetSelectedNum(m_nHairStyle);
        OnBHComboBox(m_nHairStyle);
    }
    if (m_pFaceCombo) m_pFaceCombo->SetSelectedNum(0);
    m_nFace = 0;
    OnFaceComboBox(0);
    return 1;
}

INT KtPawnViewer_HairChangeWnd::OnAccessoryApplyBtnClick() {
    APawn* pawn = Pawn();
    // Without a pawn this gives 0, unlike the combo handlers, which give 1.
    if (!pawn) return 0;
    FLOAT values[AccessoryEditCount] = {};
    for (INT i = 0; i < AccessoryEditCount; ++i) {
        const TCHAR* text = m_pAccessoryEdits[i] ? m_pAccessoryEdits[i]->GetBuffer() : nullptr;
        // A missing edit or text counts as 0. Every apply sets all six values, so a blank field
        // resets its value instead of keeping the old one.
        values[i] = text ? appAtof(text) : 0.f;
    }
    for (FHairAccessory& accessory : pawn->HairAccessories) {
        // Entries without an actor are passed over; all the others receive the same offset and
        // rotation.
        if (!accessory.Actor) continue;
        accessory.Offset = FVector(values[0], values[1], values[2]);
        // The typed numbers are cut to whole rotation units, so 90.7 becomes 90.
        accessory.Rotation = FRotator((INT)values[3], (INT)values[4], (INT)values[5]);
    }
    return 1;
}

INT KtPawnViewer_HairChangeWnd::OnAccessoryEditNotify(INT code) { return code == 1 ? OnAccessoryApplyBtnClick() : 1; }

// Loads the page from the selected record. Helm and colour come first because the rebuild reads
// them, then the hair rows, and the face last because filling its list clears the current face. A
// missing record leaves the page as it is.
void KtPawnViewer_HairChangeWnd::SyncWithPawn() {
    User* record = SelectedRecord();
    if (!record) return;
    if (m_pHelmCombo) m_pHelmCombo->SetSelectedNum(0);
    m_nHelm = 0;
    if (m_pColorCombo) m_pColorCombo->SetSelectedNum(record->HairColor);
    m_nColor = record->HairColor;
    RebuildHairLists();
    m_nHairStyle = record->HairStyle;
    if (m_pAHCombo) m_pAHCombo->SetSelectedNum(m_nHairStyle);
    OnAHComboBox(m_nHairStyle);
    if (m_pBHCombo) m_pBHCombo->SetSelectedNum(m_nHairStyle);
    OnBHComboBox(m_nHairStyle);
    FillFaceList();
    m_nFace = record->Face;
    if (m_pFaceCombo) m_pFaceCombo->SetSelectedNum(m_nFace);
    OnFaceComboBox(m_nFace);
}

// Lists the faces found among the numbers 0 to 14. It leaves no row selected and m_nFace at -1, so
// a choice has to follow. AddEntry drops whatever is found after the tenth.
void KtPawnViewer_HairChangeWnd::FillFaceList() {
    APawn* pawn = Pawn();
    if (!pawn || Locked() || !m_pFaceCombo) return;
    m_pFaceCombo->ClearStringArray();
    m_pFaceCombo->SetSelectedNum(-1);
    m_Counts[ListFace] = 0;
    m_nFace = -1;
    const TCHAR* model = KtPawnViewerWnd::CharacterTypeName(pawn->CharacterType);
    for (INT i = 0; i < CandidateCount; ++i) {
        // Face 2 gives _m000_t02_f after the model; the zero before the number is fixed text, so
        // face 12 gives _t012_f.
        const FString face = FString::Printf(u"%s_m000_t0%d_f", model, i);
        const FString path = FString::Printf(u"%s.face.%s", model, *face);
        if (FindOrLoad(UMaterial::StaticClass(), UMaterial::StaticClass(), path)) AddEntry(ListFace, m_pFaceCombo, face, i);
    }
}

INT KtPawnViewer_HairChangeWnd::OnPaint(KtGDevice* device) {
    if (!device) return 0;
    const INT x = appTrunc(m_rect.position.x), y = appTrunc(m_rect.position.y);
    // Moves the origin to the page's corner, so the coordinates below are counted from there and
    // can match those of the child rows in OnCreate.
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    // The hair counts include the No Mesh row, so three meshes found show as 4.
    const INT ah = m_pAHCombo ? m_pAHCombo->GetNumOfItems() : 0;
    const INT bh = m_pBHCombo ? m_pBHCombo->GetNumOfItems() : 0;
    const INT faces = m_pFaceCombo ? m_pFaceCombo->GetNumOfItems() : 0;
    KtViewerDrawCentered(device, 15, 25, 40, 16, GTextColor, u"HELM:");
    KtViewerDrawCentered(device, 95, 25, 55, 16, GTextColor, u"COLOR:");
    KtViewerDrawCentered(device, 15, 45, 40, 16, GTextColor, *FString::Printf(u"AH(%d):", ah));
    KtViewerDrawCentered(device, 15, 85, 40, 16, GTextColor, *FString::Printf(u"BH(%d):", bh));
    // The name is drawn in the gap between the two combos at 45 and 85, and left out when the side
    // has no material.
    if (m_AHMaterial[0]) KtViewerDrawCentered(device, 15, 65, 220, 16, GMaterialColor, m_AHMaterial);
    if (m_BHMaterial[0]) KtViewerDrawCentered(device, 15, 105, 220, 16, GMaterialColor, m_BHMaterial);
    KtViewerDrawCentered(device, 10, 125, 40, 16, GTextColor, *FString::Printf(u"FACE(%d):", faces));
    device->DrawTextW(20, KtViewerRowTextY(150), GTextColor, u"Hair Accessary");
    const TCHAR* left[3] = {u"X", u"Y", u"Z"};
    const TCHAR* right[3] = {u"Pitch", u"Yaw", u"Roll"};
    // The rows at 170, 190 and 210 stand beside the accessory edits, so a change to the table in
    // OnCreate needs the same change here.
    for (INT i = 0; i < 3; ++i) {
        device->DrawTextW(20, KtViewerRowTextY(170 + 20 * i), GTextColor, left[i]);
        device->DrawTextW(120, KtViewerRowTextY(170 + 20 * i), GTextColor, right[i]);
    }
    device->EndPaint();
    // Puts the origin back, so that the page's offset does not stay on the device after the page
    // is painted.
    device->SetOrigin(0, 0);
    return 1;
}
