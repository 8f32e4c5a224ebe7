#pragma once

#include "CoreTypes.h"
#include "UnrealString.h"

// Path helpers. Paths use '/' and folders returned here end with '/'.
class FPaths
{
public:
    // $XDG_DATA_HOME/<project name>/Saved/, else <home>/.local/share/<project name>/Saved/ with $HOME or,
    // failing that, the account's home folder, unless overridden. Each counts only as an absolute path in
    // UTF-8; empty when none is one.
    static FString ProjectSavedDir();
    // Replaces the saved-data folder (the runner's --saved-dir, tests); an empty path restores the default.
    static void SetProjectSavedDirOverride(const FString& Dir);
    // The generated content folder: the override, else $VOIDMERE_CONTENT_DIR, else the Content folder beside
    // the program's bin folder, else "Content/" under the working folder when the program's path is unknown.
    static FString ProjectContentDir();
    static void SetProjectContentDirOverride(const FString& Dir);

    // Joins the parts with single '/' separators (empty parts are skipped).
    template <typename... PathTypes> static FString Combine(const FString& First, const PathTypes&... Rest)
    {
        FString Result = First;
        (Result.PathAppend(FString(Rest)), ...);
        return Result;
    }
    // Everything before the last '/' ("a/b/c.txt" gives "a/b"); empty without one.
    static FString GetPath(const FString& Path);
    // The part after the last '/'.
    static FString GetCleanFilename(const FString& Path);
    // The clean file name without its extension.
    static FString GetBaseFilename(const FString& Path);
    // The extension without the dot (bIncludeDot adds it); empty without one.
    static FString GetExtension(const FString& Path, bool bIncludeDot = false);
};
