#include "Paths.h"

#include "FileManager.h"
#include "PlatformMisc.h"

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
    if (!Dir.IsEmpty() && !Dir.EndsWith(TEXT("/")))
    {
        Dir.AppendChar(u'/');
    }
    return Dir;
}

FString ExecutableDir()
{
    char Buffer[4096];
    const ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
    if (Length <= 0)
    {
        return FString();
    }
    Buffer[Length] = 0;
    return FPaths::GetPath(FString(Buffer));
}
// $HOME, or the account's home folder when HOME is unset or not absolute: a relative folder would put the
// saved data under whatever folder the program was started from. Empty when neither is known.
FString HomeDir()
{
    const char* const Home = std::getenv("HOME");
    if (Home && Home[0] == '/')
    {
        return FString(Home);
    }
    const long Suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> Buffer(Suggested > 0 ? static_cast<size_t>(Suggested) : 16384);
    passwd Entry{};
    passwd* Found = nullptr;
    if (getpwuid_r(getuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found && Found->pw_dir &&
        Found->pw_dir[0] == '/')
    {
        return FString(Found->pw_dir);
    }
    return FString();
}
} // namespace

FString FPaths::ProjectSavedDir()
{
    if (!SavedDirOverride().IsEmpty())
    {
        return SavedDirOverride();
    }
    const FString ProjectFolder = WithTrailingSlash(FString(GInternalProjectName)) + TEXT("Saved/");
    const char* DataHome = std::getenv("XDG_DATA_HOME");
    if (DataHome && DataHome[0] == '/')
    {
        return WithTrailingSlash(FString(DataHome)) + ProjectFolder;
    }
    return WithTrailingSlash(HomeDir()) + TEXT(".local/share/") + ProjectFolder;
}

void FPaths::SetProjectSavedDirOverride(const FString& Dir)
{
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
    return Clean.FindLastChar(u'.', Dot) ? Clean.Left(Dot) : Clean;
}

FString FPaths::GetExtension(const FString& Path, const bool bIncludeDot)
{
    const FString Clean = GetCleanFilename(Path);
    int32 Dot = INDEX_NONE;
    if (!Clean.FindLastChar(u'.', Dot))
    {
        return FString();
    }
    return Clean.Mid(bIncludeDot ? Dot : Dot + 1);
}
