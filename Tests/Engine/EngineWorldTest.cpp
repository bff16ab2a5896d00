// The engine object and what hangs from it, the engine globals and the temporary objects.
#include "FDxt1Converter.h"
#include "KEngineWorldTest.h"
#include "UGlobalTempObjects.h"

#include <filesystem>

// Exercises the simulated engine world that the base fixture builds: viewport, controller, render
// device, level, canvas and the lists that keep temporary objects alive. Most tests set an answer
// or a refusal on one of these objects, make a call, then read back both the result and the log
// line it left. Global state is involved throughout, from the engine globals to the working
// folder, so a test that changes it must put it back or leave that to the fixture. The bitmap test
// follows one tiny image from raw bytes through decoding and encoding to a file written by the
// canvas.
class EngineWorldTest : public KEngineWorldTest {};

TEST_F(EngineWorldTest, WorldHasOneViewportWithCanvasInputAndController)
{
    ASSERT_EQ(World->Engine->GetFirstViewport(), World->Viewport);
    EXPECT_EQ(World->Viewport->Canvas, World->Canvas);
    EXPECT_NE(World->Viewport->GetWindow(), nullptr);
    EXPECT_EQ(World->Viewport->Actor, World->Controller);
    EXPECT_EQ(World->Controller->GetLevel(), World->Level);
    EXPECT_EQ(World->Controller->Pawn, nullptr);
    EXPECT_EQ(GRenDev, World->RenDev);
    // Spawning the player's pawn also hands it to the controller, which had none until now.
    APawn* pawn = World->SpawnPlayerPawn(77);
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(World->Controller->Pawn, pawn);
    EXPECT_EQ(pawn->ObjectId, 77);
    // Objects survive a collection: the world keeps them.
    UObject::CollectGarbage(0);
    EXPECT_TRUE(UObject::IsValidObject(pawn));
    EXPECT_TRUE(UObject::IsValidObject(World->Controller));
}

TEST_F(EngineWorldTest, CommandsAndKeysAreRecordedAndAnswered)
{
    UViewport& v = *World->Viewport;
    EXPECT_TRUE(v.Exec(u"settime time=07", *GLog));
    // Changes only the result: the refused command is still logged, which is why two lines are
    // expected below.
    v.ExecAnswer = 0;
    EXPECT_FALSE(v.Exec(u"stat fps", *GLog));
    EXPECT_TRUE(World->Engine->Exec(u"open map", *GLog));
    ASSERT_EQ(v.Log.Lines.Num(), 2);
    EXPECT_TRUE(v.Log.Lines[0].Equals(u"Exec settime time=07"));
    EXPECT_TRUE(World->Engine->Log.LastLine().Equals(u"Exec open map"));
    EXPECT_FALSE(World->Input->KeyDown(17));
    World->Input->SetKeyDown(17, 1);
    EXPECT_TRUE(World->Input->KeyDown(17));
    EXPECT_FALSE(World->Input->KeyDown(300));
    World->Input->SetKeyDown(-1, 1);  // outside the table: ignored
}

TEST_F(EngineWorldTest, RenderDeviceSwitchesModesAsAnswered)
{
    URenderDevice& d = *World->RenDev;
    TArray<FDisplayMode> modes;
    EXPECT_EQ(d.GetDisplayModes(modes, 2), 2);
    EXPECT_EQ(modes[1].Width, 1024);
    // The third number is bytes per pixel, so 4 here becomes the 32 colour bits read back below.
    EXPECT_TRUE(d.SetRes(World->Viewport, 1280, 1024, 4, 75, 1, 0, 1));
    EXPECT_EQ(World->Viewport->SizeX, 1280);
    EXPECT_EQ(d.GetCurrentDisplayMode().ColorBits, 32);
    // A refused switch leaves the viewport at its old width of 1280 but is logged like any other.
    d.SetResAnswer = 0;
    EXPECT_FALSE(d.SetRes(World->Viewport, 800, 600, 2, 60, 0, 0, 1));
    EXPECT_EQ(World->Viewport->SizeX, 1280);
    EXPECT_TRUE(d.Log.LastLine().Equals(u"SetRes 800x600 bytes=2 rate=60 full=0 value=0 last=1"));
    EXPECT_FALSE(d.SupportsCapability(16));
    d.Capabilities.AddItem(16);
    EXPECT_TRUE(d.SupportsCapability(16));
}

TEST_F(EngineWorldTest, LevelSpawnsOnlyActorClasses)
{
    AActor* a = World->Level->SpawnActor(APawn::StaticClass(), FVector(1, 2, 3), FRotator());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Location.Z, 3.0f);
    EXPECT_EQ(World->Level->SpawnActor(UTexture::StaticClass(), FVector(), FRotator()), nullptr);
    EXPECT_EQ(World->Level->SpawnActor(nullptr, FVector(), FRotator()), nullptr);
    World->Level->RefuseSpawn = 1;
    EXPECT_EQ(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()), nullptr);
    // One line for each refusal above: a class that is no actor, a null class, and a valid class
    // while RefuseSpawn is set.
    EXPECT_EQ(Log->Count(u"SpawnActor failed"), 3);
    World->Level->DestroyActor(a);
    // After DestroyActor the pointer may only be asked about, not dereferenced.
    EXPECT_FALSE(UObject::IsValidObject(a));
}

TEST_F(EngineWorldTest, ResetPutsEveryGlobalBackToItsStartValue)
{
    GJovScreenX = 1600;
    GLanguageType = 5;
    GCountryName = u"Thailand";
    GQxFogEnd = 9.0f;
    GIsTransparencyMode = 1;
    ResetEngineGlobals();
    EXPECT_EQ(GJovScreenX, 1024);
    EXPECT_EQ(GJovScreenY, 768);
    EXPECT_EQ(GLanguageType, 0);
    EXPECT_TRUE(GCountryName.Equals(u"Korea"));
    EXPECT_EQ(GQxFogEnd, 0.0f);
    EXPECT_EQ(GIsTransparencyMode, 0);
    // The reset also drops the render device that the world had installed, so code after it cannot
    // rely on GRenDev.
    EXPECT_EQ(GRenDev, nullptr);
}

namespace {
// The callback is a plain function without an argument, so its count has to live outside the test;
// the test zeroes it before use.
INT GClearCalls = 0;
void CountClear() { ++GClearCalls; }
} // namespace

TEST_F(EngineWorldTest, GlobalTempObjectsLiveUntilCleared)
{
    UFinalBlend* blend = ConstructObject<UFinalBlend>();
    UGlobalTempObjects::AddGlobalObject(blend);
    // Adding the same object twice keeps a single entry.
    UGlobalTempObjects::AddGlobalObject(blend);
    EXPECT_EQ(UGlobalTempObjects::Num(), 1);
    UObject::CollectGarbage(0);
    // The test gives blend no other owner, so the temporary list has to carry it through the
    // collection. It is fatal because the object is used again below.
    ASSERT_TRUE(UObject::IsValidObject(blend));
    GClearCalls = 0;
    UGlobalTempObjects::AddClearCallback(&CountClear);
    // Runs the registered callback and releases the objects at once; no further collection is
    // needed before blend is invalid.
    UGlobalTempObjects::ClearGlobalObjects();
    EXPECT_EQ(GClearCalls, 1);
    EXPECT_FALSE(UObject::IsValidObject(blend));
    EXPECT_EQ(UGlobalTempObjects::Num(), 0);
}

namespace {

// A bottom-up 24-bit bitmap file of 2 x 2 pixels (rows padded to 8 bytes).
std::string Bitmap2x2()
{
    std::string b = "BM";
    // Both helpers append the lowest byte first, as the bitmap format requires.
    auto u32 = [&b](DWORD v) { for (INT i = 0; i < 4; ++i) b += (char)((v >> (8 * i)) & 0xFF); };
    auto u16 = [&b](DWORD v) { b += (char)(v & 0xFF); b += (char)(v >> 8); };
    // The file header gives a total of 70 bytes and a pixel offset of 54, which is 14 bytes of
    // file header plus 40 of info header. A row is 2 x 3 = 6 bytes, padded to 8, so two rows take
    // 16.
    u32(54 + 16); u32(0); u32(54);
    u32(40); u32(2); u32(2); u16(1); u16(24); u32(0); u32(16); u32(0); u32(0); u32(0); u32(0);
    // Pixels are stored blue, green, red, so 255, 0, 0 is blue. The last two bytes of each row are
    // padding.
    const char bottom[8] = {(char)255, 0, 0, 0, (char)255, 0, 0, 0};  // blue, green
    const char top[8] = {0, 0, (char)255, (char)255, (char)255, (char)255, 0, 0};  // red, white
    // The explicit length matters: the rows contain zero bytes, which would end a plain C string
    // early.
    b.append(bottom, 8);
    b.append(top, 8);
    return b;
}

} // namespace

TEST_F(EngineWorldTest, BitmapConvertsToADxt1File)
{
    INT w = 0, h = 0;
    TArray<BYTE> pixels;
    ASSERT_TRUE(FDxt1Converter::DecodeBmp(Bitmap2x2(), w, h, pixels));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // Top row first: red then white.
    EXPECT_EQ(pixels[2], 255);
    EXPECT_EQ(pixels[0], 0);
    // Decoded pixels take four bytes each, so the second row starts at 2 x 4 = 8 and its first
    // byte is the blue channel.
    EXPECT_EQ(pixels[8], 255);  // bottom-left is blue
    const std::string dds = FDxt1Converter::EncodeDds(w, h, pixels);
    // A DDS file starts with 128 bytes of magic and header. DXT1 then stores 8 bytes for each 4 x
    // 4 block, and a 2 x 2 image still fills one whole block.
    ASSERT_EQ(dds.size(), 128u + 8u);
    EXPECT_EQ(dds.substr(0, 4), "DDS ");
    EXPECT_EQ(dds.substr(84, 4), "DXT1");

    // A file too short for its declared rows, a wrong magic, a compressed bitmap.
    std::string shortFile = Bitmap2x2().substr(0, 60);
    std::string wrongMagic = "XM" + Bitmap2x2().substr(2);
    std::string compressed = Bitmap2x2();
    // Offset 30 is the low byte of the compression field, where 0 means uncompressed. The short
    // file above keeps 60 of 70 bytes, so only 6 of its 16 pixel bytes remain.
    compressed[30] = 1;
    for (const std::string& bad : {shortFile, wrongMagic, compressed, std::string()})
        EXPECT_FALSE(FDxt1Converter::DecodeBmp(bad, w, h, pixels));

    const std::filesystem::path old = std::filesystem::current_path();
    // The canvas paths below start with "..", so they resolve from System. The working folder
    // belongs to the whole process and is put back further down; a fatal ASSERT in between would
    // return early and leave it changed.
    std::filesystem::current_path(GameDir() + "/System");
    WriteGameFile("crest/bmp_crest.bmp", Bitmap2x2());
    std::filesystem::create_directories(GameDir() + "/crest");
    INT size = 0;
    EXPECT_TRUE(World->Canvas->MakeBMPToDXT1(u"..\\crest\\bmp_crest.bmp", u"..\\crest\\dxt1_crest.dds", size, 1, 2, 3));
    EXPECT_EQ(size, 136);
    EXPECT_EQ(ReadGameFile("crest/dxt1_crest.dds").size(), 136u);
    Log->ExpectLine(u"is not a readable bitmap");
    EXPECT_FALSE(World->Canvas->MakeBMPToDXT1(u"..\\crest\\none.bmp", u"..\\crest\\x.dds", size, 0, 0, 0));
    std::filesystem::current_path(old);
    EXPECT_TRUE(World->Canvas->Calls[0].Describe().Equals(
        u"MakeBMPToDXT1 ..\\crest\\bmp_crest.bmp -> ..\\crest\\dxt1_crest.dds args=1,2,3"));
}
