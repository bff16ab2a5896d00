// The minimap control: the world map assembled from six tiles, or a zone's town map, with the
// town-map buttons, grid icons, the grid, the player's mark, target marks, the quest mark and up
// to eight party members; dragging moves the view, hover boxes name the player and the quest
// target, grid icons have their tooltip, and the scripts hear the game time once a minute. The map model (KtMinimapMap) holds the map shown, the view and the
// conversions; this window draws them and answers the pointer and the scripts.
#pragma once

#include "KtMinimapGameWorld.h"
#include "KtMinimapMap.h"
#include "KtWnd.h"
#include "RadarTargetLoc.h"

class KtButton;
class KtTooltip;
class KtWndPaintKey;
class UTexture;

// An icon placed in a grid cell of the world map.
struct MinimapGridIcon {
    UTexture* Texture = nullptr;
    INT X = 0, Y = 0;  // map position of the icon's rectangle
    INT CellX = 0, CellY = 0;
    INT Width = 0, Height = 0;
    FString Text;
};

class KWINDOW_API KtMinimapWnd : public KtWnd {
    DECLARE_CLASS(KtMinimapWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        TownMapButtonBase = 0xB01000,
        TownMapButtonsHandled = 32,
        TownMapButtonSize = 26,
        EVENT_TownMap = 1870,
        EVENT_WorldMap = 1880,
        EVENT_GameTime = 1890,
        MarkMargin = 12,
        PartyButtonCount = 8,
        PartyButtonSize = 16,
    };
    enum : DWORD { COLOR_GridLine = 0x40000000, COLOR_GridText = 0xFFDCDCDC };

    // Made through the class alone every flag is on.
    KtMinimapWnd();
    KtMinimapWnd(BYTE showTime, BYTE showTown, BYTE showGrid, BYTE showMyLocMark, BYTE showMyLocText,
                 BYTE showSSQText);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void Clear() override;
    void SetWindowSize(FLOAT width, FLOAT height) override;
    INT OnPaint(KtGDevice* device) override;
    // The hover boxes of the player and the quest target, then the grid icon's tooltip.
    INT OnPostPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    // A town-map button: opens that town map. 0 for a number beyond the buttons handled.
    virtual INT OnBtnClick(INT controlID);

    // What the scripts call.
    void InitPosition();
    void AdjustMapView(INT x, INT y, INT z, UBOOL keepMap, UBOOL snap);
    INT ReduceBtnClick();
    void AddTargetLoc(INT x, INT y, INT z);
    void DeleteTargetLoc(INT x, INT y, INT z);
    void SetQuestOn(INT on);
    void SetSSQStatus(INT status) { m_nSSQStatus = status; }
    void DrawGridIcon(const FString& texture, const FString& overlapTexture, FLOAT x, FLOAT y, FLOAT z, INT clear,
                      INT offsetX, INT offsetY, const FString& text);
    void DeleteAllCursedWeaponIcon();
    UBOOL IsOverlapped(INT x1, INT y1, INT x2, INT y2) const { return m_Map.IsOverlapped(x1, y1, x2, y2); }

    KtMinimapMap& GetMap() { return m_Map; }
    const TArray<RadarTargetLoc>& GetTargets() const { return m_Targets; }
    const TArray<MinimapGridIcon>& GetGridIcons() const { return m_GridIcons; }
    KtButton* GetTownMapButton(INT n) const { return n >= 0 && n < m_TownMapButtons.Num() ? m_TownMapButtons(n) : nullptr; }
    INT GetSSQStatus() const { return m_nSSQStatus; }
    INT IsQuestOn() const { return m_bQuestOn; }
    INT IsMyLocationHover() const { return m_bMyLocHover; }
    INT IsQuestHover() const { return m_bQuestHover; }
    INT IsIconTooltipShown() const { return m_bIconTooltip; }
    KtTooltip* GetIconTooltip() const { return m_pIconTooltip; }
    KtButton* GetPartyButton(INT i) const { return i >= 0 && i < PartyButtonCount ? m_PartyButtons[i] : nullptr; }
    INT GetLastGameMinute() const { return m_nLastMinute; }
    // The world-map and town-map packages that the localization file names for the country.
    static FString WorldMapPackage();
    static FString TownMapPackage();
    BYTE GetFlag(INT index) const { return index >= 0 && index < 6 ? m_Flags[index] : 0; }
    // What the paint reads, for the paint cache: the map, the view, the icons and marks the window
    // holds; then what it reads of the game each frame (the player's place, the quest target, the
    // party members' places, the zone records the conversions use, the game time). 0 when the
    // paint has a new game minute to tell the scripts.
    UBOOL AddPaintKey(KtWndPaintKey& key);

private:
    void InitializeMapDisplay();
    void AdjustReduceBtn();
    void RearrangeOpenTownMapButton(INT map);
    void RefreshButtonLoc();
    void PlaceTownMapButton(INT n, UBOOL rangeTest);
    // A world position on the current map, relative to the window.
    void ToWindow(INT x, INT y, INT& wx, INT& wy) const;
    UBOOL InMarkRange(INT x, INT y) const;

    void DrawWorldMap(KtGDevice* device);
    void DrawTownMap(KtGDevice* device, UTexture* texture);
    void DrawCursedWeaponIcon(KtGDevice* device);
    void DrawGrid(KtGDevice* device);
    void DrawMyLocation(KtGDevice* device);
    void DrawMinimapTarget(KtGDevice* device);
    void DrawQuestTarget(KtGDevice* device);
    void PlacePartyButtons();
    // The engine's time of day as the hour and minute the scripts hear; 0 without a level.
    static UBOOL GetGameTime(INT& hour, INT& minute);
    void NotifyGameTime();
    // The town map's texture when the current map is a town map that has one.
    UTexture* GetShownTownMap() const;
    // A hover box's frame around an inner area of w x h at (x + 8, y + 8), from the frame pieces
    // of the window's own tooltip painter.
    void DrawBoxFrame(KtGDevice* device, INT x, INT y, INT w, INT h);
    void DrawPlayerBox(KtGDevice* device);
    void DrawQuestBox(KtGDevice* device);
    UBOOL GetQuestTarget(INT& x, INT& y) const;

    KtMinimapGameWorld m_World;
    KtMinimapMap m_Map{m_World};
    BYTE m_Flags[6] = {1, 1, 1, 1, 1, 1};
    UTexture* m_Tiles[6] = {};
    TArray<KtButton*> m_TownMapButtons;     // per town-map number; null for a zone without a button
    TArray<UTexture*> m_TownMapTextures;    // per town-map number
    TArray<RadarTargetLoc> m_Targets;
    TArray<MinimapGridIcon> m_GridIcons;
    UTexture* m_pMyLocTexture = nullptr;
    UTexture* m_pTargetTexture = nullptr;
    UTexture* m_pQuestTexture = nullptr;
    INT m_nSSQStatus = 0;
    INT m_bQuestOn = 0;
    INT m_bMyLocHover = 0;
    INT m_bQuestHover = 0;
    INT m_bIconTooltip = 0;
    INT m_nMyLocX = 0, m_nMyLocY = 0;
    INT m_nLastX = 0, m_nLastY = 0;
    INT m_nTooltipX = 0, m_nTooltipY = 0;
    FLOAT m_fTooltipWidth = 0.f, m_fTooltipHeight = 0.f;
    KtTooltip* m_pIconTooltip = nullptr;
    KtButton* m_PartyButtons[PartyButtonCount] = {};
    INT m_nLastMinute = 0;
};
