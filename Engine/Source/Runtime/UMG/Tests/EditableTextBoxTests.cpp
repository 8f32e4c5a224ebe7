/*
 * Feeds characters and keys to a focused text box through the Slate application, and checks what
 * its change and commit handlers receive. Lambdas record into local arrays that are compared after
 * Enter. The second test focuses a box and holds a key down on a player controller, then checks
 * that game-only input clears both. Keyboard focus is held by the application and not by a test,
 * so each test focuses its own box first.
 */
#include "EditableTextBox.h"
#include "InputCoreTypes.h"
#include "PlayerController.h"
#include "SlateApplication.h"
#include "UObjectGlobals.h"
#include "WidgetBlueprintLibrary.h"
#include "World.h"

#include <gtest/gtest.h>

namespace
{
// Sends one character event at a time up to the terminating null, so an empty string sends
// nothing. Whether a character was handled is not passed on; callers check the text instead.
void Type(const TCHAR* Characters)
{
    for (const TCHAR* Character = Characters; *Character; ++Character)
    {
        FSlateApplication::Get().ProcessKeyChar(*Character);
    }
}
} // namespace

TEST(EditableTextBox, TypingAndEnterReachTheChangeAndCommitHandlers)
{
    UEditableTextBox* const Box = NewObject<UEditableTextBox>();
    // Set before the handlers are bound, so this text never shows up in Changes.
    Box->SetText(FText::FromString(TEXT("a")));
    TArray<FString> Changes;
    TArray<FString> Commits;
    ETextCommit::Type CommitMethod = ETextCommit::Default;
    Box->OnTextChanged.AddLambda([&Changes](const FText& Text) { Changes.Add(Text.ToString()); });
    Box->OnTextCommitted.AddLambda(
        [&Commits, &CommitMethod](const FText& Text, const ETextCommit::Type Method)
        {
            Commits.Add(Text.ToString());
            CommitMethod = Method;
        });

    // Keys reach the field only once it is built and focused.
    Box->SetFocus();
    EXPECT_FALSE(FSlateApplication::Get().ProcessKeyChar(TEXT('x')));
    Box->TakeWidget();
    Box->SetFocus();
    ASSERT_TRUE(Box->HasKeyboardFocus());
    Type(TEXT("ce"));
    EXPECT_EQ(Box->GetText().ToString(), FString(TEXT("ace")));
    EXPECT_TRUE(FSlateApplication::Get().ProcessKeyDown(EKeys::Enter));

    // One change per character, each with the whole text: "a" plus "c" gives "ac", then "e" gives
    // "ace". Enter adds no change.
    EXPECT_EQ(Changes, TArray<FString>({TEXT("ac"), TEXT("ace")}));
    EXPECT_EQ(Commits, TArray<FString>({TEXT("ace")}));
    EXPECT_EQ(CommitMethod, ETextCommit::OnEnter);
    // The commit dropped the focus; the field keeps its text through a rebuild.
    EXPECT_FALSE(Box->HasKeyboardFocus());
    Box->ReleaseSlateResources(true);
    EXPECT_EQ(Box->GetText().ToString(), FString(TEXT("ace")));
}

TEST(WidgetBlueprintLibrary, GameOnlyInputRecordsTheModeReleasesHeldKeysAndDropsWidgetFocus)
{
    UWorld* const World = UWorld::CreateGameWorld();
    APlayerController* const Player = World->GetFirstPlayerController();
    UEditableTextBox* const Box = NewObject<UEditableTextBox>();
    Box->TakeWidget();
    Box->SetFocus();
    Player->InputKey(EKeys::Enter, IE_Pressed);
    // Without a key that is really down, the later check for its release would pass for nothing.
    ASSERT_TRUE(Player->IsInputKeyDown(EKeys::Enter));

    UWidgetBlueprintLibrary::SetInputMode_GameOnly(Player, true);
    EXPECT_EQ(Player->GetInputMode(), EInputMode::GameOnly);
    EXPECT_FALSE(Player->IsInputKeyDown(EKeys::Enter));
    EXPECT_FALSE(Box->HasKeyboardFocus());
    // A null player has to be tolerated; the test only needs the call to return.
    UWidgetBlueprintLibrary::SetInputMode_GameOnly(nullptr, true);
}
