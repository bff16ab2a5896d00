/*
 * Shows the minimap window: the map image, its grid and icons, and marks for the player, targets,
 * quest and party. KtMinimapMap decides the map and the view; after each navigation call this
 * class marks the paint as changed, raises a UI event and rearranges the town-map buttons. OnPaint
 * draws the picture and AddPaintKey lists what that picture depends on, so the two must change
 * together. OnMouseMove drags the view and sets hover flags, which OnPostPaint turns into boxes.
 * Hover tests use the player position stored by the last DrawMyLocation. Town-map number n links
 * the model's list, the buttons, the textures and the control ids.
 */
#include "KtMinimapWnd.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtButton.h"
#include "KtDataManager.h"
#include "KtGDevice.h"
#include "KtParam.h"
#include "KtPartyMemberInfo.h"
#include "KtSize.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "KtWndPaintCache.h"
#include "NetworkInterface.h"
#include "UEngine.h"
#include "ULevel.h"
#include "User.h"
#include "UMaterial.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtMinimapWnd)

namespace {

// The value of the key formatted from the country name, in the country's section of the
// localization file; the default when the key is missing.
FString LocalizedPackage(const TCHAR* keyFormat, const TCHAR* fallback) {
    FString value;
    const FString key = FString::Printf(keyFormat, *GCountryName);
    // An empty value counts as missing, since the texture names built from it would lack their
    // package.
    if (GConfig && GConfig->GetString(*GCountryName, *key, value, u"localization.ini") && !value.IsEmpty()) return value;
    return FString(fallback);
}
constexpr DWORD BoxTextColour = 0xFFDCDCDC;

KConsoleServices* Console() { return KConsoleServices::Get(); }

// Per axis of a world-map tile: t the tile's start, p the view, s the window's extent; the region
// of the tile (u, size) drawn at d.
void TileCut(INT t, INT p, FLOAT s, INT& u, INT& d, INT& size) {
    // Only the tile holding the view's start and the one after it get a region. With p 900 and s
    // 400, tile 0 gives u 900, size 124 at d 0, and tile 1024 gives u 0, size 276 at d 124. When
    // the window ends before the next tile, size is zero or negative and DrawWorldMap skips it.
    const INT T = KtMinimapMap::TileSize;
    u = 0;
    d = 0;
    size = 0;
    if (t <= p && p < t + T) {
        u = p - t;
        size = Min(appTrunc(s), T - u);
    } else if (t - T <= p && p < t) {
        size = appTrunc((FLOAT)p + s - (FLOAT)t);
        d = appTrunc(s - (FLOAT)size);
    }
}

// Constructing the static GMinimapKey does the registration, so no other code has to call it. The
// cast relies on the key being registered under this window's own class.
struct FMinimapKey {
    FMinimapKey() {
        KtWndPaintCache::RegisterClassKey(&KtMinimapWnd::StaticClass, [](KtWnd* window, KtWndPaintKey& key) {
            return static_cast<KtMinimapWnd*>(window)->AddPaintKey(key);
        });
    }
} GMinimapKey;

}  // namespace

KtMinimapWnd::KtMinimapWnd() = default;

// The flags keep the argument order, and the code reads them by index: 1 allows town maps, 2 draws
// the grid, 3 draws the player's mark.
KtMinimapWnd::KtMinimapWnd(BYTE showTime, BYTE showTown, BYTE showGrid, BYTE showMyLocMark, BYTE showMyLocText,
                           BYTE showSSQText)
    : m_Flags{showTime, showTown, showGrid, showMyLocMark, showMyLocText, showSSQText} {}

INT KtMinimapWnd::OnCreate() {
    guard(KtMinimapWnd::OnCreate);
    KtWnd::OnCreate();
    m_pMyLocTexture = KtObject::LoadTexture(u"QxUI.MinimapWnd.MinimapPos", 1);
    m_pTargetTexture = KtObject::LoadTexture(u"QxUI.MinimapWnd.TargetPos", 1);
    m_pQuestTexture = KtObject::LoadTexture(u"QxUI_Tz3.Minimap.MapIcon_Mark", 1);
    m_bIconTooltip = 0;
    m_pIconTooltip = new KtTooltip;
    // The party members' marks: hidden until a paint places them.
    for (KtButton*& button : m_PartyButtons) {
        button = KtButton::Make(u"QxUI_Tz3.Minimap.minimap_party", u"QxUI_Tz3.Minimap.minimap_party", 2);
        if (!button) continue;
        button->SetPosition(0, 0, PartyButtonSize, PartyButtonSize, 0, 0, 3);
        if (AttachChild(button, 0x22)) button->HideWindow();
    }
    // The model cannot see the window, so the town flag and the size are handed over here.
    // CentreView needs the size to find the middle and the limits.
    m_Map.SetShowTown(m_Flags[1] != 0);
    m_Map.SetWindowSize(m_rect.width, m_rect.height);
    InitializeMapDisplay();
    NotePaintChange();
    return 1;
    unguard;
}

// The button pointers are only dropped, as the buttons were attached as children. The tooltip was
// made with new and attached to nothing, so it is deleted here, and its pointer is cleared because
// OnMouseMove and OnPostPaint test it.
INT KtMinimapWnd::OnDestroy() {
    guard(KtMinimapWnd::OnDestroy);
    m_TownMapButtons.Empty();
    for (KtButton*& button : m_PartyButtons) button = nullptr;
    delete m_pIconTooltip;
    m_pIconTooltip = nullptr;
    m_bIconTooltip = 0;
    m_TownMapTextures.Empty();
    m_Targets.Empty();
    m_GridIcons.Empty();
    NotePaintChange();
    KtWnd::OnDestroy();
    return 1;
    unguard;
}

void KtMinimapWnd::SetWindowSize(FLOAT width, FLOAT height) {
    KtWnd::SetWindowSize(width, height);
    // Takes the size from m_rect after the base call, so the model follows what the window really
    // stored rather than the arguments.
    m_Map.SetWindowSize(m_rect.width, m_rect.height);
}

void KtMinimapWnd::InitializeMapDisplay() {
    guard(KtMinimapWnd::InitializeMapDisplay);
    m_Map.BuildTownMaps();
    const FString townPackage = TownMapPackage();
    for (INT n = 0; n < m_Map.GetTownMapCount(); ++n) {
        const FQxZoneData* zone = m_World.GetZone(m_Map.GetTownMapZone(n));
        KtButton* button = nullptr;
        // A MapButtonX of -1 marks a town map without a button on the world map.
        if (zone && zone->MapButtonX != -1) {
            button = KtButton::Make(u"QxUI_Tz3.Minimap.MapButton_ZoomIn1", u"QxUI_Tz3.Minimap.MapButton_ZoomIn2", 0);
            if (button) {
                // OnBtnClick subtracts the same base to get the town-map number back.
                button->SetControlID(TownMapButtonBase + n);
                AttachChild(button, 0x100002);
            }
        }
        // A null entry is added too: both arrays are indexed by town-map number, and skipping one
        // would shift every later button and texture.
        m_TownMapButtons.AddItem(button);
        m_TownMapTextures.AddItem(zone ? KtObject::LoadTexture(FString::Printf(u"%s.%s", *townPackage, *zone->TownMapName), 1)
                                       : nullptr);
        // Placed only after the entry is in the array, because PlaceTownMapButton looks the button
        // up by its number.
        if (button) PlaceTownMapButton(n, 0);
    }
    const FString worldPackage = WorldMapPackage();
    // Texture names end in 1 to 6, row by row with two tiles in a row, matching the index column +
    // 2 * row in DrawWorldMap.
    for (INT k = 0; k < 6; ++k) m_Tiles[k] = KtObject::LoadTexture(FString::Printf(u"%s%d", *worldPackage, k + 1), 1);
    unguard;
}

FString KtMinimapWnd::WorldMapPackage() { return LocalizedPackage(u"%s_minimap", u"QxFont.Minimap.tz4_worldmap"); }

FString KtMinimapWnd::TownMapPackage() { return LocalizedPackage(u"%s_TownMap", u"QxFont.TownMap"); }

// Puts the button at its map pixel less the view: a button at (1000, 500) under the view (700,
// 300) goes to (300, 200). With rangeTest, a button whose corner falls outside the window is
// parked at 9999 instead of being hidden, so its shown state still means that the world map is
// open.
void KtMinimapWnd::PlaceTownMapButton(INT n, UBOOL rangeTest) {
    KtButton* button = GetTownMapButton(n);
    const FQxZoneData* zone = m_World.GetZone(m_Map.GetTownMapZone(n));
    if (!button || !zone) return;
    INT x = KtMinimapMap::Saturate((SQWORD)zone->MapButtonX - m_Map.GetViewX());
    INT y = KtMinimapMap::Saturate((SQWORD)zone->MapButtonY - m_Map.GetViewY());
    if (rangeTest && !(x >= 0 && (FLOAT)x <= m_rect.width && y >= 0 && (FLOAT)y <= m_rect.height)) x = y = 9999;
    button->MoveWindowClient(x, y);
    button->SetWindowSize((FLOAT)TownMapButtonSize, (FLOAT)TownMapButtonSize);
}

// No button is touched here; the event tells the UI which kind of map is shown, and so it must
// follow the model's change of map.
void KtMinimapWnd::AdjustReduceBtn() {
    XMLUIManager::RaiseUIEvent(m_Map.GetCurrentMap() != 0 ? EVENT_TownMap : EVENT_WorldMap);
}

// The town-map buttons belong to the world map, so any other map hides them all. On the world map
// each is shown again and placed with the range test. IsShowWindow is asked first to avoid
// needless show and hide calls.
void KtMinimapWnd::RearrangeOpenTownMapButton(INT map) {
    for (INT n = 0; n < m_TownMapButtons.Num(); ++n) {
        KtButton* button = m_TownMapButtons(n);
        if (!button) continue;
        if (map != 0) {
            if (button->IsShowWindow(0)) button->HideWindow();
            continue;
        }
        if (!button->IsShowWindow(0)) button->ShowWindow();
        PlaceTownMapButton(n, 1);
    }
}

// Keeps the buttons on their map points while the view is dragged. There is no range test, so a
// button that leaves the window keeps its true offset and not 9999.
void KtMinimapWnd::RefreshButtonLoc() {
    if (m_Map.GetCurrentMap() != 0) return;
    for (INT n = 0; n < m_TownMapButtons.Num(); ++n) {
        if (!m_TownMapButtons(n)) continue;
        m_TownMapButtons(n)->ShowWindow();
        PlaceTownMapButton(n, 0);
    }
}

void KtMinimapWnd::InitPosition() {
    guard(KtMinimapWnd::InitPosition);
    // The model may have changed the map or the view before it stopped.
    NotePaintChange();
    if (!m_Map.InitPosition()) return;
    AdjustReduceBtn();
    RearrangeOpenTownMapButton(m_Map.GetCurrentMap());
    unguard;
}

void KtMinimapWnd::AdjustMapView(INT x, INT y, INT z, UBOOL keepMap, UBOOL snap) {
    guard(KtMinimapWnd::AdjustMapView);
    NotePaintChange();
    // On 0 no event is raised and no button moves. That covers the position (0, 0, 0) and a map
    // without a usable size.
    if (!m_Map.AdjustMapView(x, y, z, keepMap, snap)) return;
    AdjustReduceBtn();
    RearrangeOpenTownMapButton(m_Map.GetCurrentMap());
    unguard;
}

INT KtMinimapWnd::ReduceBtnClick() {
    guard(KtMinimapWnd::ReduceBtnClick);
    // Back on the world map the view is adjusted to the player, which marks the window.
    if (m_Map.ReduceToWorldMap()) {
        INT x = 0, y = 0, z = 0;
        m_World.GetPlayerPosition(x, y, z);
        // keepMap must be 1 here: with 0, a player standing in a town zone would be sent straight
        // back to that town map. The centring replaces the view that ReduceToWorldMap restored,
        // which remains only if the position is (0, 0, 0).
        AdjustMapView(x, y, z, 1, 0);
        // Repeated here because AdjustMapView may stop early, and the buttons hidden by the town
        // map must come back all the same.
        RearrangeOpenTownMapButton(0);
    }
    SetFocus();
    return 1;
    unguard;
}

// Answers 0 for ids that are not town-map buttons, so that DispatchWndMsg reports the message as
// not handled. A number without a town map counts as handled but changes nothing.
INT KtMinimapWnd::OnBtnClick(INT controlID) {
    guard(KtMinimapWnd::OnBtnClick);
    const INT n = controlID - TownMapButtonBase;
    if (n < 0 || n >= TownMapButtonsHandled) return 0;
    const KtMinimapMap::OpenResult result = m_Map.OpenTownMap(n);
    if (result == KtMinimapMap::OPEN_Unchanged) return 1;
    // From here on the model already shows the new map, even when it has no size, so the paint is
    // marked and the buttons are hidden before the result is tested again.
    NotePaintChange();
    for (KtButton* button : m_TownMapButtons)
        if (button) button->HideWindow();
    XMLUIManager::RaiseUIEvent(EVENT_TownMap);
    if (result == KtMinimapMap::OPEN_NoSize) return 0;
    SetFocus();
    return 1;
    unguard;
}

INT KtMinimapWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class goes first; only a notification it leaves unhandled can open a town map.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == KWM_NOTIFY && (INT)wParam >= TownMapButtonBase &&
        (INT)wParam <= TownMapButtonBase + TownMapButtonsHandled)
        return OnBtnClick((INT)wParam) > 0;
    return 0;
}

void KtMinimapWnd::ShowWindow() {
    KtWnd::ShowWindow();
    XMLUIManager::RaiseUIEvent(EVENT_WorldMap);
}

void KtMinimapWnd::Clear() {
    m_Targets.Empty();
    NotePaintChange();
}

void KtMinimapWnd::AddTargetLoc(INT x, INT y, INT z) {
    // One zero coordinate is enough to drop the target, unlike AdjustMapView, which refuses only
    // when all three are 0.
    if (x == 0 || y == 0 || z == 0) return;
    m_Targets.AddItem(RadarTargetLoc{x, y, z});
    NotePaintChange();
}

void KtMinimapWnd::DeleteTargetLoc(INT x, INT y, INT z) {
    // The paint is marked only when a target was really removed, so a failed delete costs no
    // repaint.
    if (m_Targets.RemoveItem(RadarTargetLoc{x, y, z}) > 0) NotePaintChange();
}

void KtMinimapWnd::DeleteAllCursedWeaponIcon() {
    m_GridIcons.Empty();
    NotePaintChange();
}

void KtMinimapWnd::SetQuestOn(INT on) {
    m_bQuestOn = on;
    NotePaintChange();
    if (!on)
        if (KConsoleServices* console = Console()) console->SetTargetPos(0.f, 0.f, 0.f);
}

// Nothing is drawn here: the icon is stored, and DrawCursedWeaponIcon paints it later. World (0,
// 0) maps to (656, 1312), which is cell (10, 21); with both offsets 5 the icon stands at (615,
// 1286) and is 51 pixels wide and high.
void KtMinimapWnd::DrawGridIcon(const FString& texture, const FString& overlapTexture, FLOAT x, FLOAT y, FLOAT,
                                INT clear, INT offsetX, INT offsetY, const FString& text) {
    guard(KtMinimapWnd::DrawGridIcon);
    if (clear) m_GridIcons.Empty();
    NotePaintChange();
    INT mx = 0, my = 0;
    // Map 0 is passed because the icons are kept in world-map pixels, whichever map is shown.
    m_Map.GetTargetMinimapPosition(appTrunc(x), appTrunc(y), mx, my, 0);
    MinimapGridIcon icon;
    icon.CellX = appTrunc((FLOAT)mx / 61.0f);
    icon.CellY = appTrunc((FLOAT)my / 61.0f);
    icon.X = KtMinimapMap::Saturate((SQWORD)icon.CellX * KtMinimapMap::GridCell + offsetX);
    icon.Y = KtMinimapMap::Saturate((SQWORD)icon.CellY * KtMinimapMap::GridCell + offsetY);
    icon.Width = KtMinimapMap::Saturate(KtMinimapMap::GridCell - 2 * (SQWORD)offsetX);
    icon.Height = KtMinimapMap::Saturate(KtMinimapMap::GridCell - 2 * (SQWORD)offsetY);
    UBOOL occupied = 0;
    // The new icon replaces the one in its cell and takes the overlap texture, so a cell holds one
    // icon at most. The loop runs backwards so that Remove does not shift entries still to be
    // visited.
    for (INT i = m_GridIcons.Num() - 1; i >= 0; --i)
        if (m_GridIcons(i).CellX == icon.CellX && m_GridIcons(i).CellY == icon.CellY) {
            m_GridIcons.Remove(i);
            occupied = 1;
        }
    KWndUtil::GetNewLineString(text, icon.Text);
    icon.Texture = KtObject::LoadTexture(occupied ? overlapTexture : texture, 1);
    // An icon without a texture is not kept, so the painting code can use icon.Texture without a
    // test.
    if (icon.Texture) m_GridIcons.AddItem(icon);
    unguard;
}

// Converts for the current map, then takes off the view: the world origin at (656, 1312) under the
// view (500, 1200) is at (156, 112) in the window. The result may lie outside the window, so
// callers test it.
void KtMinimapWnd::ToWindow(INT x, INT y, INT& wx, INT& wy) const {
    m_Map.GetTargetMinimapPosition(x, y, wx, wy, m_Map.GetCurrentMap());
    wx = KtMinimapMap::Saturate((SQWORD)wx - m_Map.GetViewX());
    wy = KtMinimapMap::Saturate((SQWORD)wy - m_Map.GetViewY());
}

UBOOL KtMinimapWnd::InMarkRange(INT x, INT y) const {
    return MarkMargin <= x && x <= appTrunc(m_rect.width) - MarkMargin && MarkMargin <= y &&
           y < appTrunc(m_rect.height) - MarkMargin;
}

// A position that truncates to (0, 0, 0) means no target; x and y are then left as they were, so
// callers must look at the result first.
UBOOL KtMinimapWnd::GetQuestTarget(INT& x, INT& y) const {
    FLOAT position[3] = {0.f, 0.f, 0.f};
    if (KConsoleServices* console = Console()) console->GetTargetPos(position);
    const INT qx = appTrunc(position[0]), qy = appTrunc(position[1]), qz = appTrunc(position[2]);
    if (qx == 0 && qy == 0 && qz == 0) return 0;
    ToWindow(qx, qy, x, y);
    return 1;
}

INT KtMinimapWnd::OnPaint(KtGDevice* device) {
    guard(KtMinimapWnd::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    // A town map whose texture is missing falls through to the world-map picture. The icons and
    // the grid are in world-map pixels and are drawn only there.
    if (UTexture* town = GetShownTownMap()) {
        DrawTownMap(device, town);
    } else {
        DrawWorldMap(device);
        DrawCursedWeaponIcon(device);
        if (m_Flags[2]) DrawGrid(device);
    }
    // Moves child buttons rather than drawing, so a paint also refreshes the places and tooltips
    // of the party marks.
    PlacePartyButtons();
    if (m_Flags[3]) DrawMyLocation(device);
    DrawMinimapTarget(device);
    if (m_bQuestOn) DrawQuestTarget(device);
    NotifyGameTime();
    device->EndPaint();
    // The origin goes back to (0, 0) so that this window's offset does not carry over to later
    // drawing.
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

UTexture* KtMinimapWnd::GetShownTownMap() const {
    const INT map = m_Map.GetCurrentMap();
    if (map == 0) return nullptr;
    UTexture* town = nullptr;
    // The second test matters after OnDestroy, which empties the textures while the model keeps
    // its list of town maps.
    for (INT n = 0; n < m_Map.GetTownMapCount(); ++n)
        if (m_Map.GetTownMapZone(n) == map && n < m_TownMapTextures.Num()) town = m_TownMapTextures(n);
    return town;
}

// Collects each value the picture depends on; anything new that OnPaint reads has to be added
// here, or an old picture could be kept. The window's own state comes first and is left out when
// only outside values are asked for.
UBOOL KtMinimapWnd::AddPaintKey(KtWndPaintKey& key) {
    if (!key.IsOutsideOnly()) {
        UTexture* town = GetShownTownMap();
        // The map number fills the upper 32 bits; below it the grid flag starts at bit 2, the mark
        // flag at bit 1, and the quest state is bit 0.
        key.Add((QWORD)(DWORD)m_Map.GetCurrentMap() << 32 | (DWORD)m_Flags[2] << 2 | (DWORD)m_Flags[3] << 1 |
                (DWORD)(m_bQuestOn != 0));
        // The cast to DWORD comes before the widening. Without it a negative view Y would be
        // sign-extended and would overwrite the X in the upper half.
        key.Add((QWORD)(DWORD)m_Map.GetViewX() << 32 | (DWORD)m_Map.GetViewY());
        key.AddPointer(town);
        if (!town) {
            for (UTexture* tile : m_Tiles) key.AddPointer(tile);
            // The count goes in before the entries so that lists of different lengths cannot be
            // mistaken for each other.
            key.Add((QWORD)m_GridIcons.Num());
            for (const MinimapGridIcon& icon : m_GridIcons) {
                key.AddPointer(icon.Texture);
                key.Add((QWORD)(DWORD)icon.X << 32 | (DWORD)icon.Y);
                key.Add((QWORD)(DWORD)icon.Width << 32 | (DWORD)icon.Height);
            }
        }
        key.AddPointer(m_pMyLocTexture);
        key.AddPointer(m_pTargetTexture);
        key.AddPointer(m_pQuestTexture);
        key.Add((QWORD)m_Targets.Num());
        for (const RadarTargetLoc& target : m_Targets) key.Add((QWORD)(DWORD)target.x << 32 | (DWORD)target.y);
    }
    // What the paint reads of the game, taken again every frame: no mark reports the player's
    // moves, the quest target, the party's places, the zone records the conversions use or the
    // time of day. The values are the game's own (world positions, records), so that a change of
    // the map or the view is told by the marks alone.
    key.ReadsOutside();
    INT hour = 0, minute = 0;
    // A new minute is told to the scripts by the paint.
    if (GetGameTime(hour, minute) && minute != m_nLastMinute) return 0;
    INT x = 0, y = 0, z = 0;
    m_World.GetPlayerPosition(x, y, z);
    key.Add((QWORD)(DWORD)x << 32 | (DWORD)y);
    // The height counts because some fixed places on the world map accept the player only within a
    // z range.
    key.Add((QWORD)(DWORD)z);
    FLOAT quest[3] = {0.f, 0.f, 0.f};
    if (KConsoleServices* console = Console()) console->GetTargetPos(quest);
    key.Add((QWORD)(DWORD)appTrunc(quest[0]) << 32 | (DWORD)appTrunc(quest[1]));
    // The height does not move the mark, but it tells a target at x 0, y 0 from no target at all.
    key.Add((QWORD)(DWORD)appTrunc(quest[2]));
    // The conversions on a town map read its zone record: those of all the town maps (so that
    // the list does not change with the map shown), and the current map's when it is none of them.
    const INT map = m_Map.GetCurrentMap();
    UBOOL listed = map == 0;
    const auto addZone = [&](INT zoneID) {
        const FQxZoneData* zone = m_World.GetZone(zoneID);
        // A missing record is keyed as a null pointer, so its later appearance changes the key.
        key.AddPointer(zone);
        if (!zone) return;
        key.Add((QWORD)(DWORD)zone->TownMapOriginX << 32 | (DWORD)zone->TownMapOriginY);
        key.AddFloat(zone->TownMapScale);
    };
    for (INT n = 0; n < m_Map.GetTownMapCount(); ++n) {
        addZone(m_Map.GetTownMapZone(n));
        listed = listed || m_Map.GetTownMapZone(n) == map;
    }
    if (!listed) addZone(map);
    // The party's places and who they are (a button takes the member's name as its tooltip).
    KConsoleServices* console = Console();
    NetworkInterface* network = console ? console->GetNetwork() : nullptr;
    const FPartyMemberMarks* marks = network ? network->GetPartyMemberMarks() : nullptr;
    KtDataManager* data = console ? console->GetDataManager() : nullptr;
    // Uses the same conditions as PlacePartyButtons: without marks or a data manager no button is
    // placed, and the key holds 0.
    key.Add(marks && data ? (QWORD)marks->Num() : 0);
    for (INT i = 0; marks && data && i < marks->Num(); ++i) {
        const FPartyMemberMark& mark = (*marks)(i);
        KtPartyMemberInfo* member = data->GetPartyMemberInfoWithCreatureID(mark.CreatureID);
        key.Add((QWORD)(DWORD)mark.X << 32 | (DWORD)mark.Y);
        key.AddPointer(member);
        if (member) key.AddText(member->GetName());
    }
    return 1;
}

// Copies a window-sized part of the texture starting at the view, one map pixel to one screen
// pixel.
void KtMinimapWnd::DrawTownMap(KtGDevice* device, UTexture* texture) {
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->DrawTexture(0, 0, w, h, m_Map.GetViewX(), m_Map.GetViewY(), w, h, texture, 255, 1);
}

// Each axis is cut separately, and a tile is drawn only if both cuts leave something. The view
// (900, 1200) in a 400 by 300 window draws tiles 2 and 3 and nothing from the other rows.
void KtMinimapWnd::DrawWorldMap(KtGDevice* device) {
    for (INT column = 0; column < 2; ++column)
        for (INT row = 0; row < 3; ++row) {
            INT u = 0, dx = 0, w = 0, v = 0, dy = 0, h = 0;
            TileCut(column * KtMinimapMap::TileSize, m_Map.GetViewX(), m_rect.width, u, dx, w);
            TileCut(row * KtMinimapMap::TileSize, m_Map.GetViewY(), m_rect.height, v, dy, h);
            UTexture* tile = m_Tiles[column + 2 * row];
            if (w > 0 && h > 0 && tile) device->DrawTexture(dx, dy, w, h, u, v, w, h, tile, 255, 1);
        }
}

void KtMinimapWnd::DrawCursedWeaponIcon(KtGDevice* device) {
    for (const MinimapGridIcon& icon : m_GridIcons) {
        const INT x = KtMinimapMap::Saturate((SQWORD)icon.X - m_Map.GetViewX());
        const INT y = KtMinimapMap::Saturate((SQWORD)icon.Y - m_Map.GetViewY());
        // The margin of one cell keeps icons that are only partly inside the window; the clip set
        // in OnPaint cuts off the rest.
        if (x >= -61 && (FLOAT)x < m_rect.width + 61.f && y >= -61 && (FLOAT)y < m_rect.height + 61.f)
            device->DrawTexture(x, y, icon.Width, icon.Height, 0, 0, icon.Width, icon.Height, icon.Texture, 255, 1);
    }
}

// The first line is the next cell border after the view. A view X of 100 puts it at 22, which is
// map pixel 122, and labels it 100 / 61 + 20 = 21. Rows work the same way but print one more, so a
// view Y of 100 gives 22.
void KtMinimapWnd::DrawGrid(KtGDevice* device) {
    const INT cell = KtMinimapMap::GridCell;
    INT gx = cell - m_Map.GetViewX() % cell, column = m_Map.GetViewX() / cell + 20;
    INT gy = cell - m_Map.GetViewY() % cell, row = m_Map.GetViewY() / cell + 20;
    for (INT i = 0; i <= appTrunc(m_rect.width / (FLOAT)cell); ++i, gx += cell, ++column) {
        const FString number = FString::Printf(u"%d", column);
        KtSize size;
        KtGDevice::GetTextSize(size, *number);
        // Near the left edge the number is left out, as the row numbers stand there; the line
        // itself is still drawn, starting below the number's height.
        if (gx > 15) device->DrawTextW(gx - size.width / 2, 2, COLOR_GridText, *number);
        device->DrawLine(gx, size.height, gx, appTrunc(m_rect.height), COLOR_GridLine, 1);
    }
    for (INT i = 0; i <= appTrunc(m_rect.height / (FLOAT)cell); ++i, gy += cell, ++row) {
        const FString number = FString::Printf(u"%d", row + 1);
        KtSize size;
        KtGDevice::GetTextSize(size, *number);
        if (gy > 20) device->DrawTextW(0, gy - size.height / 2, COLOR_GridText, *number);
        device->DrawLine(size.width, gy, appTrunc(m_rect.width), gy, COLOR_GridLine, 1);
    }
}

void KtMinimapWnd::DrawMyLocation(KtGDevice* device) {
    INT x = 0, y = 0;
    m_Map.GetPlayerMinimapPosition(x, y, m_Map.GetCurrentMap());
    // Stored even when the mark falls outside the window, because OnMouseMove and DrawPlayerBox
    // read this position later.
    m_nMyLocX = KtMinimapMap::Saturate((SQWORD)x - m_Map.GetViewX());
    m_nMyLocY = KtMinimapMap::Saturate((SQWORD)y - m_Map.GetViewY());
    if (m_pMyLocTexture && InMarkRange(m_nMyLocX, m_nMyLocY)) device->DrawMinimapLoc(m_nMyLocX, m_nMyLocY, m_pMyLocTexture, 255);
}

void KtMinimapWnd::DrawMinimapTarget(KtGDevice* device) {
    if (!m_pTargetTexture) return;
    for (const RadarTargetLoc& target : m_Targets) {
        INT x = 0, y = 0;
        ToWindow(target.x, target.y, x, y);
        // The 32 by 32 image is shifted so that the middle of its bottom edge stands on the
        // target.
        if (InMarkRange(x, y)) device->DrawTexture(x - 16, y - 31, 32, 32, 0, 0, 32, 32, m_pTargetTexture, 255, 1);
    }
}

// The image starts at the target's x and 20 pixels above its y, and the hover test in OnMouseMove
// is built on the same corner.
void KtMinimapWnd::DrawQuestTarget(KtGDevice* device) {
    INT x = 0, y = 0;
    if (m_pQuestTexture && GetQuestTarget(x, y))
        device->DrawTexture(x, KtMinimapMap::Saturate((SQWORD)y - 20), 32, 32, 0, 0, 32, 32, m_pQuestTexture, 255, 1);
}

INT KtMinimapWnd::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtMinimapWnd::OnLButtonDown);
    KtWnd::OnLButtonDown(wParam, lParam);
    // Taking off the window's position turns the mouse point into window coordinates, the form in
    // which the marks and m_nLastX are kept.
    const INT x = GET_X_LPARAM(lParam) - m_rect.position.x, y = GET_Y_LPARAM(lParam) - m_rect.position.y;
    if (0 < x && (FLOAT)x <= m_rect.width && 0 < y && (FLOAT)y <= m_rect.height) {
        m_nLastX = x;
        m_nLastY = y;
        KtObject::SetQxCursor(3, nullptr, nullptr);
        KtObject::LockQxCursor();
    }
    return 1;
    unguard;
}

INT KtMinimapWnd::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtMinimapWnd::OnLButtonUp);
    KtWnd::OnLButtonUp(wParam, lParam);
    // Runs wherever the button is released, since a drag begun inside the window may end outside
    // it.
    KtObject::UnlockQxCursor();
    return 1;
    unguard;
}

INT KtMinimapWnd::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtMinimapWnd::OnMouseMove);
    const INT x = GET_X_LPARAM(lParam) - m_rect.position.x, y = GET_Y_LPARAM(lParam) - m_rect.position.y;
    const INT width = appTrunc(m_rect.width), height = appTrunc(m_rect.height);
    if ((wParam & 1) && 0 < x && (FLOAT)x <= m_rect.width && 0 < y && (FLOAT)y <= m_rect.height) {
        const INT map = m_Map.GetCurrentMap();
        const INT viewX = m_Map.GetViewX(), viewY = m_Map.GetViewY();
        // Only the edge in the direction of movement is enforced. With a 400 pixel window on the
        // 1804 pixel world map the limit is 1404, so a view of 1400 moved by 10 stops at 1404, and
        // a view of 4 moved by -10 stops at 0.
        auto drag = [](INT view, INT d, INT limit) {
            const INT moved = KtMinimapMap::Saturate((SQWORD)view + d);
            return d < 1 ? Max(moved, 0) : Min(moved, limit);
        };
        // Last point minus new point makes the map follow the hand: moving from 200 to 190 raises
        // the view by 10.
        const INT dx = m_nLastX - x, dy = m_nLastY - y;
        m_Map.SetView(drag(m_Map.GetViewX(), dx, appTrunc((FLOAT)m_Map.GetMapWidth(map) - m_rect.width)),
                      drag(m_Map.GetViewY(), dy, appTrunc((FLOAT)m_Map.GetMapHeight(map) - m_rect.height)));
        if (m_Map.GetViewX() != viewX || m_Map.GetViewY() != viewY) NotePaintChange();
        RefreshButtonLoc();
    }
    // Compares the mouse with the position from the last paint, allowing 10 pixels each way. The
    // 64-bit differences cannot overflow when the mark is far away.
    m_bMyLocHover = 11 < m_nMyLocX && m_nMyLocX <= width - 12 && 11 < m_nMyLocY && m_nMyLocY < height - 12 &&
                    Abs((SQWORD)x - m_nMyLocX) <= 10 && Abs((SQWORD)y - m_nMyLocY) <= 10;
    if (m_Map.GetCurrentMap() == 0) {
        m_bIconTooltip = 0;
        for (const MinimapGridIcon& icon : m_GridIcons) {
            const SQWORD ix = (SQWORD)icon.X - m_Map.GetViewX(), iy = (SQWORD)icon.Y - m_Map.GetViewY();
            // The hit area is a full 61 pixel cell from the icon's corner, whatever size the
            // offsets left to the image. The first icon hit wins.
            if (ix <= x && x < ix + 61 && iy <= y && y < iy + 61) {
                m_nTooltipX = KtMinimapMap::Saturate(ix);
                m_nTooltipY = KtMinimapMap::Saturate(iy);
                m_fTooltipWidth = m_fTooltipHeight = (FLOAT)KtMinimapMap::GridCell;
                if (m_pIconTooltip) {
                    TooltipInfo& info = m_pIconTooltip->GetTooltipInfo();
                    // The same info object serves each icon, so the previous text is removed
                    // before the new one is built.
                    info.Clear();
                    KConsoleServices* console = Console();
                    if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr)
                        manager->MakeTooltipInfo(icon.Text, &info, 0);
                    // The box is as wide as the icon's text.
                    KtSize size;
                    KtGDevice::GetTextSize(size, *icon.Text);
                    info.SetWidth((FLOAT)size.width);
                }
                m_bIconTooltip = 1;
                break;
            }
        }
    }
    INT qx = 0, qy = 0;
    // For a target at (100, 80) the mouse must be within x 100 to 120 and y 60 to 80, ends
    // included.
    if (m_bQuestOn)
        m_bQuestHover = GetQuestTarget(qx, qy) && 5 <= qx && qx <= width - 5 && 5 <= qy && qy < height - 5 &&
                        qx <= x && x <= (SQWORD)qx + 20 && (SQWORD)qy - 20 <= y && y <= qy;
    // Updated on every move, dragging or not, so that the next step measures only the latest
    // movement.
    m_nLastX = x;
    m_nLastY = y;
    return 1;
    unguard;
}

// Buttons are handed out in the order of the members that can be shown, so a button is not tied to
// one member and takes its position and tooltip afresh each time.
void KtMinimapWnd::PlacePartyButtons() {
    guard(KtMinimapWnd::PlacePartyButtons);
    INT placed = 0;
    KConsoleServices* console = Console();
    NetworkInterface* network = console ? console->GetNetwork() : nullptr;
    const FPartyMemberMarks* marks = network ? network->GetPartyMemberMarks() : nullptr;
    KtDataManager* data = console ? console->GetDataManager() : nullptr;
    for (INT i = 0; marks && data && i < marks->Num() && placed < PartyButtonCount; ++i) {
        const FPartyMemberMark& mark = (*marks)(i);
        if (mark.X == -1 && mark.Y == -1) continue;  // position unknown
        KtPartyMemberInfo* member = data->GetPartyMemberInfoWithCreatureID(mark.CreatureID);
        if (!member) continue;
        INT x = 0, y = 0;
        ToWindow(mark.X, mark.Y, x, y);
        // Tested before a button is taken, so members outside the window use none up.
        if (!InMarkRange(x, y)) continue;
        KtButton* button = m_PartyButtons[placed++];
        if (!button) continue;
        button->MoveWindowClient(x, y);
        button->ShowWindow();
        button->SetToolTip(member->GetName(), 1, 0);
    }
    // Hides the buttons left over, such as those of members who have moved out of the window since
    // the last paint.
    for (INT i = placed; i < PartyButtonCount; ++i)
        if (m_PartyButtons[i] && m_PartyButtons[i]->IsShowWindow(0)) m_PartyButtons[i]->HideWindow();
    unguard;
}

// TimeOfDay is read as hours with a fraction: 13.25 gives 13 and 15. Without a level it answers 0
// and leaves both values alone.
UBOOL KtMinimapWnd::GetGameTime(INT& hour, INT& minute) {
    UEngine* engine = KConsoleServices::ModuleEngine();
    ULevel* level = engine ? engine->Level : nullptr;
    if (!level) return 0;
    const DOUBLE t = level->TimeOfDay;
    hour = appSaturateInt(t);
    minute = appSaturateInt((t - hour) * 60.0);
    if (minute >= 60) {
        minute -= 60;
        hour += 1;
    }
    return 1;
}

// Raises the event once per change of minute. AddPaintKey compares with the same m_nLastMinute and
// returns 0 on a new minute, and the value is updated only here.
void KtMinimapWnd::NotifyGameTime() {
    guard(KtMinimapWnd::NotifyGameTime);
    INT hour = 0, minute = 0;
    if (!GetGameTime(hour, minute) || minute == m_nLastMinute) return;
    KtParam param;
    param.AddParam(u"GameHour", hour);
    param.AddParam(u"GameMinute", minute);
    XMLUIManager::RaiseUIEvent(EVENT_GameTime, param.GetString());
    m_nLastMinute = minute;
    unguard;
}

// w and h are the inner size; the corners add 8 on each side, so 100 by 20 inside makes 116 by 36
// outside. Callers therefore allow 16 for the frame and start their text 8 in from the corner.
void KtMinimapWnd::DrawBoxFrame(KtGDevice* device, INT x, INT y, INT w, INT h) {
    KtTooltip* painter = GetTooltip();
    if (!painter) return;
    const INT c = KtTooltip::CornerSize;
    // The nine pieces: corners of 8 x 8, edges stretched to the inner width or height.
    const INT xs[3] = {x, x + c, x + c + w}, ys[3] = {y, y + c, y + c + h};
    const INT ws[3] = {c, w, c}, hs[3] = {c, h, c};
    // Pieces are numbered row by row: 0 is the top left, 4 the stretched middle and 8 the bottom
    // right. A missing piece is skipped.
    for (INT row = 0; row < 3; ++row)
        for (INT column = 0; column < 3; ++column)
            if (UTexture* piece = painter->GetPiece(row * 3 + column))
                device->DrawTextureRect(xs[column], ys[row], ws[column], hs[row], piece, 0, 255);
}

void KtMinimapWnd::DrawPlayerBox(KtGDevice* device) {
    KConsoleServices* console = Console();
    const User* player = console ? console->GetPlayerInfo() : nullptr;
    if (!player) return;
    KtSize size;
    KtGDevice::GetTextSize(size, *player->Name);
    const INT width = appTrunc(m_rect.width), height = appTrunc(m_rect.height);
    INT x = m_nMyLocX, y = KtMinimapMap::Saturate((SQWORD)m_nMyLocY + 10);
    // Pulls the box back to leave 5 pixels at the edge: in a 400 pixel window with text 80 wide, x
    // 350 becomes 299, and 299 + 96 ends at 395.
    if ((SQWORD)x + size.width + 16 > width - 5) x = appTrunc(m_rect.width - 5.f - 16.f - (FLOAT)size.width);
    if ((SQWORD)y + size.height + 16 > height - 5) y = appTrunc(m_rect.height - 5.f - 16.f - (FLOAT)size.height);
    DrawBoxFrame(device, x, y, size.width, size.height);
    device->DrawTextW(x + 8, y + 8, BoxTextColour, *player->Name);
}

void KtMinimapWnd::DrawQuestBox(KtGDevice* device) {
    INT qx = 0, qy = 0;
    if (!GetQuestTarget(qx, qy)) return;
    KConsoleServices* console = Console();
    if (!console) return;
    const FString first = console->GetTargetName();
    const INT questID = console->GetQuestID();
    const TCHAR* questName = questID > 0 ? KConsoleServices::GetQuestName(questID) : nullptr;
    const FString second = questName ? FString(questName) : FString();
    KtSize one, two;
    KtGDevice::GetTextSize(one, *first);
    if (questID > 0) KtGDevice::GetTextSize(two, *second);
    // Wide enough for the longer of the two texts, with 2 pixels between the lines; the second
    // text's offset of one.height + 10 is that gap plus the 8 of the frame.
    const INT boxWidth = Max(one.width, two.width), boxHeight = one.height + 2 + two.height;
    const INT width = appTrunc(m_rect.width), height = appTrunc(m_rect.height);
    INT x = Max(KtMinimapMap::Saturate((SQWORD)qx - 5), 5);
    // A target less than 10 pixels from the top puts the box at 5; otherwise the box starts 5
    // below the target's point, so 10 gives 15.
    INT y = (SQWORD)qy - 5 < 5 ? 5 : KtMinimapMap::Saturate((SQWORD)qy + 5);
    if ((SQWORD)x + boxWidth + 16 > width - 5) x = width - boxWidth - 21;
    // The 21 is the frame's 16 and a 5 pixel margin: in a window 300 high a box of 30 that would
    // start at 280 moves up to 249.
    if ((SQWORD)y + boxHeight + 16 > height - 5) y = height - boxHeight - 21;
    DrawBoxFrame(device, x, y, boxWidth, boxHeight);
    device->DrawTextW(x + 8, y + 8, BoxTextColour, *first);
    if (questID > 0) device->DrawTextW(x + 8, y + one.height + 10, BoxTextColour, *second);
}

// Draws the boxes flagged by OnMouseMove. They are kept out of OnPaint, and the hover flags out of
// AddPaintKey, so hovering alone does not change the cached picture. Origin and clip are set again
// because OnPaint resets the origin when it ends.
INT KtMinimapWnd::OnPostPaint(KtGDevice* device) {
    guard(KtMinimapWnd::OnPostPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    if (m_bMyLocHover) DrawPlayerBox(device);
    if (m_bQuestHover) DrawQuestBox(device);
    if (m_bIconTooltip && m_pIconTooltip)
        m_pIconTooltip->DrawTooltip(device, m_pIconTooltip->GetTooltipInfo(), m_nTooltipX, m_nTooltipY, m_rect);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
