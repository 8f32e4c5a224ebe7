/*
 * Implements IFileManager with POSIX and Linux calls, behind the single object that Get returns.
 * Paths are converted to UTF-8 for the system. Operations that return false put a readable reason
 * in LastError, except the plain query PathExists. Success does not clear LastError, so it means
 * something only right after a failure.
 */
#include "FileManager.h"

#include "PlatformFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string Native(const TCHAR* Path)
{
    return FString(Path).ToUTF8();
}

// Takes the error number by value, so nothing done while formatting can change it.
FString ErrnoText(const TCHAR* What, const TCHAR* Path, const int Error)
{
    return FString::Printf(TEXT("%s '%s': %s"), What, Path, std::strerror(Error));
}

// The operating system's files.
class FFileManagerGeneric final : public IFileManager
{
public:
    bool PathExists(const TCHAR* Path) override
    {
        struct stat Info;
        // lstat looks at the link itself, so a link to a missing file still exists. Move relies on
        // this when it must not replace anything.
        return lstat(Native(Path).c_str(), &Info) == 0;
    }

    // Follows links, unlike PathExists, so a link to a folder counts as a folder.
    static bool DirectoryExists(const TCHAR* Path)
    {
        struct stat Info;
        return stat(Native(Path).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
    }

    // An empty file gives 0; -1 stands for a missing file and for anything that is not a regular
    // file, such as a folder.
    int64 FileSize(const TCHAR* Filename) override
    {
        struct stat Info;
        if (stat(Native(Filename).c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
        {
            return -1;
        }
        return static_cast<int64>(Info.st_size);
    }

    bool Move(const TCHAR* Dest, const TCHAR* Src, const bool bReplace) override
    {
        const std::string NativeSrc = Native(Src);
        const std::string NativeDest = Native(Dest);
        int Result = 0;
        if (bReplace)
        {
            // Replaces the destination in one step, so other processes see either the old file or
            // the new one. It fails across file systems.
            Result = std::rename(NativeSrc.c_str(), NativeDest.c_str());
        }
        else
        {
            // The kernel checks for the destination and renames in one step, so a file created in
            // between cannot be overwritten.
            Result = renameat2(AT_FDCWD, NativeSrc.c_str(), AT_FDCWD, NativeDest.c_str(), RENAME_NOREPLACE);
            if (Result != 0 && (errno == EINVAL || errno == ENOSYS))
            {
                // A file system without the no-replace rename: check first, leaving only a narrow race.
                if (PathExists(Dest))
                {
                    // Result still holds the failure of the first attempt, so setting errno is
                    // enough to report an existing target below.
                    errno = EEXIST;
                }
                else
                {
                    Result = std::rename(NativeSrc.c_str(), NativeDest.c_str());
                }
            }
        }
        if (Result != 0)
        {
            // Saved at once, since building the message may change errno.
            const int Error = errno;
            LastError =
                Error == EEXIST
                    ? FString::Printf(TEXT("cannot move '%s' to '%s': the target exists"), Src, Dest)
                    : FString::Printf(TEXT("cannot move '%s' to '%s': %s"), Src, Dest, std::strerror(Error));
            return false;
        }
        return true;
    }

    // Removes a link rather than the file it leads to, and fails on folders. The two unnamed flags
    // are ignored.
    bool Delete(const TCHAR* Filename, const bool bRequireExists, bool, bool) override
    {
        if (unlink(Native(Filename).c_str()) != 0)
        {
            const int Error = errno;
            if (Error == ENOENT && !bRequireExists)
            {
                return true;
            }
            LastError = ErrnoText(TEXT("cannot delete"), Filename, Error);
            return false;
        }
        return true;
    }

    // With bTree the missing parents are made first by recursion: "a/b/c" asks for "a/b", which
    // asks for "a", and each level is then created on the way back. An empty path means the
    // current folder and succeeds.
    bool MakeDirectory(const TCHAR* Path, const bool bTree) override
    {
        const FString Dir = FString(Path);
        if (Dir.IsEmpty() || DirectoryExists(*Dir))
        {
            return true;
        }
        if (bTree)
        {
            FString Parent = Dir;
            // Without this, "a/b/" would give "a/b" as its own parent. A lone "/" is kept.
            while (Parent.EndsWith(TEXT("/")) && Parent.Len() > 1)
            {
                Parent.LeftChopInline(1);
            }
            int32 Slash = INDEX_NONE;
            // Slash is 0 for "/a", whose parent is the root, and the recursion ends there.
            if (Parent.FindLastChar(u'/', Slash) && Slash > 0 && !MakeDirectory(*Parent.Left(Slash), true))
            {
                return false;
            }
        }
        // EEXIST is let through because another process may have made the folder since the check
        // above; the check below then tells a folder from a file.
        if (mkdir(Native(*Dir).c_str(), 0777) != 0 && errno != EEXIST)
        {
            LastError = ErrnoText(TEXT("cannot make the folder"), *Dir, errno);
            return false;
        }
        if (!DirectoryExists(*Dir))
        {
            LastError = FString::Printf(TEXT("cannot make the folder '%s': a file is in the way"), *Dir);
            return false;
        }
        return true;
    }

    // Gives bare names without the folder, in the order the system lists them, which is not
    // sorted. Subfolders are included.
    bool FindFiles(TArray<FString>& OutNames, const TCHAR* Directory) override
    {
        OutNames.Reset();
        DIR* const Folder = opendir(Native(Directory).c_str());
        if (Folder == nullptr)
        {
            LastError = ErrnoText(TEXT("cannot list"), Directory, errno);
            return false;
        }
        while (const dirent* const Entry = readdir(Folder))
        {
            if (std::strcmp(Entry->d_name, ".") != 0 && std::strcmp(Entry->d_name, "..") != 0)
            {
                OutNames.Add(FString::FromUTF8(Entry->d_name));
            }
        }
        closedir(Folder);
        return true;
    }

    // OutBytes is empty after any failure, so a caller never sees half a file. ReadOpenFile leaves
    // the descriptor open on every path, and it is closed once here.
    bool ReadFile(const TCHAR* Filename, TArray<uint8>& OutBytes) override
    {
        OutBytes.Reset();
        // A named pipe is opened without waiting for a writer, then refused as no regular file.
        const int File = FPlatformFile::OpenWithoutWaiting(Native(Filename).c_str(), O_RDONLY);
        if (File < 0)
        {
            LastError = ErrnoText(TEXT("cannot open"), Filename, errno);
            return false;
        }
        const bool bRead = ReadOpenFile(File, Filename, OutBytes);
        close(File);
        if (!bRead)
        {
            OutBytes.Reset();
        }
        return bRead;
    }

    // Refuses a name that already exists. A failure after the file was created leaves it there,
    // perhaps incomplete, for the caller to delete, as SaveArrayToFile does.
    bool WriteNewFile(const TCHAR* Filename, const uint8* Bytes, const int64 Count) override
    {
        const int File = open(Native(Filename).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (File < 0)
        {
            LastError = ErrnoText(TEXT("cannot create"), Filename, errno);
            return false;
        }
        int64 Written = 0;
        while (Written < Count)
        {
            // The system may take fewer bytes than offered. If it takes 65536 of 100000, the next
            // round offers the remaining 34464.
            const ssize_t Result = write(File, Bytes + Written, static_cast<size_t>(Count - Written));
            if (Result < 0)
            {
                if (errno == EINTR)
                {
                    continue;
                }
                LastError = ErrnoText(TEXT("cannot write"), Filename, errno);
                close(File);
                return false;
            }
            Written += Result;
        }
        // Forces the content to disk before success is reported. Otherwise a rename that follows
        // could outlast a power cut while the data does not.
        if (fsync(File) != 0)
        {
            LastError = ErrnoText(TEXT("cannot flush"), Filename, errno);
            close(File);
            return false;
        }
        // Some file systems report a delayed write error only on close, so its result counts too.
        if (close(File) != 0)
        {
            LastError = ErrnoText(TEXT("cannot close"), Filename, errno);
            return false;
        }
        return true;
    }

    // Flushing a file does not cover its name. The entry made by a rename belongs to the folder,
    // which needs its own fsync.
    bool FlushDirectory(const TCHAR* Path) override
    {
        const int Folder = open(Native(Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (Folder < 0)
        {
            LastError = ErrnoText(TEXT("cannot open the folder"), Path, errno);
            return false;
        }
        if (fsync(Folder) != 0)
        {
            LastError = ErrnoText(TEXT("cannot flush the folder"), Path, errno);
            close(Folder);
            return false;
        }
        close(Folder);
        return true;
    }

    // Only a link in the last part of the path is resolved, through the whole chain to an absolute
    // path. Ordinary files, missing files and links that lead nowhere come back unchanged.
    FString ResolveLink(const TCHAR* Path) override
    {
        const std::string NativePath = Native(Path);
        struct stat Info;
        if (lstat(NativePath.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
        {
            return FString(Path);
        }
        // Given a null buffer, realpath allocates the result, which must be released with free.
        char* const Resolved = realpath(NativePath.c_str(), nullptr);
        if (Resolved == nullptr)
        {
            return FString(Path);
        }
        const FString Result = FString::FromUTF8(Resolved);
        std::free(Resolved);
        return Result;
    }

private:
    bool ReadOpenFile(const int File, const TCHAR* Filename, TArray<uint8>& OutBytes)
    {
        struct stat Info;
        // Asks the open descriptor rather than the path, so the answer concerns the very file that
        // is read below.
        if (fstat(File, &Info) != 0 || !S_ISREG(Info.st_mode))
        {
            LastError = FString::Printf(TEXT("cannot read '%s': not a regular file"), Filename);
            return false;
        }
        if (Info.st_size > MaxReadBytes)
        {
            LastError = TooBig(Filename);
            return false;
        }
        // Only a hint: the loop reads to the end of the file whatever size was reported.
        OutBytes.Reserve(static_cast<int32>(Info.st_size));
        uint8 Buffer[65536];
        for (;;)
        {
            const ssize_t Count = read(File, Buffer, sizeof(Buffer));
            if (Count == 0)
            {
                return true;
            }
            if (Count < 0)
            {
                if (errno == EINTR)
                {
                    continue;
                }
                LastError = ErrnoText(TEXT("cannot read"), Filename, errno);
                return false;
            }
            // The file may grow while it is read.
            if (OutBytes.Num() + static_cast<int64>(Count) > MaxReadBytes)
            {
                LastError = TooBig(Filename);
                return false;
            }
            OutBytes.Append(Buffer, static_cast<int32>(Count));
        }
    }

    static FString TooBig(const TCHAR* Filename)
    {
        return FString::Printf(TEXT("cannot read '%s': larger than %lld bytes"), Filename,
                               static_cast<long long>(MaxReadBytes));
    }
};
} // namespace

IFileManager& IFileManager::Get()
{
    // Created on the first call; the language makes this initialisation happen once even when
    // several threads arrive together.
    static FFileManagerGeneric Manager;
    return Manager;
}
