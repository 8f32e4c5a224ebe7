/*
 * Works out the folders for saved data and content, and splits paths at their last slash or dot.
 * For both folders an override set by the program comes first, then the environment, then a
 * default found from the user's home or the executable's location. Non-empty folders end in a
 * slash, so a file name can be appended directly. The splitting helpers work on the text alone and
 * don't touch the disk.
 */
#include "Paths.h"

#include "FileManager.h"
#include "PlatformMisc.h"
#include "Utf8.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace
{
FString& SavedDirOverride()
{
    static FString Dir;
    return Dir;
}

FString& ContentDirOverride()
{
    static FString Dir;
    return Dir;
}

FString WithTrailingSlash(FString Dir)
{
    // Empty stays empty: a slash added here would turn "no folder" into the root.
    if (!Dir.IsEmpty() && !Dir.EndsWith(TEXT("/")))
    {
        Dir.AppendChar(u'/');
    }
    return Dir;
}

// The folder, with a trailing slash, when it is an absolute path in UTF-8. A relative one would depend on the
// working folder.
bool AbsoluteFolder(const char* const Value, FString& OutFolder)
{
    if (Value == nullptr || Value[0] != '/' || !VmUtf8::IsValid(Value))
    {
        return false;
    }
    OutFolder = WithTrailingSlash(FString(Value));
    return true;
}

FString ExecutableDir()
{
    char Buffer[4096];
    // readlink writes no terminator, so one byte is kept free for it.
    const ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
    if (Length <= 0)
    {
        return FString();
    }
    Buffer[Length] = 0;
    return FPaths::GetPath(FString(Buffer));
}

// $HOME, or the account's home folder when HOME is unset or not an absolute UTF-8 path. False when neither
// is.
bool HomeDir(FString& OutFolder)
{
    if (AbsoluteFolder(std::getenv("HOME"), OutFolder))
    {
        return true;
    }
    const long Suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> Buffer(Suggested > 0 ? static_cast<size_t>(Suggested) : 16384);
    // The strings of Entry live in Buffer, so the folder has to reach OutFolder before this
    // function returns.
    passwd Entry{};
    passwd* Found = nullptr;
    return getpwuid_r(getuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found != nullptr &&
           AbsoluteFolder(Found->pw_dir, OutFolder);
}
} // namespace

FString FPaths::ProjectSavedDir()
{
    if (!SavedDirOverride().IsEmpty())
    {
        return SavedDirOverride();
    }
    const FString ProjectFolder = WithTrailingSlash(FString(GInternalProjectName)) + TEXT("Saved/");
    FString DataHome;
    if (AbsoluteFolder(std::getenv("XDG_DATA_HOME"), DataHome))
    {
        return DataHome + ProjectFolder;
    }
    FString Home;
    if (HomeDir(Home))
    {
        return Home + TEXT(".local/share/") + ProjectFolder;
    }
    return FString();
}

void FPaths::SetProjectSavedDirOverride(const FString& Dir)
{
    // An empty Dir stays empty and so removes the override.
    SavedDirOverride() = WithTrailingSlash(Dir);
}

FString FPaths::ProjectContentDir()
{
    if (!ContentDirOverride().IsEmpty())
    {
        return ContentDirOverride();
    }
    const char* FromEnvironment = std::getenv("VOIDMERE_CONTENT_DIR");
    if (FromEnvironment && FromEnvironment[0])
    {
        return WithTrailingSlash(FString(FromEnvironment));
    }
    // The build puts the program in <build>/bin and the content in <build>/Content.
    const FString BinDir = ExecutableDir();
    // For /opt/game/bin/app, BinDir is /opt/game/bin, its parent is /opt/game and the result is
    // /opt/game/Content/. When the executable can't be located, the path is relative to the
    // working folder.
    return BinDir.IsEmpty() ? FString(TEXT("Content/"))
                            : WithTrailingSlash(GetPath(BinDir)) + TEXT("Content/");
}

void FPaths::SetProjectContentDirOverride(const FString& Dir)
{
    ContentDirOverride() = WithTrailingSlash(Dir);
}

FString FPaths::GetPath(const FString& Path)
{
    int32 Slash = INDEX_NONE;
    // The slash itself is dropped: "a/b" gives "a", while "/a" and "a" both give an empty string.
    return Path.FindLastChar(u'/', Slash) ? Path.Left(Slash) : FString();
}

FString FPaths::GetCleanFilename(const FString& Path)
{
    int32 Slash = INDEX_NONE;
    return Path.FindLastChar(u'/', Slash) ? Path.Mid(Slash + 1) : Path;
}

FString FPaths::GetBaseFilename(const FString& Path)
{
    const FString Clean = GetCleanFilename(Path);
    int32 Dot = INDEX_NONE;
    // Only the last dot counts: "a.tar.gz" gives "a.tar", and ".profile" gives an empty name.
    return Clean.FindLastChar(u'.', Dot) ? Clean.Left(Dot) : Clean;
}

FString FPaths::GetExtension(const FString& Path, const bool bIncludeDot)
{
    // Cutting the folder off first keeps the dot in "v1.2/data" from being taken for the start of
    // an extension.
    const FString Clean = GetCleanFilename(Path);
    int32 Dot = INDEX_NONE;
    if (!Clean.FindLastChar(u'.', Dot))
    {
        return FString();
    }
    return Clean.Mid(bIncludeDot ? Dot : Dot + 1);
}
