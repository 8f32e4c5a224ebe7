/*
 * Tests the viewport's widget list and tick list, the choice of game mode at level start-up, and
 * the JSON that the trace produces. The viewport tests create a viewport without a world, while
 * the start-up test needs a full game world. Start-up functions and the trace reporter are state
 * shared by the whole process, so the test that sets them also clears them.
 */
#include "EngineMinimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// The smallest concrete widget: it has no size and paints nothing, returning the layer it was
// given. The tests only compare its identity.
class STestLeaf : public SLeafWidget
{
public:
    FVector2D ComputeDesiredSize(float) const override { return FVector2D::ZeroVector; }
    int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&,
                  const int32 LayerId, const FWidgetStyle&, bool) const override
    {
        return LayerId;
    }
};

// Adds nothing to its base; a distinct type lets Cast tell whether the start-up's choice of mode
// took effect.
class ATestGameMode : public AGameModeBase
{
};

// Registers the class under the name that the start-up test later passes to FindClass.
FCompiledInRegistrant GRegisterTestGameMode(
    []
    {
        RegisterCompiledInInfo(TEXT("/Script/EngineTest"),
                               TClassRegistration<ATestGameMode, AGameModeBase>(TEXT("TestGameMode")));
    });
} // namespace

TEST(GameViewportTest, WidgetsPaintInZOrderThenInOrderOfAdding)
{
    UGameViewportClient* Viewport = NewObject<UGameViewportClient>();
    const TSharedRef<SWidget> A = MakeShared<STestLeaf>();
    const TSharedRef<SWidget> B = MakeShared<STestLeaf>();
    const TSharedRef<SWidget> C = MakeShared<STestLeaf>();
    Viewport->AddViewportWidgetContent(A, 5);
    Viewport->AddViewportWidgetContent(B, 0);
    Viewport->AddViewportWidgetContent(C, 5);
    ASSERT_EQ(Viewport->GetViewportWidgets().Num(), 3);
    // B comes first with order 0; A and C share order 5 and keep the order in which they were
    // added.
    EXPECT_EQ(Viewport->GetViewportWidgets()[0].Widget, B);
    EXPECT_EQ(Viewport->GetViewportWidgets()[1].Widget, A);
    EXPECT_EQ(Viewport->GetViewportWidgets()[2].Widget, C);
    // Adding a widget again moves it instead of duplicating it: with order 9, B goes behind A and
    // C, and the count stays 3.
    Viewport->AddViewportWidgetContent(B, 9);
    EXPECT_EQ(Viewport->GetViewportWidgets().Num(), 3);
    EXPECT_EQ(Viewport->GetViewportWidgets()[2].Widget, B);
    Viewport->RemoveViewportWidgetContent(A);
    EXPECT_FALSE(Viewport->HasViewportWidget(A));
    EXPECT_EQ(Viewport->GetViewportWidgets().Num(), 2);
}

TEST(GameViewportTest, TicksSkipRemovedAndDestroyedOwners)
{
    UGameViewportClient* Viewport = NewObject<UGameViewportClient>();
    UObject* First = NewObject<UObject>();
    UObject* Second = NewObject<UObject>();
    UObject* Third = NewObject<UObject>();
    TArray<FString> Ticks;
    // The callback changes the tick list while it is being walked. Second, removed before its
    // turn, must not run in this pass, and Third, added during it, must wait for the next one.
    Viewport->AddTickable(First,
                          [&](const FGeometry&, float Dt)
                          {
                              Ticks.Add(FString::Printf(TEXT("first %.2f"), Dt));
                              Viewport->RemoveTickable(Second);
                              Viewport->AddTickable(Third, [&](const FGeometry&, float)
                                                    { Ticks.Add(TEXT("third")); });
                          });
    Viewport->AddTickable(Second, [&](const FGeometry&, float) { Ticks.Add(TEXT("second")); });
    Viewport->TickViewportWidgets(FGeometry(), 0.25f);
    EXPECT_EQ(Ticks, (TArray<FString>{TEXT("first 0.25")}));
    EXPECT_EQ(Viewport->GetTickableOwners(), (TArray<UObject*>{First, Third}));

    Ticks.Reset();
    // The owner is destroyed without RemoveTickable, so the next pass has to notice this itself,
    // skip the callback and drop the entry.
    FUObjectRegistry::DestroyObject(First);
    Viewport->TickViewportWidgets(FGeometry(), 0.5f);
    EXPECT_EQ(Ticks, (TArray<FString>{TEXT("third")}));
    EXPECT_EQ(Viewport->GetTickableOwners(), (TArray<UObject*>{Third}));
}

TEST(WorldTest, StartupSelectsTheGameModeAndTraceReportsState)
{
    // Start-up functions left by an earlier test would make the first Run return true.
    FLevelStartup::ClearForTests();
    UWorld* World = UWorld::CreateGameWorld();
    EXPECT_FALSE(FLevelStartup::Run(*World));
    FLevelStartup::Register(
        [](UWorld& InWorld)
        { InWorld.SetGameMode(FReflectionRegistry::Get().FindClass(TEXT("TestGameMode"))); });
    EXPECT_TRUE(FLevelStartup::Run(*World));
    EXPECT_NE(Cast<ATestGameMode>(World->GetAuthGameMode()), nullptr);
    EXPECT_EQ(UGameplayStatics::GetGameMode(World->GetFirstPlayerController()), World->GetAuthGameMode());
    EXPECT_EQ(UGameplayStatics::GetPlayerController(World->GetGameViewport(), 0),
              World->GetFirstPlayerController());
    // Null does not leave the world without a mode: the test's own mode goes, but another takes
    // its place.
    World->SetGameMode(nullptr);
    EXPECT_EQ(Cast<ATestGameMode>(World->GetAuthGameMode()), nullptr);
    EXPECT_NE(World->GetAuthGameMode(), nullptr);
    FLevelStartup::ClearForTests();

    EXPECT_EQ(FGameTrace::Report(), FString(TEXT("{}")));
    FGameTrace::SetReporter([] { return FString(TEXT("{\"state\":2}")); });
    EXPECT_EQ(FGameTrace::Report(), FString(TEXT("{\"state\":2}")));
    FGameTrace::SetReporter(nullptr);
    EXPECT_FALSE(FGameTrace::HasReporter());
    FUObjectRegistry::DestroyObject(World);
}

TEST(WorldTest, TraceNumbersAreJsonEvenWhenNotFinite)
{
    // The double nearest to 1.005 lies slightly below it, hence "1.00". 1e20 must be written out
    // without an exponent, and JSON has no NaN or infinity, so those become null.
    const struct
    {
        double Value;
        int32 Decimals;
        const char* Expected;
    } Cases[] = {
        {1.005, 2, "1.00"},
        {-3.25, 6, "-3.250000"},
        {1e20, 0, "100000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "null"},
        {std::numeric_limits<double>::infinity(), 2, "null"},
        {-std::numeric_limits<double>::infinity(), 6, "null"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(FGameTrace::Number(Case.Value, Case.Decimals), FString(Case.Expected)) << Case.Expected;
    }
}
