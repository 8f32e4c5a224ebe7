/*
 * Checks how a player controller turns key, axis and mouse input into calls of bound callbacks.
 * The fixture builds a fresh world for each test and binds callbacks that append to Log, so a test
 * can compare both the return value of an input call and the exact order of the callbacks that
 * ran.
 */
#include "EngineMinimal.h"

#include <gtest/gtest.h>

namespace
{
class FPlayerInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateGameWorld();
        Controller = World->GetFirstPlayerController();
        // A fatal failure here makes gtest skip the test body, so the tests use Controller without
        // checking it again.
        ASSERT_NE(Controller, nullptr);
        UInputComponent* Input = Controller->InputComponent;
        Input->BindKey(EKeys::SpaceBar, IE_Pressed, [this] { Log.Add(TEXT("fire")); });
        Input->BindKey(EKeys::Up, IE_Pressed, [this] { Log.Add(TEXT("thrust on")); });
        Input->BindKey(EKeys::Up, IE_Released, [this] { Log.Add(TEXT("thrust off")); });
        Input->BindAxisKey(EKeys::Gamepad_LeftX,
                           [this](const float Value) { Log.Add(FString::SanitizeFloat(Value)); });
        Input->BindMouseMove([this](const FVector2D P) { Log.Add(P.ToString()); });
    }
    // The bound lambdas capture the fixture, so the world that holds them is destroyed while Log
    // still exists.
    void TearDown() override { FUObjectRegistry::DestroyObject(World); }

    UWorld* World = nullptr;
    APlayerController* Controller = nullptr;
    TArray<FString> Log;
};
} // namespace

TEST_F(FPlayerInputTest, BindingsRunOnlyWhileInputIsEnabled)
{
    EXPECT_EQ(Controller->GetWorld(), World);
    EXPECT_TRUE(Controller->InputKey(EKeys::SpaceBar, IE_Pressed));
    EXPECT_FALSE(Controller->InputKey(EKeys::SpaceBar, IE_Released)) << "no release binding";
    EXPECT_TRUE(Controller->InputAxis(EKeys::Gamepad_LeftX, -0.5f));
    EXPECT_TRUE(Controller->InputMouseMove(FVector2D(10.0, 20.0)));
    EXPECT_EQ(Log, (TArray<FString>{TEXT("fire"), TEXT("-0.5"), FVector2D(10.0, 20.0).ToString()}));

    Log.Reset();
    // Disabling must silence all three kinds of input: each call reports false and Log stays
    // empty.
    Controller->DisableInput(nullptr);
    EXPECT_FALSE(Controller->IsInputEnabled());
    EXPECT_FALSE(Controller->InputKey(EKeys::SpaceBar, IE_Pressed));
    EXPECT_FALSE(Controller->InputAxis(EKeys::Gamepad_LeftX, 1.f));
    EXPECT_FALSE(Controller->InputMouseMove(FVector2D(1.0, 1.0)));
    EXPECT_TRUE(Log.IsEmpty());

    // Another controller's enable does not touch this one; its own (or null) does.
    APlayerController* Second = World->SpawnPlayerController();
    Controller->EnableInput(Second);
    EXPECT_FALSE(Controller->IsInputEnabled());
    Controller->EnableInput(Controller);
    EXPECT_TRUE(Controller->InputKey(EKeys::SpaceBar, IE_Pressed));
    EXPECT_EQ(Log, (TArray<FString>{TEXT("fire")}));
}

TEST_F(FPlayerInputTest, FlushReleasesHeldKeys)
{
    Controller->InputKey(EKeys::Up, IE_Pressed);
    EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::Up));
    // Flushing a held key runs its release binding, as if the player had let go.
    Controller->FlushPressedKeys();
    EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::Up));
    EXPECT_EQ(Log, (TArray<FString>{TEXT("thrust on"), TEXT("thrust off")}));
    // No key is held now, so a second flush adds no further release.
    Controller->FlushPressedKeys();
    EXPECT_EQ(Log.Num(), 2);

    Controller->SetInputMode(FInputModeGameOnly());
    EXPECT_EQ(Controller->GetInputMode(), EInputMode::GameOnly);
}
