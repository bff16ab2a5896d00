#include "FrameworkWorld.h"

#include "FMissingTextures.h"
#include "KtTextureAsker.h"
#include "UMaterial.h"

namespace {
class KtObjectTest : public FrameworkTest {};

TEST_F(KtObjectTest, TexturesByNameWithTheBlackFallback) {
    UTexture* black = KtObject::LoadTexture(TEXT("Default.BlackTexture"), 0);
    ASSERT_NE(black, nullptr);
    Log->ExpectLine(TEXT("Nowhere.Tex"));
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.Group.Tex"), 0), nullptr);
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.Group.Tex"), 1), black);
    EXPECT_EQ(KtObject::LoadTexture((const TCHAR*)nullptr, 1), nullptr);
    UTexture* declared = UTexture::Declare(TEXT("Pkg.Grp.Name"), 4, 4);
    EXPECT_EQ(KtObject::LoadTexture(FString(TEXT("Pkg.Grp.Name")), 1), declared);
    EXPECT_TRUE(declared->GetFlags() & RF_NotForGC);
}

// A texture the fallback replaces is named once, with the window that asked (the innermost
// scope: a record's name, a window's name, else its class); every request is counted.
TEST_F(KtObjectTest, AMissingTextureIsReportedOnceWithTheWindowThatAsked) {
    FMissingTextures::Reset();  // counted from here, after the world's own windows
    UTexture* black = KtObject::LoadTexture(TEXT("Default.BlackTexture"), 0);
    KtWnd* unnamed = ConstructObject<KtWnd>();
    KtWnd* named = ConstructObject<KtWnd>();
    named->SetWindowName(TEXT("NamedPanel"));
    {
        KtTextureAsker record(FString(TEXT("RecordPanel")));
        EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.A.Tex")), black);
        {
            KtTextureAsker window(unnamed);
            EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.B.Tex")), black);
            KtTextureAsker inner(named);
            EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.A.Tex")), black);
            EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.C.Tex")), black);
        }
        EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.D.Tex")), black);
        // A scope that names no window (a handle without a window) leaves the outer one asking.
        KtTextureAsker none(static_cast<const KtWnd*>(nullptr));
        EXPECT_EQ(KtTextureAsker::Current(), FString(TEXT("RecordPanel")));
    }
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.E.Tex")), black);
    EXPECT_EQ(KtTextureAsker::Current(), FString());
    const TCHAR* lines[] = {
        TEXT("Missing texture 'Nowhere.A.Tex', asked for by RecordPanel: drawn as Default.BlackTexture"),
        TEXT("Missing texture 'Nowhere.B.Tex', asked for by KtWnd: drawn as Default.BlackTexture"),
        TEXT("Missing texture 'Nowhere.C.Tex', asked for by NamedPanel: drawn as Default.BlackTexture"),
        TEXT("Missing texture 'Nowhere.D.Tex', asked for by RecordPanel: drawn as Default.BlackTexture"),
        TEXT("Missing texture 'Nowhere.E.Tex', asked for by no window: drawn as Default.BlackTexture"),
    };
    for (const TCHAR* line : lines) EXPECT_EQ(Log->Count(line), 1) << FString(line).ToUtf8();
    EXPECT_EQ(Log->Count(TEXT("Missing texture 'Nowhere.A.Tex'")), 1);
    // The fallback's report stands for the object system's line.
    EXPECT_EQ(Log->Count(TEXT("Failed to load")), 0);
    const TArray<FMissingTextures::FEntry>& entries = FMissingTextures::Entries();
    ASSERT_EQ(entries.Num(), 5);
    EXPECT_EQ(FMissingTextures::Describe(entries[0]), FString(TEXT("'Nowhere.A.Tex': 2 requests, asked for by RecordPanel, NamedPanel")));
    EXPECT_EQ(FMissingTextures::Describe(entries[1]), FString(TEXT("'Nowhere.B.Tex': 1 request, asked for by KtWnd")));
    EXPECT_EQ(FMissingTextures::Describe(entries[4]), FString(TEXT("'Nowhere.E.Tex': 1 request, asked for by no window")));

    // The summary names four of the windows that asked and counts the others.
    const TCHAR* panels[] = {TEXT("P1"), TEXT("P2"), TEXT("P3"), TEXT("P4"), TEXT("P5"), TEXT("P6"), TEXT("P1")};
    for (const TCHAR* panel : panels) {
        KtTextureAsker asking{FString(panel)};
        KtObject::LoadTexture(TEXT("Nowhere.F.Tex"));
    }
    EXPECT_EQ(FMissingTextures::Describe(FMissingTextures::Entries().Last()),
              FString(TEXT("'Nowhere.F.Tex': 7 requests, asked for by P1, P2, P3, P4 and 2 other windows")));
    // Without the fallback the texture is the object system's affair: its own line, no report.
    Log->ExpectLine(TEXT("Failed to load 'Nowhere.G.Tex'"));
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.G.Tex"), 0), nullptr);
    EXPECT_EQ(FMissingTextures::Entries().Num(), 6);
    unnamed->ConditionalDestroy();
    named->ConditionalDestroy();
    delete unnamed;
    delete named;
}

// With a filter, only the textures it lets through are named in the log; the others are counted
// all the same. Reset takes the filter away.
TEST_F(KtObjectTest, AFilterKeepsSomeMissingTexturesOutOfTheLogButCountsThem) {
    FMissingTextures::Reset();
    FString authors(TEXT("Author.Panel.Back"));
    FMissingTextures::SetNamedFilter([](const FString& name, void* wanted) -> UBOOL { return name == *static_cast<FString*>(wanted); },
                                     &authors);
    Log->ExpectLine(TEXT("Missing texture 'author.panel.back'"));
    KtObject::LoadTexture(TEXT("Module.Window.Frame"));
    KtObject::LoadTexture(TEXT("author.panel.back"));  // names compare without regard to case
    KtObject::LoadTexture(TEXT("Module.Window.Frame"));
    EXPECT_EQ(Log->Count(TEXT("Missing texture 'Module.Window.Frame'")), 0);
    EXPECT_EQ(Log->Count(TEXT("Missing texture 'author.panel.back', asked for by no window")), 1);
    ASSERT_EQ(FMissingTextures::Entries().Num(), 2);
    EXPECT_EQ(FMissingTextures::Entries()[0].Requests, 2);
    EXPECT_FALSE(FMissingTextures::IsNamed(FString(TEXT("Module.Window.Frame"))));
    FMissingTextures::Reset();
    EXPECT_TRUE(FMissingTextures::IsNamed(FString(TEXT("Module.Window.Frame"))));
}

// A texture recorded missing is not asked of the loaders again: the request is counted and the
// fallback answered. A loader that comes (or a texture folder that moves) may have it, so the
// loaders are asked again once after such a change.
TEST_F(KtObjectTest, AKnownMissingTextureIsAskedOfTheLoadersOnlyAgainAfterTheyChange) {
    FMissingTextures::Reset();
    UTexture* black = KtObject::LoadTexture(TEXT("Default.BlackTexture"), 0);
    INT asked = 0;
    UTexture* later = nullptr;
    const INT id = UObject::RegisterLoader([&](UClass*, const FString& path, DWORD) -> UObject* {
        if (path == u"Nowhere.Known.Tex") ++asked;
        return later && path == u"Nowhere.Known.Tex" ? later : nullptr;
    });
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.Known.Tex")), black);
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.Known.Tex")), black);
    EXPECT_EQ(KtObject::LoadTexture(TEXT("NOWHERE.known.tex")), black);  // the same name
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(FMissingTextures::IsKnownMissing(TEXT("nowhere.KNOWN.Tex")));
    EXPECT_FALSE(FMissingTextures::IsKnownMissing(TEXT("Nowhere.Other.Tex")));
    ASSERT_EQ(FMissingTextures::Entries().Num(), 1);
    EXPECT_EQ(FMissingTextures::Entries()[0].Requests, 3);
    EXPECT_EQ(Log->Count(TEXT("Missing texture 'Nowhere.Known.Tex'")), 1);

    // The folder moved: asked again, still missing, counted.
    const std::string folder = UTexture::GetTextureFolder();
    UTexture::SetTextureFolder(folder);
    EXPECT_FALSE(FMissingTextures::IsKnownMissing(TEXT("Nowhere.Known.Tex")));
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.Known.Tex")), black);
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.Known.Tex")), black);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(FMissingTextures::Entries()[0].Requests, 5);

    // Another loader came: the texture the first one now has is found.
    later = UTexture::Declare(TEXT("Elsewhere.Known.Tex"), 2, 2);
    const INT other = UObject::RegisterLoader([](UClass*, const FString&, DWORD) -> UObject* { return nullptr; });
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.Known.Tex")), later);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(FMissingTextures::Entries()[0].Requests, 5);
    UObject::UnregisterLoader(other);
    UObject::UnregisterLoader(id);
}

// With the placeholder on, only a texture that the fallback replaces becomes the placeholder:
// a texture asked for without the fallback (a derived hover texture) stays empty, and the black
// texture asked for by name is still the black texture.
TEST_F(KtObjectTest, ThePlaceholderStandsOnlyForWhatTheFallbackReplaces) {
    FMissingTextures::Reset();
    FMissingTextures::SetPlaceholder(1);
    UTexture* placeholder = KtObject::LoadTexture(TEXT("Nowhere.Group.Tex"), 1);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetPathName(), FString(FMissingTextures::PlaceholderName));
    EXPECT_TRUE(placeholder->GetFlags() & RF_NotForGC);
    EXPECT_EQ(Log->Count(TEXT("Missing texture 'Nowhere.Group.Tex', asked for by no window: drawn as a placeholder")), 1);
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Other.Group.Tex"), 1), placeholder);
    EXPECT_EQ(KtObject::LoadOptionalTexture(FString(TEXT("Nowhere.Group.Tex_over"))), nullptr);
    Log->ExpectLine(TEXT("Failed to load 'Nowhere.Group.Plain'"));
    EXPECT_EQ(KtObject::LoadTexture(TEXT("Nowhere.Group.Plain"), 0), nullptr);
    UTexture* black = KtObject::LoadTexture(TEXT("Default.BlackTexture"), 1);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->GetPathName(), FString(TEXT("Default.BlackTexture")));
    EXPECT_EQ(FMissingTextures::Entries().Num(), 2);
}

TEST_F(KtObjectTest, KeptFromCollectionUntilDestroyed) {
    KtWnd* w = ConstructObject<KtWnd>();
    EXPECT_TRUE(w->GetFlags() & RF_NotForGC);
    w->ConditionalDestroy();
    EXPECT_FALSE(w->GetFlags() & RF_NotForGC);
    delete w;
    EXPECT_FALSE(UObject::IsValidObject(w));
}

TEST_F(KtObjectTest, DeltaTimeComesFromTheConsoleTick) {
    EXPECT_FLOAT_EQ(KtObject::GetDeltaTime(), 0.f);
    Console->Tick(0.125f);
    EXPECT_FLOAT_EQ(KtObject::GetDeltaTime(), 0.125f);
}
}  // namespace

namespace {
TEST_F(KtObjectTest, SpawnActorInTheLevelOfTheFirstViewportsActor) {
    World->Viewport->Actor = nullptr;
    EXPECT_EQ(KtObject::SpawnActor(TEXT("Engine.Pawn")), nullptr);  // no actor, no level
    World->Viewport->Actor = World->Controller;
    AActor* actor = KtObject::SpawnActor(TEXT("Engine.Pawn"));
    ASSERT_NE(actor, nullptr);
    EXPECT_TRUE(actor->IsA(APawn::StaticClass()));
    EXPECT_TRUE(actor->GetFlags() & RF_NotForGC);
    EXPECT_EQ(actor->Location.X, 0.f);
    EXPECT_TRUE(World->Level->Actors.ContainsItem(actor));
    World->Level->RefuseSpawn = 1;
    EXPECT_EQ(KtObject::SpawnActor(TEXT("Engine.Pawn")), nullptr);
}
}  // namespace
