#include "CoreMinimal.h"

#include <gtest/gtest.h>

DEFINE_LOG_CATEGORY_STATIC(LogCoreTest, Log, All);

namespace
{
int32 GStartups = 0;
int32 GShutdowns = 0;

class FCountingModule : public IModuleInterface
{
public:
    void StartupModule() override { ++GStartups; }
    void ShutdownModule() override { ++GShutdowns; }
};
} // namespace

IMPLEMENT_MODULE(FCountingModule, CoreTestCounting)
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, CoreTestGame, "CoreTestGame")

TEST(LogTest, CaptureCollectsLinesAndVerbosityFilters)
{
    FLogCapture Capture;
    UE_LOG(LogCoreTest, Warning, TEXT("Could not save '%s': %s"), TEXT("/x/highscores.txt"),
           TEXT("disk full"));
    UE_LOG(LogCoreTest, Verbose, TEXT("hidden at the default verbosity"));
    ASSERT_EQ(Capture.GetLines().Num(), 1);
    EXPECT_EQ(Capture.GetLines()[0].Category, FString(TEXT("LogCoreTest")));
    EXPECT_EQ(Capture.GetLines()[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_TRUE(Capture.Contains(TEXT("highscores.txt"), ELogVerbosity::Warning));
    EXPECT_FALSE(Capture.Contains(TEXT("highscores.txt"), ELogVerbosity::Error));
}

TEST(LogTest, APrintedLineStaysOneLineWhateverItQuotes)
{
    testing::internal::CaptureStderr();
    UE_LOG(LogCoreTest, Warning, TEXT("cannot read '%s'"), TEXT("/x/two\nlines\t\u00E9.txt"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "LogCoreTest: Warning: cannot read '/x/two\\x0alines\\x09\xC3\xA9.txt'\n");
}

TEST(ModuleTest, StaticRegistrationLoadAndShutdown)
{
    FModuleManager& Manager = FModuleManager::Get();
    const TArray<FName> Names = Manager.GetRegisteredModuleNames();
    EXPECT_TRUE(Names.Contains(FName(TEXT("CoreTestCounting"))));
    EXPECT_TRUE(Names.Contains(FName(TEXT("CoreTestGame"))));
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestCounting")));

    IModuleInterface* Module = Manager.LoadModule(TEXT("CoreTestCounting"));
    ASSERT_NE(Module, nullptr);
    EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestCounting")), Module);
    EXPECT_EQ(GStartups, 1);
    EXPECT_FALSE(Module->IsGameModule());
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());

    IModuleInterface* Game = Manager.LoadModule(TEXT("CoreTestGame"));
    ASSERT_NE(Game, nullptr);
    EXPECT_TRUE(Game->IsGameModule());
    EXPECT_EQ(FString(GInternalProjectName), FString(TEXT("CoreTestGame")));
    EXPECT_EQ(FString(FPlatformMisc::GetUBTTargetName()), FString(TEXT("CoreTestGame")));

    {
        FLogCapture Quiet;
        EXPECT_EQ(Manager.LoadModule(TEXT("NoSuchModule")), nullptr);
    }
    Manager.ShutdownAllModules();
    EXPECT_EQ(GShutdowns, 1);
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestCounting")));
}
