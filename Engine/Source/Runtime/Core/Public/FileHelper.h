#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "FileManager.h"
#include "UnrealString.h"

// Whole-file reads and writes.
//
// Reading text: FF FE starts UTF-16LE and FE FF UTF-16BE (an odd last byte is dropped); EF BB BF starts
// UTF-8. Without a byte-order mark the bytes are UTF-8 when they form valid UTF-8, otherwise Latin-1 (each
// byte one code unit). Malformed UTF-8 after a UTF-8 mark becomes U+FFFD.
//
// Reading refuses anything but a regular file, at once, and a file too big for a byte array
// (IFileManager::MaxReadBytes).
//
// Writing text replaces the file atomically: the bytes go to a new temporary file "<file>.tmp-<pid>-<n>" in
// the same folder, which is flushed, closed and renamed over the target; then the folder is flushed. Missing
// folders are made first, and temporary files of that name left by a writer that is no longer running are
// removed. On any failure before the rename the old file is left as it was, the temporary file is removed and
// GetLastError() says why; a failed flush of the folder after the rename fails the save too. A symbolic link
// is followed: the file it leads to is the one replaced.
struct FFileHelper
{
    enum class EEncodingOptions
    {
        // One byte per code unit when every code unit is at most U+007F, else UTF-16LE with FF FE.
        AutoDetect,
        // One byte per code unit; code units above U+00FF become '?'.
        ForceAnsi,
        // UTF-16LE with FF FE.
        ForceUnicode,
        // UTF-8 with EF BB BF.
        ForceUTF8,
    };

    static bool LoadFileToString(FString& Result, const TCHAR* Filename);
    static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
    static bool SaveStringToFile(const FString& String, const TCHAR* Filename,
                                 EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
                                 IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0,
                                 FString* OutError = nullptr);
    static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename,
                                IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0,
                                FString* OutError = nullptr);

    // Decoding and encoding as described above, without touching the disk.
    static FString BytesToString(const uint8* Bytes, int64 Count);
    static TArray<uint8> StringToBytes(const FString& String, EEncodingOptions EncodingOptions);

    // The reason for the last failed load or save on this thread; empty after a success.
    static FString GetLastError();
};

using EEncodingOptions = FFileHelper::EEncodingOptions;
