// The texture control: its five drawing types, the clip by its parent, the pledge crest, the
// alpha, and panning a draggable view with the windows anchored to it.
#include "ControlsWorld.h"

#include "KtTextureCtrl.h"
#include "NetworkInterface.h"
#include "UMaterial.h"

#include <functional>
#include <vector>

namespace {

// The fixture puts controls at one spot in the host, so an expected draw starts at 110,60 unless a
// test places its control elsewhere. Paint returns the recorded canvas calls as text, which the
// tests compare whole, so a changed coordinate, alpha or flag fails them.
class TextureCtrlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Declared before any control is built, because a name that can't be found gives the black
        // default texture instead.
        UTexture::Declare(u"Pics.Map.World", 512, 256);
    }
    // A texture control at (10, 10) in the host (screen 110, 60), of size w x h.
    KtTextureCtrl* MakeTexture(FLOAT w, FLOAT h, const FString& name = u"Pics.Map.World", INT type = 0,
                               KtRect coords = KtRect()) {
        return Place(ConstructObjectWith<KtTextureCtrl>(name, type, coords), "Pic", 10, 10, w, h);
    }
};

TEST_F(TextureCtrlTest, EachDrawingTypeDrawsItsRegion) {
    struct Case {
        const char* Label;
        INT Type;
        // U, V, then the width and height of the region in the texture. For types 0 and 4 a zero
        // extent falls back to the control's size: (5, 6, 0, 0) on a 40x20 control reads 40x20
        // texels from 5,6.
        KtRect Coords;
        FLOAT W, H;
        // The whole tile record of one paint, draws joined by "; "; an empty string means nothing
        // may be drawn.
        const char* Tiles;
    };
    // Tiling starts a column while its left edge is inside the control: at 32 wide they start at
    // 0, 32, 64 and 96, and the last is still issued at full width. At 25 wide the fourth ends
    // exactly at 100, so no fifth follows. For the draggable type U stops at 512 - 100 = 412, so
    // 500 becomes 412, and V -7 becomes 0.
    const std::vector<Case> cases = {
        {"stretch without region: a 1:1 copy at U,V", 0, KtRect(5, 6, 0.f, 0.f), 40, 20,
         "Tile 110,60 40x20 uv=5.00,6.00,40.00,20.00 tex=Pics.Map.World alpha=255 flag=1"},
        {"stretch of a region", 0, KtRect(0, 0, 64.f, 16.f), 40, 20,
         "Tile 110,60 40x20 uv=0.00,0.00,64.00,16.00 tex=Pics.Map.World alpha=255 flag=1"},
        {"normal: the region at its size", 1, KtRect(2, 3, 16.f, 8.f), 40, 20,
         "Tile 110,60 16x8 uv=2.00,3.00,16.00,8.00 tex=Pics.Map.World alpha=255 flag=1"},
        {"control: as normal", 4, KtRect(0, 0, 0.f, 0.f), 40, 20,
         "Tile 110,60 40x20 uv=0.00,0.00,40.00,20.00 tex=Pics.Map.World alpha=255 flag=1"},
        {"tile: 100 wide, 32 a column: 4 columns, the last cut by the clip", 2, KtRect(0, 0, 32.f, 20.f), 100, 20,
         "Tile 110,60 32x20 uv=0.00,0.00,32.00,20.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 142,60 32x20 uv=0.00,0.00,32.00,20.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 174,60 32x20 uv=0.00,0.00,32.00,20.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 206,60 32x20 uv=0.00,0.00,32.00,20.00 tex=Pics.Map.World alpha=255 flag=1"},
        {"tile: 25 a column fits 4 exactly, rows too", 2, KtRect(0, 0, 25.f, 10.f), 100, 20,
         "Tile 110,60 25x10 uv=0.00,0.00,25.00,10.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 135,60 25x10 uv=0.00,0.00,25.00,10.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 160,60 25x10 uv=0.00,0.00,25.00,10.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 185,60 25x10 uv=0.00,0.00,25.00,10.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 110,70 25x10 uv=0.00,0.00,25.00,10.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 135,70 25x10 uv=0.00,0.00,25.00,10.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 160,70 25x10 uv=0.00,0.00,25.00,10.00 tex=Pics.Map.World alpha=255 flag=1; "
         "Tile 185,70 25x10 uv=0.00,0.00,25.00,10.00 tex=Pics.Map.World alpha=255 flag=1"},
        {"tile of a region without extent draws nothing (and ends)", 2, KtRect(0, 0, 0.f, 0.f), 0, 0, ""},
        {"draggable: a control-sized part at U,V", 3, KtRect(30, 40, 512.f, 256.f), 100, 50,
         "Tile 110,60 100x50 uv=30.00,40.00,100.00,50.00 tex=Pics.Map.World alpha=255 flag=1"},
        {"draggable: U,V held inside the region", 3, KtRect(500, -7, 512.f, 256.f), 100, 50,
         "Tile 110,60 100x50 uv=412.00,0.00,100.00,50.00 tex=Pics.Map.World alpha=255 flag=1"},
        {"a type outside 0 to 4 draws nothing", 7, KtRect(0, 0, 0.f, 0.f), 40, 20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        KtTextureCtrl* pic = MakeTexture(c.W, c.H, u"Pics.Map.World", c.Type, c.Coords);
        EXPECT_EQ(Paint(CANVAS_Tile), c.Tiles);
        // Taken out of the host before the delete, so that the next case paints its own control
        // alone and the host keeps no pointer to a deleted one.
        Host->UnRegisterChildWindow(pic->GetHandle());
        delete pic;
    }
}

// Placed at 380,280 the control starts at screen 480,330 and would reach 530,380. The host ends at
// 500,350, which leaves 20x20 of the 50x50.
TEST_F(TextureCtrlTest, TheClipIsTheControlCutByItsParent) {
    KtTextureCtrl* pic = Place(ConstructObjectWith<KtTextureCtrl>(FString(u"Pics.Map.World"), 0, KtRect()), "Pic", 380, 280,
                               50, 50);
    (void)pic;
    const std::string clips = Paint(CANVAS_Clip);
    EXPECT_NE(clips.find("Clip 480,330 20x20"), std::string::npos) << clips;
}

TEST_F(TextureCtrlTest, WithoutTextureTheCrestOfItsPledgeOrNothing) {
    NetworkInterface network;
    NetworkInterface* kept = World->Engine->Network;
    // The engine points at a local object from here until the pointer is put back at the end. The
    // checks in between are EXPECTs, which carry on after a failure; a failing ASSERT would return
    // early and leave the engine with a dangling pointer.
    World->Engine->Network = &network;
    network.CrestsByClan.Set(7, UTexture::Declare(u"Crest.Clan.Seven", 16, 16));
    KtTextureCtrl* pic = MakeTexture(40, 20, u"");
    EXPECT_EQ(pic->GetTexture(), nullptr);
    EXPECT_EQ(Paint(CANVAS_Tile), "");  // pledge 0
    pic->SetTextureWithPledgeCrest(8);  // no crest known for the pledge: still nothing
    EXPECT_EQ(Paint(CANVAS_Tile), "");
    pic->SetTextureWithPledgeCrest(7);
    EXPECT_EQ(pic->GetPledgeID(), 7);
    // The crest is drawn at its own size, not stretched to 40x20, and without its top 4 rows: V
    // starts at 4 and 16 - 4 = 12 rows remain.
    EXPECT_EQ(Paint(CANVAS_Tile), "Tile 110,60 16x12 uv=0.00,4.00,16.00,12.00 tex=Crest.Clan.Seven alpha=255 flag=1");
    pic->SetTexture(FString(u"Pics.Map.World"));  // a texture hides the crest
    EXPECT_EQ(Paint(CANVAS_Tile), "Tile 110,60 40x20 uv=0.00,0.00,40.00,20.00 tex=Pics.Map.World alpha=255 flag=1");
    World->Engine->Network = kept;
}

TEST_F(TextureCtrlTest, TextureByNameAlphaAndType) {
    KtTextureCtrl* pic = MakeTexture(40, 20);
    // An empty name clears the texture and returns 0, whereas an unknown name returns 1 because
    // the default texture was set.
    EXPECT_EQ(pic->SetTexture(FString()), 0);
    EXPECT_EQ(pic->GetTexture(), nullptr);
    EXPECT_EQ(pic->SetTexture(FString(u"Pics.Map.Nowhere")), 1);  // the black default
    ASSERT_NE(pic->GetTexture(), nullptr);
    EXPECT_EQ(pic->GetTexture()->GetPathName().ToUtf8(), "Default.BlackTexture");
    Log->ExpectLine(u"Pics.Map.Nowhere");
    // The cast names the material overload, which returns 1 even though null leaves the control
    // without a texture.
    EXPECT_EQ(pic->SetTexture((UMaterial*)nullptr), 1);
    EXPECT_EQ(pic->GetTexture(), nullptr);
    // Alpha is clamped to 0 to 255 rather than wrapped.
    for (auto [given, stored] : {std::pair{300, 255}, std::pair{-5, 0}, std::pair{128, 128}}) {
        pic->SetTextureAlpha(given);
        EXPECT_EQ(pic->GetTextureAlpha(), stored) << given;
    }
    // The null material above left nothing to draw, so a texture is needed again before the alpha
    // can show in a tile.
    pic->SetTexture(FString(u"Pics.Map.World"));
    pic->SetTextureAlpha(90);
    EXPECT_EQ(Paint(CANVAS_Tile), "Tile 110,60 40x20 uv=0.00,0.00,40.00,20.00 tex=Pics.Map.World alpha=90 flag=1");
}

TEST_F(TextureCtrlTest, DraggingPansTheViewWithinItsRegionAndCarriesTheMarkers) {
    // A 100x50 view on a 512x256 region lets U run from 0 to 412 and V from 0 to 206.
    KtTextureCtrl* map = MakeTexture(100, 50, u"Pics.Map.World", KtTextureCtrl::TYPE_Draggable, KtRect(0, 0, 512.f, 256.f));
    KtProbeWnd* marker = KtProbeWnd::Make("Marker", 0, 0, 4, 4, KWS_VISIBLE, Host);
    // The anchor offset counts from the control's top left corner: 110 + 20 and 60 + 10 give
    // 130,70.
    marker->SetAnchor(1, 1, map, 20, 10);
    ASSERT_EQ(marker->GetRect().position, KtPoint(130, 70));

    map->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 80));
    map->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(120, 70));  // dragged 30 left, 10 up: the view scrolls right and down
    EXPECT_EQ(map->GetU(), 30);
    EXPECT_EQ(map->GetV(), 10);
    // The marker moves against the scroll, by -30,-10, and so stays over the same spot of the
    // picture.
    EXPECT_EQ(marker->GetRect().position, KtPoint(100, 60));
    EXPECT_TRUE(KtObject::IsQxCursorLocked());

    map->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(-1000, -1000));  // far beyond: held at UL - w, VL - h
    EXPECT_EQ(map->GetU(), 412);
    EXPECT_EQ(map->GetV(), 206);
    // The marker follows the clamped U and V, not the distance the mouse travelled; otherwise it
    // would drift off its spot at the edge of the region.
    EXPECT_EQ(marker->GetRect().position, KtPoint(130 - 412, 70 - 206));
    map->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(5000, 5000));  // and never below 0
    EXPECT_EQ(map->GetU(), 0);
    EXPECT_EQ(map->GetV(), 0);
    EXPECT_EQ(marker->GetRect().position, KtPoint(130, 70));

    map->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(5000, 5000));
    EXPECT_FALSE(KtObject::IsQxCursorLocked());
    // Were the drag still active, going from 5000 back to 0 would push U up to 412, so a U of 0
    // proves that the release ended it.
    map->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));  // the button is up: no panning
    EXPECT_EQ(map->GetU(), 0);
}

// Same region, press and move as in the dragging test, where U became 30; only the type differs,
// so U and the cursor lock must stay untouched.
TEST_F(TextureCtrlTest, OtherTypesDoNotPan) {
    KtTextureCtrl* pic = MakeTexture(100, 50, u"Pics.Map.World", KtTextureCtrl::TYPE_Stretch, KtRect(0, 0, 512.f, 256.f));
    pic->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 80));
    pic->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(120, 70));
    EXPECT_EQ(pic->GetU(), 0);
    EXPECT_FALSE(KtObject::IsQxCursorLocked());
    pic->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(120, 70));
}

}  // namespace
