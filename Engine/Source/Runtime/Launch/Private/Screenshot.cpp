#include "Screenshot.h"

#include "CoreMinimal.h"
#include "FileHelper.h"
#include "PlatformFile.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
size_t AppendToArray(SDL_RWops* Stream, const void* Bytes, const size_t Size, const size_t Count)
{
    TArray<uint8>& Out = *static_cast<TArray<uint8>*>(Stream->hidden.unknown.data1);
    const size_t Total = Size * Count;
    const int32 Old = Out.Num();
    Out.SetNum(Old + static_cast<int32>(Total));
    std::memcpy(Out.GetData() + Old, Bytes, Total);
    return Count;
}

Sint64 ArraySize(SDL_RWops* Stream)
{
    return static_cast<const TArray<uint8>*>(Stream->hidden.unknown.data1)->Num();
}

// The encoder only appends; asking where it is reports the end.
Sint64 SeekInArray(SDL_RWops* Stream, const Sint64 Offset, const int Whence)
{
    return Offset == 0 && Whence != RW_SEEK_SET ? ArraySize(Stream) : -1;
}

int CloseArray(SDL_RWops* Stream)
{
    SDL_FreeRW(Stream);
    return 0;
}

// Encodes the whole PNG before anything touches the file, so that a write error is the only way to fail
// once the file is open.
bool EncodePNG(SDL_Surface* Surface, TArray<uint8>& OutBytes)
{
    SDL_RWops* const Stream = SDL_AllocRW();
    if (Stream == nullptr)
    {
        return false;
    }
    Stream->type = SDL_RWOPS_UNKNOWN;
    Stream->size = ArraySize;
    Stream->seek = SeekInArray;
    Stream->read = nullptr;
    Stream->write = AppendToArray;
    Stream->close = CloseArray;
    Stream->hidden.unknown.data1 = &OutBytes;
    return IMG_SavePNG_RW(Surface, Stream, 1) == 0 && OutBytes.Num() > 0;
}

// A device or pipe (/dev/stdout, say) cannot be replaced by renaming a file onto it: the bytes go straight
// in. Opening does not wait for a reader of a pipe that has none.
bool WriteToSpecialFile(const std::string& Path, const TArray<uint8>& Bytes, std::string& OutReason)
{
    const int File = FPlatformFile::OpenWithoutWaiting(Path.c_str(), O_WRONLY);
    if (File < 0)
    {
        OutReason = std::strerror(errno);
        return false;
    }
    int32 Written = 0;
    while (Written < Bytes.Num())
    {
        const ssize_t Result =
            write(File, Bytes.GetData() + Written, static_cast<size_t>(Bytes.Num() - Written));
        if (Result < 0 && errno == EINTR)
        {
            continue;
        }
        if (Result <= 0)
        {
            OutReason = Result < 0 ? std::strerror(errno) : "nothing was written";
            close(File);
            return false;
        }
        Written += static_cast<int32>(Result);
    }
    if (close(File) != 0)
    {
        OutReason = std::strerror(errno);
        return false;
    }
    return true;
}

// The renderer's Area as PNG bytes. False with SDL's reason.
bool ReadAreaAsPNG(SDL_Renderer* Renderer, const SDL_Rect& Area, TArray<uint8>& OutBytes)
{
    SDL_Surface* const Surface =
        SDL_CreateRGBSurfaceWithFormat(0, Area.w, Area.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (Surface == nullptr)
    {
        return false;
    }
    const bool bEncoded =
        SDL_RenderReadPixels(Renderer, &Area, SDL_PIXELFORMAT_RGBA32, Surface->pixels, Surface->pitch) == 0 &&
        EncodePNG(Surface, OutBytes);
    SDL_FreeSurface(Surface);
    return bEncoded;
}

// A regular file is replaced whole or not at all, a device or pipe written straight into; a folder is
// refused.
bool WriteScreenshotFile(const std::string& Path, const TArray<uint8>& Bytes, std::string& OutReason)
{
    struct stat Status;
    const bool bSpecial = stat(Path.c_str(), &Status) == 0 && !S_ISREG(Status.st_mode);
    if (bSpecial && S_ISDIR(Status.st_mode))
    {
        OutReason = "it is a folder";
        return false;
    }
    if (bSpecial)
    {
        return WriteToSpecialFile(Path, Bytes, OutReason);
    }
    FString SaveError;
    const bool bSaved = FFileHelper::SaveArrayToFile(Bytes, *FString::FromUTF8(Path.c_str()),
                                                     &IFileManager::Get(), 0, &SaveError);
    OutReason = SaveError.ToUTF8();
    return bSaved;
}
} // namespace

bool SaveScreenshot(SDL_Renderer* Renderer, const SDL_Rect& Area, const std::string& Path,
                    std::string& OutError)
{
    TArray<uint8> Bytes;
    if (!ReadAreaAsPNG(Renderer, Area, Bytes))
    {
        OutError = "cannot make the screenshot " + Path + ": " + SDL_GetError();
        return false;
    }
    std::string Reason;
    if (!WriteScreenshotFile(Path, Bytes, Reason))
    {
        OutError = "cannot write the screenshot " + Path + ": " + Reason;
        return false;
    }
    return true;
}
