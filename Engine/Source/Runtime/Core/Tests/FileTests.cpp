#include "CoreMinimal.h"
#include "TestWatchdog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class FFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char Template[] = "/tmp/CoreFileTest.XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Dir = Template;
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    FString PathOf(const char* Name) const { return FString((Dir / Name).string()); }

    void WriteBytes(const FString& Path, const std::string& Bytes) const
    {
        std::ofstream(Path.ToUTF8(), std::ios::binary) << Bytes;
    }
    std::string ReadBytes(const FString& Path) const
    {
        std::ifstream File(Path.ToUTF8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(File), {});
    }
    int32 CountEntries() const
    {
        return static_cast<int32>(std::distance(std::filesystem::directory_iterator(Dir), {}));
    }

    std::filesystem::path Dir;
};

// Delegates to the real file system but can make the write or the rename fail.
class FFailingFileManager : public IFileManager
{
public:
    bool bFailWrite = false;
    bool bFailMove = false;
    bool bFailFlushDirectory = false;

    bool PathExists(const TCHAR* P) override { return Real().PathExists(P); }
    int64 FileSize(const TCHAR* F) override { return Real().FileSize(F); }
    bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace) override
    {
        LastError = TEXT("rename refused by the test");
        return !bFailMove && Real().Move(Dest, Src, bReplace);
    }
    bool Delete(const TCHAR* F, bool bRequireExists, bool, bool) override
    {
        return Real().Delete(F, bRequireExists);
    }
    bool MakeDirectory(const TCHAR* P, bool bTree) override { return Real().MakeDirectory(P, bTree); }
    bool FindFiles(TArray<FString>& Out, const TCHAR* D) override { return Real().FindFiles(Out, D); }
    FString ResolveLink(const TCHAR* P) override { return Real().ResolveLink(P); }
    bool ReadFile(const TCHAR* F, TArray<uint8>& Out) override { return Real().ReadFile(F, Out); }
    bool WriteNewFile(const TCHAR* F, const uint8* Bytes, int64 Count) override
    {
        if (bFailWrite)
        {
            // A full disk: part of the data reaches the temporary file, then the write fails.
            Real().WriteNewFile(F, Bytes, Count / 2);
            LastError = TEXT("no space left on the test device");
            return false;
        }
        return Real().WriteNewFile(F, Bytes, Count);
    }
    bool FlushDirectory(const TCHAR* P) override
    {
        LastError = TEXT("folder flush refused by the test");
        return !bFailFlushDirectory && Real().FlushDirectory(P);
    }

private:
    static IFileManager& Real() { return IFileManager::Get(); }
};
} // namespace

TEST_F(FFileTest, AutoDetectWritesOneBytePerCharacterWhenAllAreAscii)
{
    const FString Path = PathOf("highscores.txt");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("5230 ace\n20 bob\n"), *Path));
    EXPECT_EQ(ReadBytes(Path), std::string("5230 ace\n20 bob\n"));
    FString Loaded;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Path));
    EXPECT_EQ(Loaded, FString(TEXT("5230 ace\n20 bob\n")));
}

TEST_F(FFileTest, AutoDetectWritesUtf16LittleEndianOtherwise)
{
    const FString Path = PathOf("highscores.txt");
    const FString Text(TEXT("7 J\u00F6rg\n"));
    ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *Path));
    EXPECT_EQ(ReadBytes(Path), std::string("\xFF\xFE"
                                           "7\0 \0J\0\xF6\0r\0g\0\n\0",
                                           16));
    FString Loaded;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Path));
    EXPECT_EQ(Loaded, Text);
}

TEST_F(FFileTest, LoadDecodesEveryAcceptedEncoding)
{
    const struct
    {
        const char* Name;
        std::string Bytes;
        FString Expected;
    } Cases[] = {
        {"utf16le",
         std::string("\xFF\xFE"
                     "A\0\xE9\0",
                     6),
         FString(TEXT("A\u00E9"))},
        {"utf16be", std::string("\xFE\xFF\0A\0\xE9", 6), FString(TEXT("A\u00E9"))},
        {"utf8bom",
         std::string("\xEF\xBB\xBF"
                     "A\xC3\xA9"),
         FString(TEXT("A\u00E9"))},
        {"utf8", std::string("A\xC3\xA9"), FString(TEXT("A\u00E9"))},
        {"latin1", std::string("A\xE9"), FString(TEXT("A\u00E9"))},
        {"empty", std::string(), FString()},
        {"oddutf16",
         std::string("\xFF\xFE"
                     "A\0B",
                     5),
         FString(TEXT("A"))},
    };
    for (const auto& Case : Cases)
    {
        const FString Path = PathOf(Case.Name);
        WriteBytes(Path, Case.Bytes);
        FString Loaded(TEXT("stale"));
        ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Path)) << Case.Name;
        EXPECT_EQ(Loaded, Case.Expected) << Case.Name;
    }
}

TEST_F(FFileTest, LoadFailsForMissingAndUnreadableFiles)
{
    FString Loaded;
    EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *PathOf("missing.txt")));
    EXPECT_FALSE(FFileHelper::GetLastError().IsEmpty());
    // A folder exists but is not a readable file.
    std::filesystem::create_directory(Dir / "folder.txt");
    EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *PathOf("folder.txt")));
}

TEST_F(FFileTest, LoadRefusesAtOnceWhatIsNotARegularFileOfArraySize)
{
    ASSERT_EQ(mkfifo(PathOf("pipe").ToUTF8().c_str(), 0600), 0);
    std::filesystem::create_directory(Dir / "folder");
    // Sparse: no disk space and no time to make, one byte past what a byte array can count.
    std::ofstream(Dir / "huge");
    ASSERT_EQ(truncate(PathOf("huge").ToUTF8().c_str(), IFileManager::MaxReadBytes + 1), 0);

    const struct
    {
        const char* Label;
        FString Path;
        const char* Reason;
    } Cases[] = {
        {"named pipe without a writer", PathOf("pipe"), "not a regular file"},
        {"folder", PathOf("folder"), "not a regular file"},
        {"character device", FString(TEXT("/dev/zero")), "not a regular file"},
        {"larger than a byte array counts", PathOf("huge"), "larger than"},
    };
    for (const auto& Case : Cases)
    {
        const int Result =
            FTestWatchdog::Run(10,
                               [&Case]
                               {
                                   TArray<uint8> Bytes;
                                   if (FFileHelper::LoadFileToArray(Bytes, *Case.Path))
                                   {
                                       return 1;
                                   }
                                   const FString Error = FFileHelper::GetLastError();
                                   return Error.Contains(Case.Path) && Error.Contains(Case.Reason) ? 0 : 2;
                               });
        EXPECT_EQ(Result, 0) << Case.Label << " (1: read, 2: wrong reason, -1: blocked or crashed)";
    }
}

TEST_F(FFileTest, MoveWithoutReplaceLeavesAnyExistingTargetAlone)
{
    WriteBytes(PathOf("source"), "new");
    WriteBytes(PathOf("file"), "old");
    std::filesystem::create_directory(Dir / "folder");
    std::filesystem::create_symlink(Dir / "nowhere", Dir / "dangling");
    for (const char* const Target : {"file", "folder", "dangling"})
    {
        EXPECT_TRUE(IFileManager::Get().PathExists(*PathOf(Target))) << Target;
        EXPECT_FALSE(IFileManager::Get().Move(*PathOf(Target), *PathOf("source"), false)) << Target;
        EXPECT_TRUE(IFileManager::Get().GetLastError().Contains(TEXT("exists"))) << Target;
    }
    EXPECT_EQ(ReadBytes(PathOf("file")), "old");
    EXPECT_TRUE(IFileManager::Get().Move(*PathOf("moved"), *PathOf("source"), false));
    EXPECT_EQ(ReadBytes(PathOf("moved")), "new");
}

TEST_F(FFileTest, SaveRemovesOnlyTemporaryFilesOfWritersThatAreGone)
{
    const std::string Own = std::to_string(getpid());
    // Beyond any process id the kernel hands out.
    const std::string Gone = "99999999";
    const struct
    {
        std::string Name;
        bool bRemoved;
    } Cases[] = {
        {"scores.txt.tmp-" + Gone + "-3", true},
        {"scores.txt.tmp-" + Own + "-9", true},
        {"scores.txt.tmp-99999999999999999999999-1", true},
        {"scores.txt.tmp-0-1", true},
        // The first process is always running.
        {"scores.txt.tmp-1-1", false},
        {"scores.txt.tmp-" + Gone + "-", false},
        {"scores.txt.tmp-" + Gone, false},
        {"scores.txt.tmp--1", false},
        {"scores.txt.tmp-x-1", false},
        {"scores.txt.tmp-" + Gone + "-1.bak", false},
        {"scores.txt.TMP-" + Gone + "-1", false},
        {"other.txt.tmp-" + Gone + "-1", false},
        {"scores.txt", false},
    };
    for (const auto& Case : Cases)
    {
        WriteBytes(PathOf(Case.Name.c_str()), "x");
    }
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("saved"), *PathOf("scores.txt")));
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(!std::filesystem::exists(Dir / Case.Name), Case.bRemoved) << Case.Name;
    }
    EXPECT_EQ(ReadBytes(PathOf("scores.txt")), "saved");
}

TEST_F(FFileTest, FailedFolderFlushFailsTheSave)
{
    const FString Path = PathOf("scores.txt");
    FFailingFileManager Failing;
    Failing.bFailFlushDirectory = true;
    FString Error;
    EXPECT_FALSE(
        FFileHelper::SaveStringToFile(TEXT("new"), *Path, EEncodingOptions::AutoDetect, &Failing, 0, &Error));
    EXPECT_TRUE(Error.Contains(TEXT("folder flush")));
    // The rename is done by then; only its durability is in doubt.
    EXPECT_EQ(ReadBytes(Path), "new");
    EXPECT_EQ(CountEntries(), 1);
}

TEST_F(FFileTest, SaveMakesMissingFoldersAndReplacesTheFile)
{
    const FString Path = PathOf("a/b/c/file.txt");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("first"), *Path));
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("second"), *Path, EEncodingOptions::ForceUTF8));
    EXPECT_EQ(ReadBytes(Path), std::string("\xEF\xBB\xBF"
                                           "second"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir / "a/b/c"), {}), 1)
        << "no temporary left";
}

TEST_F(FFileTest, SaveThroughALinkReplacesTheFileItLeadsTo)
{
    // A link to a file in another folder, as a user makes to keep a file elsewhere: the link stays, the file
    // it leads to gets the new bytes, and its temporary file goes beside it (a rename cannot cross disks).
    std::filesystem::create_directories(Dir / "kept" / "here");
    WriteBytes(PathOf("kept/here/real.txt"), "old");
    std::filesystem::create_directories(Dir / "saved");
    std::filesystem::create_symlink("../kept/here/real.txt", Dir / "saved" / "link.txt");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("new"), *PathOf("saved/link.txt")));
    EXPECT_TRUE(std::filesystem::is_symlink(Dir / "saved" / "link.txt"));
    EXPECT_EQ(ReadBytes(PathOf("kept/here/real.txt")), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir / "kept/here"), {}), 1)
        << "no temporary left";
}

TEST_F(FFileTest, SaveToAPathThatEndsInAFolderIsRefusedBeforeAnythingIsMade)
{
    for (const char* const Name : {"made/", "made/.", "made/.."})
    {
        EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *PathOf(Name))) << Name;
        EXPECT_TRUE(FFileHelper::GetLastError().Contains(PathOf(Name))) << Name;
        EXPECT_TRUE(FFileHelper::GetLastError().Contains(TEXT("no file name"))) << Name;
        EXPECT_FALSE(std::filesystem::exists(Dir / "made")) << Name;
    }
}

TEST_F(FFileTest, FailedSaveLeavesTheOldFileAndSaysWhy)
{
    const FString Path = PathOf("highscores.txt");
    WriteBytes(Path, "100 old\n");
    FFailingFileManager Failing;
    for (const bool bFailWrite : {true, false})
    {
        Failing.bFailWrite = bFailWrite;
        Failing.bFailMove = !bFailWrite;
        FString Error;
        EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("200 new\n"), *Path, EEncodingOptions::AutoDetect,
                                                   &Failing, 0, &Error));
        EXPECT_FALSE(Error.IsEmpty());
        EXPECT_EQ(FFileHelper::GetLastError(), Error);
        EXPECT_EQ(ReadBytes(Path), "100 old\n");
        EXPECT_EQ(CountEntries(), 1) << "the temporary file is removed";
    }
    // A folder that cannot be made (a file is in its place) fails too.
    EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *PathOf("highscores.txt/inner.txt")));
    EXPECT_EQ(ReadBytes(Path), "100 old\n");
}

TEST(FPathsTest, SavedDirDefaultOverrideAndPathPieces)
{
    const char* OldXdg = std::getenv("XDG_DATA_HOME");
    const std::string Saved = OldXdg ? OldXdg : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(FPaths::ProjectSavedDir(), FString(TEXT("/data/home/CoreTestGame/Saved/")));
    unsetenv("XDG_DATA_HOME");
    const char* const OldHome = std::getenv("HOME");
    const std::string SavedHome = OldHome ? OldHome : "";
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(FPaths::ProjectSavedDir(), FString(TEXT("/home/player/.local/share/CoreTestGame/Saved/")));
    if (OldHome)
    {
        setenv("HOME", SavedHome.c_str(), 1);
    }
    FPaths::SetProjectSavedDirOverride(TEXT("/tmp/run"));
    EXPECT_EQ(FPaths::ProjectSavedDir(), FString(TEXT("/tmp/run/")));
    FPaths::SetProjectSavedDirOverride(FString());
    if (OldXdg)
    {
        setenv("XDG_DATA_HOME", Saved.c_str(), 1);
    }

    EXPECT_EQ(FPaths::Combine(FString(TEXT("a")), TEXT("b/"), TEXT("c.txt")), FString(TEXT("a/b/c.txt")));
    EXPECT_EQ(FPaths::GetPath(TEXT("a/b/c.txt")), FString(TEXT("a/b")));
    EXPECT_EQ(FPaths::GetCleanFilename(TEXT("a/b/c.txt")), FString(TEXT("c.txt")));
    EXPECT_EQ(FPaths::GetBaseFilename(TEXT("a/b/c.txt")), FString(TEXT("c")));
    EXPECT_EQ(FPaths::GetExtension(TEXT("a/b/c.txt")), FString(TEXT("txt")));
}

namespace
{
// Sets or unsets the saved folder's two variables while it lives.
class FScopedSavedDirEnvironment
{
public:
    FScopedSavedDirEnvironment(const char* DataHome, const char* Home)
    {
        const char* const Values[2] = {DataHome, Home};
        for (int Index = 0; Index < 2; ++Index)
        {
            if (const char* const Current = std::getenv(Names[Index]))
            {
                Old[Index] = Current;
            }
            Values[Index] ? setenv(Names[Index], Values[Index], 1) : unsetenv(Names[Index]);
        }
    }
    ~FScopedSavedDirEnvironment()
    {
        for (int Index = 0; Index < 2; ++Index)
        {
            Old[Index] ? setenv(Names[Index], Old[Index]->c_str(), 1) : unsetenv(Names[Index]);
        }
    }
    FScopedSavedDirEnvironment(const FScopedSavedDirEnvironment&) = delete;
    FScopedSavedDirEnvironment& operator=(const FScopedSavedDirEnvironment&) = delete;

private:
    static constexpr const char* Names[2] = {"XDG_DATA_HOME", "HOME"};
    std::optional<std::string> Old[2];
};
} // namespace

TEST(FPathsTest, SavedDirComesOnlyFromAnAbsoluteUtf8Folder)
{
    // Without an absolute HOME the account's home folder stands in (null below), never the current folder.
    const FString AccountSaved =
        FString::FromUTF8(getpwuid(getuid())->pw_dir) + TEXT("/.local/share/CoreTestGame/Saved/");
    const struct
    {
        const char* DataHome;
        const char* Home;
        const TCHAR* Expected;
    } Cases[] = {
        {"/data/\xC3\xA9", "/home/ada", u"/data/\u00E9/CoreTestGame/Saved/"},
        // A relative or malformed data home is passed over for the home folder.
        {"data", "/home/ada", u"/home/ada/.local/share/CoreTestGame/Saved/"},
        {"/data/\xFF", "/home/ada", u"/home/ada/.local/share/CoreTestGame/Saved/"},
        {nullptr, nullptr, nullptr},
        {nullptr, "", nullptr},
        {"", "home/ada", nullptr},
        {nullptr, "/home/\xFF", nullptr},
    };
    for (const auto& Case : Cases)
    {
        const FScopedSavedDirEnvironment Environment(Case.DataHome, Case.Home);
        EXPECT_EQ(FPaths::ProjectSavedDir(), Case.Expected ? FString(Case.Expected) : AccountSaved)
            << (Case.DataHome ? Case.DataHome : "(unset)") << " " << (Case.Home ? Case.Home : "(unset)");
    }
}
