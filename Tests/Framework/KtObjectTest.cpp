#include "FrameworkWorld.h"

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
