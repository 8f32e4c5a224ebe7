/*
 * Converts between file bytes and strings, and saves by renaming a finished temporary file over
 * the target. The string functions do only the conversion and pass the bytes to the array
 * functions, which reach the disk through an IFileManager. A load or save leaves its failure
 * reason in a per-thread string and clears it on success.
 */
#include "FileHelper.h"

#include "LogMacros.h"
#include "Paths.h"
#include "UnrealMathUtility.h"
#include "Utf8.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace
{
// One per thread, so a save on another thread cannot replace the reason before the caller reads
// it.
thread_local FString GLastError;

// OutError is written only on failure; after a successful save the caller's string still holds
// what it held before.
void Fail(const FString& Reason, FString* OutError)
{
    GLastError = Reason;
    if (OutError)
    {
        *OutError = Reason;
    }
}

// Expects the bytes after the byte order mark. An odd last byte is dropped: five bytes give two
// units.
void AppendUtf16(const uint8* Bytes, const int64 Count, const bool bBigEndian, std::u16string& Out)
{
    Out.reserve(static_cast<size_t>(Count / 2));
    for (int64 I = 0; I + 1 < Count; I += 2)
    {
        // The bytes 30 42 give 0x3042 in big-endian order and 0x4230 in little-endian order.
        const uint16 Unit = bBigEndian ? static_cast<uint16>((Bytes[I] << 8) | Bytes[I + 1])
                                       : static_cast<uint16>(Bytes[I] | (Bytes[I + 1] << 8));
        Out.push_back(static_cast<char16_t>(Unit));
    }
}

// Shared by the code that makes the names and the code that recognises them. If it changes, files
// left behind under the old mark are no longer cleaned up.
const TCHAR* const TemporaryMark = TEXT(".tmp-");

// A name beside the target that no other writer uses at the same time: <target>.tmp-<process id>-<count>.
FString TemporaryNameFor(const FString& Target)
{
    // Shared by all threads of the process, so two saves of one target get different names. The
    // first save of "a.txt" by process 812 uses "a.txt.tmp-812-1".
    static std::atomic<uint32> Counter{0};
    return FString::Printf(TEXT("%s%s%d-%u"), *Target, TemporaryMark, static_cast<int32>(getpid()),
                           Counter.fetch_add(1) + 1);
}

// Reads a run of decimal digits from Index on, its value saturated; false when there is none.
bool ReadDigits(const FString& Text, int32& Index, int64& OutValue)
{
    const int32 Start = Index;
    OutValue = 0;
    while (Index < Text.Len() && Text[Index] >= TEXT('0') && Text[Index] <= TEXT('9'))
    {
        // The bound leaves room for a digit of 9, so the multiplication cannot overflow. Once
        // saturated, the value stays above the bound and remains MAX_int64.
        OutValue = OutValue > (MAX_int64 - 9) / 10 ? MAX_int64 : OutValue * 10 + (Text[Index] - TEXT('0'));
        ++Index;
    }
    return Index > Start;
}

// Whether Name is "<TargetName>.tmp-<digits>-<digits>", with the process id of the writer.
bool ParseTemporaryName(const FString& Name, const FString& TargetName, int64& OutProcessId)
{
    const FString Prefix = TargetName + TemporaryMark;
    if (!Name.StartsWith(Prefix, ESearchCase::CaseSensitive))
    {
        return false;
    }
    int32 Index = Prefix.Len();
    int64 Count = 0;
    // The order matters: each ReadDigits moves Index on, and the length is checked before the dash
    // is read. For "a.txt", "a.txt.tmp-12-3" matches with process id 12, while "a.txt.tmp-12" and
    // "a.txt.tmp-12-3.bak" do not.
    return ReadDigits(Name, Index, OutProcessId) && Index < Name.Len() && Name[Index++] == TEXT('-') &&
           ReadDigits(Name, Index, Count) && Index == Name.Len();
}

// A temporary file is abandoned when no running process could still be writing it. This process writes
// one only inside a save, so one with its own id is left over from an earlier process of the same id.
bool IsAbandonedWriter(const int64 ProcessId)
{
    // The range check must come before kill, which takes zero and negative ids as process groups;
    // a larger id would not survive the cast.
    if (ProcessId <= 0 || ProcessId > MAX_int32 || ProcessId == getpid())
    {
        return true;
    }
    // Signal 0 sends nothing and only tests for the process. Any error other than ESRCH, such as
    // EPERM for another user's process, means it may be running, so its file is kept.
    return kill(static_cast<pid_t>(ProcessId), 0) != 0 && errno == ESRCH;
}

// A save that was killed between writing its temporary file and renaming it leaves the file behind.
void RemoveAbandonedTemporaries(IFileManager& Manager, const FString& Folder, const FString& Target)
{
    TArray<FString> Names;
    // The cleanup is a side task: if the folder cannot be listed or a file cannot be deleted, the
    // save still goes ahead.
    if (!Manager.FindFiles(Names, *Folder))
    {
        return;
    }
    const FString TargetName = FPaths::GetCleanFilename(Target);
    for (const FString& Name : Names)
    {
        int64 ProcessId = 0;
        if (ParseTemporaryName(Name, TargetName, ProcessId) && IsAbandonedWriter(ProcessId))
        {
            Manager.Delete(*FPaths::Combine(Folder, Name), false, true, true);
        }
    }
}
} // namespace

// Byte order marks are tried first and are not part of the resulting text. Bytes without a mark
// are taken as UTF-8 if they decode as such.
FString FFileHelper::BytesToString(const uint8* Bytes, const int64 Count)
{
    std::u16string Text;
    if (Count >= 2 && Bytes[0] == 0xFF && Bytes[1] == 0xFE)
    {
        AppendUtf16(Bytes + 2, Count - 2, false, Text);
    }
    else if (Count >= 2 && Bytes[0] == 0xFE && Bytes[1] == 0xFF)
    {
        AppendUtf16(Bytes + 2, Count - 2, true, Text);
    }
    else if (Count >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF)
    {
        VmUtf8::Decode(reinterpret_cast<const char*>(Bytes + 3), static_cast<size_t>(Count - 3), Text);
    }
    else if (!VmUtf8::Decode(reinterpret_cast<const char*>(Bytes), static_cast<size_t>(Count), Text))
    {
        // Not UTF-8: take the bytes as Latin-1.
        Text.clear();
        Text.reserve(static_cast<size_t>(Count));
        for (int64 I = 0; I < Count; ++I)
        {
            // Latin-1 values equal the first 256 code points, so byte 0xE9 becomes U+00E9 and no
            // byte can fail.
            Text.push_back(Bytes[I]);
        }
    }
    return FString(std::move(Text));
}

TArray<uint8> FFileHelper::StringToBytes(const FString& String, EEncodingOptions EncodingOptions)
{
    TArray<uint8> Bytes;
    if (EncodingOptions == EEncodingOptions::AutoDetect)
    {
        bool bNarrow = true;
        for (const TCHAR C : String)
        {
            // The limit is ASCII, not Latin-1, because the file gets no mark. The two characters
            // U+00C3 U+00A9 written as single bytes would be read back as UTF-8 for U+00E9.
            if (C > 0x7F)
            {
                bNarrow = false;
                break;
            }
        }
        EncodingOptions = bNarrow ? EEncodingOptions::ForceAnsi : EEncodingOptions::ForceUnicode;
    }
    switch (EncodingOptions)
    {
    case EEncodingOptions::ForceAnsi:
        Bytes.Reserve(String.Len());
        for (const TCHAR C : String)
        {
            // Lossy above 0xFF: U+20AC is written as a question mark.
            Bytes.Add(C <= 0xFF ? static_cast<uint8>(C) : static_cast<uint8>('?'));
        }
        break;
    case EEncodingOptions::ForceUnicode:
        // Two bytes for the mark and two for each unit, low byte first: "Hi" becomes FF FE 48 00
        // 69 00.
        Bytes.Reserve(2 + 2 * String.Len());
        Bytes.Add(0xFF);
        Bytes.Add(0xFE);
        for (const TCHAR C : String)
        {
            Bytes.Add(static_cast<uint8>(C & 0xFF));
            Bytes.Add(static_cast<uint8>(C >> 8));
        }
        break;
    case EEncodingOptions::ForceUTF8:
    {
        Bytes.Append({0xEF, 0xBB, 0xBF});
        const std::string Utf8 = String.ToUTF8();
        Bytes.Append(reinterpret_cast<const uint8*>(Utf8.data()), static_cast<int32>(Utf8.size()));
        break;
    }
    case EEncodingOptions::AutoDetect:
        break;
    }
    return Bytes;
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
    IFileManager& Manager = IFileManager::Get();
    if (!Manager.ReadFile(Filename, Result))
    {
        Fail(Manager.GetLastError(), nullptr);
        return false;
    }
    GLastError.Reset();
    return true;
}

// Result keeps its old value when the load fails.
bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
    TArray<uint8> Bytes;
    if (!LoadFileToArray(Bytes, Filename))
    {
        return false;
    }
    Result = BytesToString(Bytes.GetData(), Bytes.Num());
    return true;
}

// The target is not touched until the rename, so a failure before that leaves the old content in
// place. The unnamed flags parameter has no effect.
bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename,
                                  IFileManager* FileManager, uint32, FString* OutError)
{
    IFileManager& Manager = FileManager ? *FileManager : IFileManager::Get();
    if (FString(Filename).IsEmpty())
    {
        Fail(TEXT("cannot save: the file name is empty"), OutError);
        return false;
    }
    const FString FileName = FPaths::GetCleanFilename(FString(Filename));
    if (FileName.IsEmpty() || FileName == TEXT(".") || FileName == TEXT(".."))
    {
        Fail(
            FString::Printf(TEXT("cannot save '%s': the path ends in a folder, with no file name"), Filename),
            OutError);
        return false;
    }
    // Renaming onto a link would replace the link and leave the file it leads to as it was.
    const FString Target = Manager.ResolveLink(Filename);
    // Taken from the resolved target, not from Filename, so that the temporary file lies beside
    // the real file; a rename cannot cross file systems.
    const FString Folder = FPaths::GetPath(Target);
    if (!Folder.IsEmpty() && !Manager.MakeDirectory(*Folder, true))
    {
        Fail(Manager.GetLastError(), OutError);
        return false;
    }
    // A bare file name has no folder part, and an empty path can be neither listed nor opened, so
    // the current folder is named explicitly.
    const FString ListedFolder = Folder.IsEmpty() ? FString(TEXT(".")) : Folder;
    // Must come before the write: files with this process's own id count as abandoned, so a later
    // sweep would delete the new one.
    RemoveAbandonedTemporaries(Manager, ListedFolder, Target);
    const FString Temporary = TemporaryNameFor(Target);
    if (!Manager.WriteNewFile(*Temporary, Array.GetData(), Array.Num()))
    {
        // The reason is taken before the cleanup, because a failing Delete would put its own
        // message in the manager.
        Fail(Manager.GetLastError(), OutError);
        Manager.Delete(*Temporary, false, true, true);
        return false;
    }
    // The destination comes first in Move.
    if (!Manager.Move(*Target, *Temporary, true))
    {
        Fail(Manager.GetLastError(), OutError);
        Manager.Delete(*Temporary, false, true, true);
        return false;
    }
    // Until the folder is flushed, a power cut can still bring back the old file or none at all.
    if (!Manager.FlushDirectory(*ListedFolder))
    {
        // The rename has already happened here: the save reports failure although the target holds
        // the new content.
        Fail(Manager.GetLastError(), OutError);
        return false;
    }
    GLastError.Reset();
    return true;
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename,
                                   const EEncodingOptions EncodingOptions, IFileManager* FileManager,
                                   const uint32 WriteFlags, FString* OutError)
{
    return SaveArrayToFile(StringToBytes(String, EncodingOptions), Filename, FileManager, WriteFlags,
                           OutError);
}

FString FFileHelper::GetLastError()
{
    return GLastError;
}
