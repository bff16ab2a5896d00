// The hover cursor: the cursor chosen for what lies under the mouse in the game world, and the
// name of an item on the ground under i
#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "FCanvasCall.h"
#include "GameDataBuilder.h"
#include "KWndUtil.h"
#include "NetworkInterface.h"
#include "NetworkRecords.h"
#include "RecordingNetwork.h"
#include "UCanvas.h"
#include "UViewport.h"
#include "User.h"

#include <functional>

namespace {

// Runs the console's hover pass against a small world of three pawns and checks which cursor it
// sets and which item name it draws. The fixture wires console, controller, viewport and a
// recording network together, so a test changes actor, user or network fields and then runs the
// pass. The pass finds the hovered actor through the controller's TargetedActor and looks up its
// record in the network by object id. Cursor results are read back from the main window, name
// results from the canvas's list of calls. The colour cursor switch and the cursor lock are global
// state, so TearDown puts both back for whatever test runs next.
class ConsoleHoverCursorTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        StartWithoutInterface();
        Network = new FRecordingNetwork(World->Engine);
        Console->m_Engine = World->Engine;
        GQxUseColorCursor = 1;
        Player = Spawn(1, PlayerUser);
        Player->Controller = World->Controller;
        // Controller and pawn are linked in both directions, since the pass needs to get from the
        // controller to the player's own pawn and its user record.
        World->Controller->Pawn = Player;
        Foe = Spawn(2, FoeUser);
        Other = Spawn(3, OtherUser);
        Viewport()->MouseX = 100.f;
        Viewport()->MouseY = 100.f;
    }
    void TearDown() override {
        GQxUseColorCursor = 1;
        KModule().CursorLocked = 0;
        Console->m_Engine = nullptr;
        // The known objects are cleared while the network still exists. The user records
        // registered there are members of this fixture, not heap objects of the network.
        Network->Net.ClearKnownObjects();
        delete Network;
        ConsoleTest::TearDown();
    }
    UViewport* Viewport() { return Console->GetFirstViewport(); }
    // Pawn, user record and network entry share one id, which is how a hovered pawn leads to its
    // record. The network works on the passed record itself, so a test can change PlayerUser or
    // FoeUser afterwards without registering it again. Passing a record that is already in use
    // points it at the new pawn.
    APawn* Spawn(INT id, User& user) {
        APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
        pawn->ObjectId = id;
        user.ObjectId = id;
        user.Pawn = pawn;
        Network->Net.AddUser(id, *FString::Printf(u"Walker%d", id), &user);
        return pawn;
    }
    // The cursor after one hover pass, starting from cursor 8; 8 means the pass set none.
    INT Hover() {
        // A lock left over would hold the old cursor and hide what the pass chose, so it goes
        // first.
        KModule().CursorLocked = 0;
        Console->SetQxCursor(8, nullptr, nullptr);
        Console->UpdateHoverCursor();
        return Console->GetWndMain()->GetCurrentCursor();
    }
    FRecordingNetwork* Network = nullptr;
    User PlayerUser, FoeUser, OtherUser;
    APawn* Player = nullptr;
    APawn* Foe = nullptr;
    APawn* Other = nullptr;
};

TEST_F(ConsoleHoverCursorTest, TheCursorFollowsWhatLiesUnderTheMouse) {
    // Each entry sets just what differs from the quiet world that the loop below restores, and
    // names the cursor expected after one pass.
    const struct Case {
        const char* Name;
        std::function<void()> Set;
        INT Cursor;
    } cases[] = {
        {"nothing under the mouse", [] {}, 0},
        {"nothing under the mouse in PK mode", [this] { Console->PKModeAnswer = 1; }, 1},
        {"a skill waits for a location", [this] { Player->ActionState = 6; }, 7},
        {"a pawn the engine knows no record of",
         [this] { World->Controller->TargetedActor = Spawn(9, OtherUser), Network->Net.Users.Remove(9); }, 0},
        {"a pawn marked for no cursor",
         [this] { World->Controller->TargetedActor = Foe, Foe->ActorFlags = ACTORFLAG_NoCursor; }, 0},
        {"a fighting player", [this] { World->Controller->TargetedActor = Foe, PlayerUser.CombatValue = 1; }, 1},
        {"a fighting creature", [this] { World->Controller->TargetedActor = Foe, FoeUser.CombatValue = 3; }, 1},
        {"a creature that is not the target", [this] { World->Controller->TargetedActor = Foe; }, 0},
        {"a creature that is not the target, PK mode",
         [this] { World->Controller->TargetedActor = Foe, Console->PKModeAnswer = 1; }, 1},
        {"the target, attackable",
         [this] { World->Controller->TargetedActor = World->Controller->Target = Foe, Foe->AttackableAnswer = 1; },
         1},
        {"the target, one to talk to",
         [this] { World->Controller->TargetedActor = World->Controller->Target = Foe, Foe->TalkableAnswer = 1; },
         2},
        {"the target runs a private store",
         [this] { World->Controller->TargetedActor = World->Controller->Target = Foe, FoeUser.PrivateStoreState = 5; },
         2},
        {"the target, nothing special", [this] { World->Controller->TargetedActor = World->Controller->Target = Foe; },
         0},
        {"the target, PK mode",
         [this] { World->Controller->TargetedActor = World->Controller->Target = Foe, Console->PKModeAnswer = 1; },
         1},
        {"the target's clan is at war with the player's",
         [this] {
             World->Controller->TargetedActor = World->Controller->Target = Foe;
             PlayerUser.PledgeId = 40, FoeUser.PledgeId = 50, Network->Net.ClanWars.AddItem({40, 50});
             // Being talkable would give cursor 2 by itself, so the expected 1 shows that a clan
             // war is decided before talking.
             Foe->TalkableAnswer = 1;
         },
         1},
        {"at war, but the player's clan surrendered in it",
         [this] {
             World->Controller->TargetedActor = World->Controller->Target = Foe;
             PlayerUser.PledgeId = 40, FoeUser.PledgeId = 50, Network->Net.ClanWars.AddItem({40, 50});
             // The surrender entry pairs the clan with the war id: {40, 7} matches the player's
             // PledgeId 40 and SurrenderWarId 7. The war alone gives cursor 1, so the 0 comes from
             // this match.
             PlayerUser.SurrenderWarId = 7, Network->Net.Surrenders.AddItem({40, 7});
         },
         0},
        {"at war, the target's clan surrendered",
         [this] {
             World->Controller->TargetedActor = World->Controller->Target = Foe;
             PlayerUser.PledgeId = 40, FoeUser.PledgeId = 50, Network->Net.ClanWars.AddItem({40, 50});
             FoeUser.SurrenderWarId = 8, Network->Net.Surrenders.AddItem({50, 8});
             // PK mode turns a plain target's cursor to 1, so the expected 0 shows that the
             // surrender of the target's clan outranks it.
             Console->PKModeAnswer = 1;
         },
         0},
        {"an item on the ground",
         [this] {
             // The item has no pickup record here, and cursor 3 is still expected: the kind of
             // actor decides it.
             World->Controller->TargetedActor =
                 World->Level->SpawnActor(AQxPickup::StaticClass(), FVector(), FRotator());
         },
         3},
        {"the mouse left of the viewport", [this] { Viewport()->MouseX = -1.f, Player->ActionState = 6; }, 8},
        {"the mouse below the viewport",
         [this] { Viewport()->MouseY = (FLOAT)Viewport()->SizeY + 1.f, Player->ActionState = 6; }, 8},
        {"the mouse on the viewport's far corner",
         [this] {
             // A position equal to the size still counts as inside, while one unit more, as in the
             // case above, does not. The waiting skill makes the difference visible: 7 if the pass
             // ran, 8 if it stopped early.
             Viewport()->MouseX = (FLOAT)Viewport()->SizeX, Viewport()->MouseY = (FLOAT)Viewport()->SizeY;
             Player->ActionState = 6;
         },
         7},
        // Last: the root then keeps the pointer over its window.
        {"over an interface window, above an enemy",
         [this] {
             // A fighting enemy alone would give cursor 1, so the 0 comes from the window, which
             // covers the mouse at 100,100.
             World->Controller->TargetedActor = Foe, FoeUser.CombatValue = 3;
             MakeWnd("Panel", 50, 50, 200, 200, KWS_VISIBLE);
             // The root learns where the pointer is from mouse messages, not from the viewport's
             // fields, so the move has to be sent before the pass.
             Console->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a quiet world.
        World->Controller->TargetedActor = World->Controller->Target = nullptr;
        // A case that changes a field not reset here would leak into the cases after it, so a new
        // field needs its line in this block.
        Console->PKModeAnswer = 0;
        Player->ActionState = 0;
        Foe->ActorFlags = 0;
        Foe->AttackableAnswer = Foe->TalkableAnswer = 0;
        PlayerUser.CombatValue = FoeUser.CombatValue = 0;
        PlayerUser.PledgeId = FoeUser.PledgeId = PlayerUser.SurrenderWarId = FoeUser.SurrenderWarId = 0;
        FoeUser.PrivateStoreState = 0;
        Network->Net.ClanWars.Empty();
        Network->Net.Surrenders.Empty();
        Viewport()->MouseX = Viewport()->MouseY = 100.f;
        c.Set();
        EXPECT_EQ(Hover(), c.Cursor);
    }
}

TEST_F(ConsoleHoverCursorTest, ColourCursorsOffOrALockedCursorChangeNothing) {
    World->Controller->TargetedActor = Foe;
    // Fighting makes the pass choose 1, which differs from the starting 8, so a kept 8 can be told
    // from a changed cursor.
    FoeUser.CombatValue = 1;
    // A drag's lock: the pass chooses, but the cursor stays.
    Console->SetQxCursor(8, nullptr, nullptr);
    Console->LockQxCursor();
    Console->UpdateHoverCursor();
    EXPECT_EQ(Console->GetWndMain()->GetCurrentCursor(), 8);
    Console->UnlockQxCursor();
    Console->UpdateHoverCursor();
    // The world is the same as under the lock, so the 8 above was the lock's doing and not a pass
    // that chose nothing.
    EXPECT_EQ(Console->GetWndMain()->GetCurrentCursor(), 1);
    // Without colour cursors the root keeps the system cursor; the pass sets nothing.
    GQxUseColorCursor = 0;
    Console->SetQxCursor(8, nullptr, nullptr);
    // Read back instead of assumed to be 8, because the request just above need not take effect
    // with colour cursors off.
    const INT before = Console->GetWndMain()->GetCurrentCursor();
    Console->UpdateHoverCursor();
    EXPECT_EQ(Console->GetWndMain()->GetCurrentCursor(), before);
}

TEST_F(ConsoleHoverCursorTest, AnItemOnTheGroundShowsItsNameAndCount) {
    FGameDataBuilder(*GQxGameData).Item(301, u"Ember Kibble").Item(302, u"Copper Collar").Item(303, u"");
    AQxPickup* item = Cast<AQxPickup>(World->Level->SpawnActor(AQxPickup::StaticClass(), FVector(), FRotator()));
    // The name is found in two steps: object id 60 leads to the pickup record, and the record's
    // ClassID 301 to the item data.
    item->ObjectId = 60;
    item->Location = FVector(10.f, 20.f, 30.f);
    // Half of 8 added to the height 30 gives the 34 expected in the texts below.
    item->BoundingBoxHeight = 8.f;
    item->HasDrawObject = 1;
    World->Controller->TargetedActor = item;
    FPickupRecord stack;
    stack.ID = 60;
    stack.ClassID = 301;
    stack.Count = 1200;
    stack.Stackable = 1;
    // The table keeps the address, so later changes to stack show up without another Set. The
    // record must therefore outlive its entry, which is removed at the end of the test.
    Network->Net.Pickups.Set(60, &stack);
    UCanvas* canvas = Console->GetCanvasPointer();
    ASSERT_NE(canvas, nullptr);
    // The 3D texts drawn since the last look: "text @ x,y,z colour extra...".
    const auto drawn = [&]() {
        std::string out;
        for (const FCanvasCall& call : canvas->Calls) {
            if (call.Op != CANVAS_3DCoordText) continue;
            out += call.Text.ToUtf8() + " @ " + std::to_string((INT)call.Location.X) + "," +
                   std::to_string((INT)call.Location.Y) + "," + std::to_string((INT)call.Location.Z) + " " +
                   FString::Printf(u"%08X", call.Color).ToUtf8();
            for (INT v : call.Extra) out += " " + std::to_string(v);
            out += "\n";
        }
        // Clearing here makes each look report just the texts of the passes since the one before.
        canvas->ClearCalls();
        return out;
    };
    canvas->ClearCalls();
    EXPECT_EQ(Hover(), 3);
    // Raised by half the bounding box's height, in the chat colour.
    EXPECT_EQ(drawn(), "Ember Kibble(" + KWndUtil::MakeStackableNumStr(1200).ToUtf8() + ") @ 10,20,34 FFDCDCDC 0 2 0 0\n");
    // With colour cursors off the name is still drawn.
    GQxUseColorCursor = 0;
    // Called directly, as Hover's cursor result has no meaning with colour cursors off.
    Console->UpdateHoverCursor();
    EXPECT_NE(drawn(), "");
    GQxUseColorCursor = 1;
    // A record that does not count units shows the name alone.
    stack.ClassID = 302;
    // Count is still 1200, so it is this flag that drops the number from the text.
    stack.Stackable = 0;
    Hover();
    EXPECT_EQ(drawn(), "Copper Collar @ 10,20,34 FFDCDCDC 0 2 0 0\n");
    // An empty name, an item without its drawing object or a record the engine lacks: nothing.
    stack.ClassID = 303;
    EXPECT_EQ(Hover(), 3);
    EXPECT_EQ(drawn(), "");
    stack.ClassID = 301;
    // The class is back to one with a name, so the missing text can come from this flag alone.
    item->HasDrawObject = 0;
    Hover();
    EXPECT_EQ(drawn(), "");
    item->HasDrawObject = 1;
    Network->Net.Pickups.Remove(60);
    // Without its record the item loses its name but keeps its cursor.
    EXPECT_EQ(Hover(), 3);
    EXPECT_EQ(drawn(), "");
}

}  // namespace
