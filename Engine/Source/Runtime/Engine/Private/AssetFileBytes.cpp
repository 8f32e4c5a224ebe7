/*
 * Checks that a file exists before reading it, so a missing file and an unreadable one give
 * different messages, then lends the bytes to SDL.
 */
#include "AssetFileBytes.h"

#include "FileHelper.h"
#include "FileManager.h"

#include <SDL.h>

bool FAssetFileBytes::Load(const FString& Path, FString& OutError)
{
    if (!IFileManager::Get().PathExists(*Path))
    {
        OutError = TEXT("is missing");
        return false;
    }
    if (!FFileHelper::LoadFileToArray(Bytes, *Path))
    {
        OutError = FString(TEXT("cannot be read: ")) + FFileHelper::GetLastError();
        return false;
    }
    return true;
}

SDL_RWops* FAssetFileBytes::OpenStream() const
{
    // SDL reads Bytes in place and refuses a zero size, so an empty file gives a null stream.
    return SDL_RWFromConstMem(Bytes.GetData(), Bytes.Num());
}
