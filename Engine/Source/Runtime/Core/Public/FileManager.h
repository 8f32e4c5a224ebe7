#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "UnrealString.h"

// The file system, behind an interface so that tests can make single operations fail.
// Each operation that fails leaves a reason readable with GetLastError().
class IFileManager
{
public:
    virtual ~IFileManager() = default;

    // The process's file manager (the operating system's files).
    static IFileManager& Get();

    // The largest file ReadFile takes: a byte array counts its elements in int32.
    static constexpr int64 MaxReadBytes = 0x7fffffff;

    // Whether anything at all is at the path (a file, a folder, a pipe, a link even when it dangles).
    virtual bool PathExists(const TCHAR* Path) = 0;
    // Size in bytes, or -1 when it is not a readable regular file.
    virtual int64 FileSize(const TCHAR* Filename) = 0;
    // Renames Src to Dest; with bReplace an existing Dest is replaced in one step, without it an existing
    // Dest (of any kind) is never touched and the move fails.
    virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true) = 0;
    // Without bRequireExists a missing file counts as deleted.
    virtual bool Delete(const TCHAR* Filename, bool bRequireExists = false, bool bEvenReadOnly = false,
                        bool bQuiet = false) = 0;
    // With bTree every missing parent is made too; an existing folder is success.
    virtual bool MakeDirectory(const TCHAR* Path, bool bTree = false) = 0;
    // Names (without the folder) of the entries of a folder, "." and ".." left out.
    virtual bool FindFiles(TArray<FString>& OutNames, const TCHAR* Directory) = 0;
    // Reads a whole regular file of at most MaxReadBytes. Anything else (a pipe, a device, a folder) is
    // refused at once, without waiting for a writer.
    virtual bool ReadFile(const TCHAR* Filename, TArray<uint8>& OutBytes) = 0;
    // Creates a file that must not exist yet, writes the bytes, flushes them to the disk and closes it.
    virtual bool WriteNewFile(const TCHAR* Filename, const uint8* Bytes, int64 Count) = 0;
    // Flushes a folder's entries to the disk, so that a rename inside it survives a power cut.
    virtual bool FlushDirectory(const TCHAR* Path) = 0;
    // The file a symbolic link at Path finally leads to; Path itself when it is no link or leads nowhere.
    virtual FString ResolveLink(const TCHAR* Path) = 0;

    const FString& GetLastError() const { return LastError; }

protected:
    FString LastError;
};
