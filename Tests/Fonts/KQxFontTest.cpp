// The module's glyph font: reading the glyph font file in its three forms, glyph look-up in set
// order, flags and flag values, the texture and the shared final-blend materials, and damaged
// files, which load nothing.
#include "EngineTestWorld.h"
#include "GlyphFileBytes.h"
#include "KModuleState.h"
#include "KQxFont.h"
#include "KWindowTestEnv.h"
#include "UCanvas.h"
#include "UGlobalTempObjects.h"
#include "UMaterial.h"

#include <filesystem>

namespace {

class KQxFontTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        World = std::make_unique<FEngineTestWorld>(GameDir());
        KModule().Reset();
        Font = ConstructObject<KQxFont>();
        Font->AddToRoot();
    }
    void TearDown() override {
        World.reset();
        KModule().Reset();
        KWindowTest::TearDown();
    }
    // Writes the file under System (the working folder) and loads it with the texture.
    INT Load(const FGlyphFileBytes& bytes, const TCHAR* texture = TEXT("Fonts.Test")) {
        WriteGameFile("System/test.gly", bytes.Text());
        return Font->LoadFont(texture, TEXT("test.gly"));
    }
    std::unique_ptr<FEngineTestWorld> World;
    KQxFont* Font = nullptr;
};

TEST_F(KQxFontTest, AFileWithoutTagIsFormatZeroReadFromTheStart) {
    UTexture* texture = UTexture::Declare(TEXT("Fonts.Test"), 16, 16);
    ASSERT_EQ(Load(FGlyphFileBytes().Int(15).Int(12).Int(1).Int('A').Int(2).Glyph(0, 7, 0, 15).Glyph(7, 6, 3, 14)), 0);
    EXPECT_EQ(Font->GetFormat(), 0);
    EXPECT_EQ(Font->GetHeaderA(), 15);
    EXPECT_EQ(Font->GetHeaderB(), 12);
    EXPECT_EQ(Font->GetSetCount(), 1);
    const FQxGlyph* b = Font->GetGlyph(u'B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->A, 7);
    EXPECT_EQ(b->Width, 6);
    EXPECT_EQ(b->B, 3);
    EXPECT_EQ(b->Height, 14);
    EXPECT_EQ(Font->GetGlyph(u'C'), nullptr);
    EXPECT_EQ(Font->GetGlyph(u'@'), nullptr);
    EXPECT_EQ(Font->GetTexture(), texture);
    EXPECT_TRUE(Font->HasTexture());
    EXPECT_TRUE(texture->GetFlags() & RF_NotForGC);
    // Format 0 has no flags.
    EXPECT_EQ(Font->GetGlyphFlags(u'A'), 0u);
    EXPECT_EQ(Font->GetFlagValue(u'A', 0x1), 0);
}

TEST_F(KQxFontTest, TheFirstValidGlyphInSetOrderWins) {
    // v1.1, two sets covering 'A' and 'B': the first set's 'A' has width 0, so the second's
    // answers; 'B' is valid in both and comes from the first.
    FGlyphFileBytes f;
    f.Tag("v1.1").Int(0).Int(0).Int(2);
    f.Int('A').Int(2).FlagTable(0).Glyph(1, 0, 1, 10).Int(0x4).Glyph(2, 5, 2, 10).Int(0x4);
    f.Int('A').Int(2).FlagTable(100).Glyph(3, 8, 3, 10).Int(0x6).Glyph(4, 9, 4, 10).Int(0);
    ASSERT_EQ(Load(f), 0);
    EXPECT_EQ(Font->GetFormat(), 1);
    ASSERT_NE(Font->GetGlyph(u'A'), nullptr);
    EXPECT_EQ(Font->GetGlyph(u'A')->A, 3);
    EXPECT_EQ(Font->GetGlyphFlags(u'A'), 0x6u);
    ASSERT_NE(Font->GetGlyph(u'B'), nullptr);
    EXPECT_EQ(Font->GetGlyph(u'B')->A, 2);
    EXPECT_EQ(Font->GetGlyphFlags(u'B'), 0x4u);
    EXPECT_EQ(Font->GetGlyph(u'C'), nullptr);
    EXPECT_EQ(Font->GetGlyphFlags(u'C'), 0u);

    // Flag values: the entry of the flag's highest bit, from the first set whose record for the
    // code carries the flag (valid or not).
    EXPECT_EQ(Font->GetFlagValue(u'A', 0x4), 2);
    EXPECT_EQ(Font->GetFlagValue(u'A', 0x2), 101);
    EXPECT_EQ(Font->GetFlagValue(u'A', 0x6), 102);
    EXPECT_EQ(Font->GetFlagValue(u'B', 0x4), 2);
    EXPECT_EQ(Font->GetFlagValue(u'B', 0x2), 0);
    EXPECT_EQ(Font->GetFlagValue(u'A', 0), 0);
    EXPECT_EQ(Font->GetFlagValue(u'C', 0x4), 0);
}

TEST_F(KQxFontTest, TagOneZeroAndAGlyphOfWidthZeroInTheFirstSet) {
    FGlyphFileBytes f;
    f.Tag("v1.0").Int(9).Int(7).Int(2).Int('x').Int(1).Glyph(0, 0, 0, 9).Int('w').Int(3).Glyph(1, 1, 1, 9).Glyph(2, 4, 0, 9).Glyph(3, 5, 0, 0);
    ASSERT_EQ(Load(f), 0);
    EXPECT_EQ(Font->GetFormat(), 0);
    EXPECT_EQ(Font->GetHeaderA(), 9);
    ASSERT_NE(Font->GetGlyph(u'x'), nullptr);
    EXPECT_EQ(Font->GetGlyph(u'x')->Width, 4);
    EXPECT_EQ(Font->GetGlyph(u'y'), nullptr);  // height 0
    EXPECT_NE(Font->GetGlyph(u'w'), nullptr);  // width 1 is valid
}

// Text is measured through the direct glyph table: for every code unit it answers the glyph that
// the walk over the sets finds, whatever the sets' order, overlaps, invalid records and codes
// outside the 16-bit range; after an unload or a new file it answers for what is loaded then.
TEST_F(KQxFontTest, TheDirectGlyphTableAnswersAsTheSetWalk) {
    struct FCase {
        const char* Name;
        FGlyphFileBytes File;
    };
    FGlyphFileBytes overlapping;  // format 0: a later set under an earlier one, gaps between
    overlapping.Int(0).Int(0).Int(3);
    overlapping.Int('a').Int(3).Glyph(1, 0, 0, 9).Glyph(2, 4, 0, 9).Glyph(3, 4, 0, 0);
    overlapping.Int('a').Int(4).Glyph(4, 5, 0, 9).Glyph(5, 5, 0, 9).Glyph(6, 5, 0, 9).Glyph(7, 5, 0, 9);
    overlapping.Int(0x4E00).Int(2).Glyph(8, 12, 0, 12).Glyph(9, 12, 0, 12);
    FGlyphFileBytes edges;  // format 0: sets that start below 0 and run past U+FFFF
    edges.Int(0).Int(0).Int(2);
    edges.Int(-2).Int(4).Glyph(1, 3, 0, 3).Glyph(2, 3, 0, 3).Glyph(3, 3, 0, 3).Glyph(4, 3, 0, 3);
    edges.Int(0xFFFE).Int(3).Glyph(5, 3, 0, 3).Glyph(6, 3, 0, 3).Glyph(7, 3, 0, 3);
    FGlyphFileBytes extended;  // format 1: the first valid record in set order, as before
    extended.Tag("v1.1").Int(0).Int(0).Int(2);
    extended.Int('A').Int(2).FlagTable(0).Glyph(1, 0, 1, 10).Int(0x4).Glyph(2, 5, 2, 10).Int(0x4);
    extended.Int('A').Int(3).FlagTable(100).Glyph(3, 8, 3, 10).Int(0x6).Glyph(4, 9, 4, 10).Int(0).Glyph(5, 9, 5, 10).Int(0);
    const std::vector<FCase> cases = {{"overlapping", overlapping}, {"edges", edges}, {"extended", extended}};
    // The set walk as GetGlyph answers it, code by code.
    const auto expectSameAsWalk = [&](const char* name) {
        INT found = 0;
        for (DWORD code = 0; code <= 0xFFFF; ++code) {
            const FQxGlyph* walked = Font->GetGlyph((TCHAR)code);
            found += walked != nullptr;
            ASSERT_EQ(Font->LookupGlyph((TCHAR)code), walked) << name << " at " << code;
        }
        EXPECT_GT(found, 0) << name;
    };
    for (const FCase& c : cases) {
        ASSERT_EQ(Load(c.File), 0) << c.Name;
        expectSameAsWalk(c.Name);
    }
    // The overlapping font's answers by value: 'a' from the second set (the first's has width
    // 0), 'b' from the first, 'c' from the second (the first's has height 0), 'd' only there.
    ASSERT_EQ(Load(overlapping), 0);
    const std::vector<std::pair<TCHAR, INT>> a = {{u'a', 4}, {u'b', 2}, {u'c', 6}, {u'd', 7}, {0x4E01, 9}};
    for (const auto& [code, glyphA] : a) {
        ASSERT_NE(Font->LookupGlyph(code), nullptr) << (int)code;
        EXPECT_EQ(Font->LookupGlyph(code)->A, glyphA) << (int)code;
    }
    EXPECT_EQ(Font->LookupGlyph(u'e'), nullptr);
    EXPECT_EQ(Font->LookupGlyph(0x4E02), nullptr);
    Font->UnloadFont();
    EXPECT_EQ(Font->LookupGlyph(u'a'), nullptr);
    EXPECT_EQ(Font->LookupGlyph(0x4E00), nullptr);
}

TEST_F(KQxFontTest, NoSetsStillLoadsTheTextureAndUnloadLetsItGo) {
    UTexture* texture = UTexture::Declare(TEXT("Fonts.Test"), 8, 8);
    ASSERT_EQ(Load(FGlyphFileBytes().Tag("v1.1").Int(3).Int(4).Int(0)), 0);
    EXPECT_EQ(Font->GetSetCount(), 0);
    EXPECT_EQ(Font->GetGlyph(u'A'), nullptr);
    EXPECT_EQ(Font->GetTexture(), texture);
    Font->UnloadFont();
    EXPECT_FALSE(texture->GetFlags() & RF_NotForGC);
    EXPECT_EQ(Font->GetTexture(), nullptr);
    EXPECT_FALSE(Font->HasTexture());
    EXPECT_EQ(Font->GetHeaderA(), 0);
    EXPECT_EQ(Font->GetFormat(), 0);
}

TEST_F(KQxFontTest, AMissingTextureStillLoadsTheGlyphs) {
    ASSERT_EQ(Load(FGlyphFileBytes().Int(5).Int(4).Int(1).Int('A').Int(1).Glyph(0, 5, 0, 5), TEXT("Fonts.Nowhere")), 0);
    EXPECT_NE(Font->GetGlyph(u'A'), nullptr);
    EXPECT_EQ(Font->GetTexture(), nullptr);
    EXPECT_FALSE(Font->HasTexture());
    EXPECT_EQ(Font->GetBlendMaterial(1), nullptr);
}

TEST_F(KQxFontTest, DamagedFilesLoadNothingAndSayWhy) {
    struct Case {
        FGlyphFileBytes Bytes;
        const TCHAR* Why;
    };
    std::vector<Case> cases;
    cases.push_back({FGlyphFileBytes(), TEXT("the header is cut short")});
    cases.push_back({FGlyphFileBytes().Tag("v1.0").Int(1), TEXT("the header is cut short")});
    cases.push_back({FGlyphFileBytes().Int(0).Int(0).Int(-1), TEXT("the set count -1 does not fit the file")});
    cases.push_back({FGlyphFileBytes().Int(0).Int(0).Int(1000000).Int(32).Int(0),
                     TEXT("the set count 1000000 does not fit the file")});
    cases.push_back({FGlyphFileBytes().Int(0).Int(0).Int(2).Int(32).Int(1).Glyph(0, 5, 0, 5).Int(33),
                     TEXT("set 1 is cut short")});
    cases.push_back({FGlyphFileBytes().Int(0).Int(0).Int(1).Int(32).Int(2).Glyph(0, 1, 0, 1),
                     TEXT("set 0 declares 2 glyphs that the file does not hold")});
    cases.push_back({FGlyphFileBytes().Int(0).Int(0).Int(1).Int(32).Int(-5).Int(0),
                     TEXT("set 0 declares -5 glyphs that the file does not hold")});
    // The second set ends early: the first, whole, is not kept either.
    cases.push_back({FGlyphFileBytes().Int(0).Int(0).Int(2).Int(32).Int(1).Glyph(0, 5, 0, 5).Int(64).Int(1).Int(0),
                     TEXT("set 1 declares 1 glyphs that the file does not hold")});
    cases.push_back({FGlyphFileBytes().Tag("v1.1").Int(0).Int(0).Int(1).Int(32).Int(1).Int(0),
                     TEXT("the set count 1 does not fit the file")});
    {
        FGlyphFileBytes f;
        f.Tag("v1.1").Int(0).Int(0).Int(2).Int(32).Int(1).FlagTable(0).Glyph(0, 5, 0, 5).Int(0).Int(32).Int(0);
        for (int i = 0; i < 30; ++i) f.Int(0);
        cases.push_back({f, TEXT("the flag table of set 1 is cut short")});
    }
    cases.push_back({FGlyphFileBytes().Tag("v1.1").Int(0).Int(0).Int(1).Int(32).Int(1).FlagTable(0).Glyph(0, 5, 0, 5),
                     TEXT("set 0 declares 1 glyphs that the file does not hold")});
    cases.push_back({FGlyphFileBytes().Int(0).Int(0).Int(1).Int(32).Int(2).Glyph(0, 5, 0, 9).Glyph(0, 8193, 0, 9),
                     TEXT("glyph 1 of set 0 is larger than 8192 pixels")});
    cases.push_back({FGlyphFileBytes().Tag("v1.1").Int(0).Int(0).Int(1).Int(32).Int(1).FlagTable(0).Glyph(0, 5, 0, 9000).Int(0),
                     TEXT("glyph 0 of set 0 is larger than 8192 pixels")});
    UTexture::Declare(TEXT("Fonts.Test"), 8, 8);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A font that held glyphs before keeps none of them.
        ASSERT_EQ(Load(FGlyphFileBytes().Int(5).Int(4).Int(1).Int(32).Int(1).Glyph(0, 5, 0, 5)), 0);
        const FString line = FString(TEXT("Glyph font test.gly: ")) + cases[i].Why;
        Log->ExpectLine(line);
        EXPECT_EQ(Load(cases[i].Bytes), -1);
        EXPECT_EQ(Log->Count(line), 1);
        EXPECT_EQ(Font->GetGlyph(u' '), nullptr);
        EXPECT_EQ(Font->GetSetCount(), 0);
        EXPECT_EQ(Font->GetHeaderA(), 0);
        EXPECT_FALSE(Font->HasTexture());
        Log->Clear();
    }
}

TEST_F(KQxFontTest, AMissingOrOversizedFileIsNotRead) {
    Log->ExpectLine(TEXT("Glyph font none.gly: the file cannot be opened"));
    EXPECT_EQ(Font->LoadFont(TEXT("Fonts.Test"), TEXT("none.gly")), -1);
    EXPECT_EQ(Log->Count(TEXT("Glyph font none.gly: the file cannot be opened")), 1);

    // Sixteen megabytes and one byte: refused before it is read.
    std::string big = FGlyphFileBytes().Int(0).Int(0).Int(0).Text();
    big.resize(KQxFont::MaxFileBytes + 1, '\0');
    WriteGameFile("System/big.gly", big);
    Log->ExpectLine(TEXT("Glyph font big.gly: the file is larger than 16 MB"));
    EXPECT_EQ(Font->LoadFont(TEXT("Fonts.Test"), TEXT("big.gly")), -1);
    EXPECT_EQ(Log->Count(TEXT("Glyph font big.gly: the file is larger than 16 MB")), 1);
    big.resize(KQxFont::MaxFileBytes);
    WriteGameFile("System/big.gly", big);
    EXPECT_EQ(Font->LoadFont(TEXT("Fonts.Test"), TEXT("big.gly")), 0);
}

TEST_F(KQxFontTest, TheTwoBlendMaterialsAreSharedAndPointAtTheAskingFont) {
    UTexture* first = UTexture::Declare(TEXT("Fonts.First"), 8, 8);
    UTexture* second = UTexture::Declare(TEXT("Fonts.Second"), 8, 8);
    ASSERT_EQ(Load(FGlyphFileBytes().Int(0).Int(0).Int(0), TEXT("Fonts.First")), 0);
    KQxFont* other = ConstructObject<KQxFont>();
    other->AddToRoot();
    ASSERT_EQ(other->LoadFont(TEXT("Fonts.Second"), TEXT("test.gly")), 0);

    UFinalBlend* a = Font->GetBlendMaterial(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Material, first);
    EXPECT_EQ(a->FrameBufferBlending, 2);
    EXPECT_TRUE(a->ZWrite && a->ZTest && a->AlphaTest && a->TwoSided);
    EXPECT_EQ(a->AlphaRef, 0);
    EXPECT_TRUE(UGlobalTempObjects::IsGlobalObject(a));
    EXPECT_EQ(a->GetOuter(), UObject::GetTransientPackage());
    UFinalBlend* b = Font->GetBlendMaterial(0);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(Font->GetBlendMaterial(7), b);
    EXPECT_EQ(other->GetBlendMaterial(1), a);
    EXPECT_EQ(a->Material, second);

    // The engine clears its temporary objects: the next use makes the materials again.
    UGlobalTempObjects::ClearGlobalObjects();
    UFinalBlend* again = Font->GetBlendMaterial(1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(UObject::IsValidObject(again));
    EXPECT_EQ(again->Material, first);
}

TEST_F(KQxFontTest, TheSampleFontsLoadAndCoverPrintableAscii) {
    UTexture::SetTextureFolder(std::string(KWINDOW_SAMPLE_DIR) + "/Textures");
    for (const char* name : {"Default.gly", "CreditFont.gly"}) {
        SCOPED_TRACE(name);
        std::filesystem::copy_file(std::string(KWINDOW_SAMPLE_DIR) + "/System/" + name, GameDir() + "/System/" + name);
        ASSERT_EQ(Font->LoadFont(TEXT("Fonts.Default"), *FString::FromUtf8(name)), 0);
        EXPECT_GT(Font->GetHeaderA(), 0);
        for (TCHAR c = 0x20; c <= 0x7E; ++c) {
            const FQxGlyph* g = Font->GetGlyph(c);
            ASSERT_NE(g, nullptr) << (int)c;
            EXPECT_EQ(g->Height, Font->GetHeaderA());
        }
        UTexture* t = Font->GetTexture();
        ASSERT_NE(t, nullptr);
        const FQxGlyph* m = Font->GetGlyph(u'M');
        EXPECT_LE(m->A + m->Width, t->USize);
        EXPECT_LE(m->B + m->Height, t->VSize);
        // 'M' has ink: some texel of its cell is opaque.
        int opaque = 0;
        for (int y = 0; y < m->Height; ++y)
            for (int x = 0; x < m->Width; ++x) opaque += t->Pixels(((m->B + y) * t->USize + m->A + x) * 4 + 3) > 128;
        EXPECT_GT(opaque, 5);
    }
}

// The canvas's font slots that load one file share one read of its glyphs: they answer the very
// same glyph records and measure alike, each with its own texture; a file that differs in any
// glyph, in a header value or in its format is read apart and keeps its own answers. Unloading
// one slot leaves the others drawing; the read lapses with its last font.
TEST_F(KQxFontTest, SlotsOfOneFontShareItsGlyphsAndOtherFontsKeepTheirOwn) {
    UTexture* small = UTexture::Declare(TEXT("Fonts.Small"), 8, 8);
    UTexture* other = UTexture::Declare(TEXT("Fonts.Other"), 8, 8);
    const auto font = [](int headerA, int widthOfB, const char* tag) {
        FGlyphFileBytes f;
        if (tag) f.Tag(tag);
        f.Int(headerA).Int(4).Int(1).Int('A').Int(2).Glyph(0, 5, 0, headerA).Glyph(5, widthOfB, 0, headerA);
        if (tag) {  // format 1: the same records with flags
            f = FGlyphFileBytes();
            f.Tag(tag).Int(headerA).Int(4).Int(1).Int('A').Int(2).FlagTable(0);
            f.Glyph(0, 5, 0, headerA).Int(0).Glyph(5, widthOfB, 0, headerA).Int(0);
        }
        return f.Text();
    };
    struct FFile {
        const char* Name;
        std::string Bytes;
    };
    const std::vector<FFile> files = {
        {"System/small.gly", font(6, 3, nullptr)},
        {"System/same.gly", font(6, 3, nullptr)},     // another file, the same bytes
        {"System/wider.gly", font(6, 4, nullptr)},    // one glyph wider
        {"System/taller.gly", font(7, 3, nullptr)},   // another size: header and heights
        {"System/extended.gly", font(6, 3, "v1.1")},  // the same metrics in format 1
    };
    for (const FFile& f : files) WriteGameFile(f.Name, f.Bytes);
    UCanvas* canvas = World->Canvas;
    struct FSlot {
        INT Slot;
        const TCHAR* Texture;
        const TCHAR* File;
        INT WidthOfAB;  // "AB" measured in the slot
        INT Height;
    };
    const std::vector<FSlot> slots = {
        {0, TEXT("Fonts.Small"), TEXT("small.gly"), 8, 6},    {1, TEXT("Fonts.Small"), TEXT("small.gly"), 8, 6},
        {5, TEXT("Fonts.Other"), TEXT("same.gly"), 8, 6},     {6, TEXT("Fonts.Small"), TEXT("wider.gly"), 9, 6},
        {7, TEXT("Fonts.Small"), TEXT("taller.gly"), 8, 7},   {8, TEXT("Fonts.Small"), TEXT("extended.gly"), 8, 6},
    };
    for (const FSlot& s : slots) ASSERT_EQ(canvas->RegisterFont(s.Slot, s.Texture, s.File), 1) << s.Slot;
    const auto slotFont = [&](INT slot) { return Cast<KQxFont>(canvas->GetFont(slot)); };
    for (const FSlot& s : slots) {
        INT w = 0, h = 0;
        canvas->GetTextSize(TEXT("AB"), w, h, 0, 0, 0, s.Slot, 0, 0);
        EXPECT_EQ(w, s.WidthOfAB) << s.Slot;
        EXPECT_EQ(h, s.Height) << s.Slot;
    }
    KQxFont* first = slotFont(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetGlyphSet(), nullptr);
    // Slots 1 and 5 hold the same glyphs (by the same records), 5 with its own texture.
    for (INT slot : {1, 5}) {
        KQxFont* f = slotFont(slot);
        ASSERT_NE(f, nullptr);
        EXPECT_NE(f, first);
        EXPECT_EQ(f->GetGlyphSet(), first->GetGlyphSet()) << slot;
        for (TCHAR c : {u'A', u'B'}) {
            EXPECT_EQ(f->GetGlyph(c), first->GetGlyph(c)) << slot;
            EXPECT_EQ(f->LookupGlyph(c), first->GetGlyph(c)) << slot;
        }
    }
    EXPECT_EQ(slotFont(1)->GetTexture(), small);
    EXPECT_EQ(slotFont(5)->GetTexture(), other);
    // The wider, taller and extended fonts are each read apart.
    for (INT slot : {6, 7, 8}) {
        EXPECT_NE(slotFont(slot)->GetGlyphSet(), first->GetGlyphSet()) << slot;
        EXPECT_NE(slotFont(slot)->GetGlyph(u'B'), first->GetGlyph(u'B')) << slot;
    }
    EXPECT_NE(slotFont(6)->GetGlyphSet(), slotFont(7)->GetGlyphSet());
    EXPECT_EQ(slotFont(6)->GetGlyph(u'B')->Width, 4);
    EXPECT_EQ(slotFont(7)->GetHeaderA(), 7);
    EXPECT_EQ(slotFont(8)->GetFormat(), 1);
    EXPECT_EQ(first->GetFormat(), 0);
    // Unloading slot 0 leaves the slots sharing its glyphs drawing them.
    const std::weak_ptr<const KGlyphSet> shared = [&] {
        for (const std::weak_ptr<const KGlyphSet>& w : KModule().GlyphSets)
            if (w.lock().get() == first->GetGlyphSet()) return w;
        return std::weak_ptr<const KGlyphSet>();
    }();
    ASSERT_FALSE(shared.expired());
    canvas->UnregisterFont(0);
    for (INT slot : {1, 5}) {
        INT w = 0, h = 0;
        canvas->GetTextSize(TEXT("AB"), w, h, 0, 0, 0, slot, 0, 0);
        EXPECT_EQ(w, 8) << slot;
        ASSERT_NE(slotFont(slot)->GetGlyph(u'B'), nullptr);
        EXPECT_EQ(slotFont(slot)->GetGlyph(u'B')->Width, 3);
    }
    canvas->UnregisterFont(1);
    EXPECT_FALSE(shared.expired());
    canvas->UnregisterFont(5);
    EXPECT_TRUE(shared.expired());
}

TEST_F(KQxFontTest, TheCanvasMakesFontsOfTheModulesClass) {
    UClass* cls = Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), nullptr, TEXT("KWindow.QxFont")));
    EXPECT_EQ(cls, KQxFont::StaticClass());
    UTexture::Declare(TEXT("Fonts.Test"), 8, 8);
    WriteGameFile("System/test.gly", FGlyphFileBytes().Int(5).Int(4).Int(1).Int('A').Int(1).Glyph(0, 5, 0, 5).Text());
    ASSERT_EQ(World->Canvas->RegisterFont(4, TEXT("Fonts.Test"), TEXT("test.gly")), 1);
    KQxFont* font = Cast<KQxFont>(World->Canvas->GetFont(4));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetGlyph(u'A')->Width, 5);
    INT w = 0, h = 0;
    World->Canvas->GetTextSize(TEXT("AAA"), w, h, 0, 0, 0, 4, 0, 0);
    EXPECT_EQ(w, 15);
    EXPECT_EQ(h, 5);
}

} // namespace
