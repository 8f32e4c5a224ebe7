#include "Texture2D.h"

#include "AssetFileBytes.h"
#include "UObjectGlobals.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogTexture, Log, All);

namespace
{
// The largest side a texture may have. The sheets are a few hundred pixels a side; without a bound, a small
// compressed file of blank rows could ask the decoder for gigabytes before any other check sees it. At this
// bound the RGBA pixels (256 MiB) still fit one byte array, which counts its elements in int32.
constexpr int64 MaxTextureSide = 8192;

bool FitsPixelArray(const int64 Width, const int64 Height)
{
    return Width >= 0 && Height >= 0 && Width <= MaxTextureSide && Height <= MaxTextureSide;
}

constexpr uint8 PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool HasPngSignature(const TArray<uint8>& Bytes)
{
    return Bytes.Num() >= 8 && std::memcmp(Bytes.GetData(), PngSignature, sizeof(PngSignature)) == 0;
}

int64 ReadBigEndian32(const TArray<uint8>& Bytes, const int64 Offset)
{
    const uint8* const At = Bytes.GetData() + Offset;
    return (static_cast<int64>(At[0]) << 24) | (At[1] << 16) | (At[2] << 8) | At[3];
}

// SDL_image feeds the PNG decoder through a read callback that ignores a short read, so a file that stops
// inside a chunk leaves the decoder rereading stale bytes, for ever in the worst case. Only a file whose
// chunks, each a length, a type, its data and a CRC, lie whole inside it up to the IEND chunk is decoded.
bool HasWholePngChunks(const TArray<uint8>& Bytes)
{
    int64 Offset = sizeof(PngSignature);
    while (Offset + 8 <= Bytes.Num())
    {
        const int64 End = Offset + 12 + ReadBigEndian32(Bytes, Offset);
        if (End > Bytes.Num())
        {
            return false;
        }
        if (std::memcmp(Bytes.GetData() + Offset + 4, "IEND", 4) == 0)
        {
            return true;
        }
        Offset = End;
    }
    return false;
}

// The size a PNG's header claims, read before anything is decoded: the decoder would first allocate it all.
bool ReadPngHeaderSize(const TArray<uint8>& Bytes, int64& OutWidth, int64& OutHeight)
{
    if (Bytes.Num() < 24 || !HasPngSignature(Bytes) || std::memcmp(Bytes.GetData() + 12, "IHDR", 4) != 0)
    {
        return false;
    }
    OutWidth = ReadBigEndian32(Bytes, 16);
    OutHeight = ReadBigEndian32(Bytes, 20);
    return true;
}

void LogTooLarge(const FString& Path, const int64 Width, const int64 Height)
{
    UE_LOG(LogTexture, Error, TEXT("Texture file '%s' is too large: %lld x %lld pixels"), *Path,
           static_cast<long long>(Width), static_cast<long long>(Height));
}
} // namespace

UTexture2D* UTexture2D::LoadFromFile(const FString& Path, UObject* Outer)
{
    FAssetFileBytes File;
    FString FileError;
    if (!File.Load(Path, FileError))
    {
        UE_LOG(LogTexture, Error, TEXT("Texture file '%s' %s"), *Path, *FileError);
        return nullptr;
    }
    int64 ClaimedWidth = 0;
    int64 ClaimedHeight = 0;
    if (ReadPngHeaderSize(File.Bytes, ClaimedWidth, ClaimedHeight) &&
        !FitsPixelArray(ClaimedWidth, ClaimedHeight))
    {
        LogTooLarge(Path, ClaimedWidth, ClaimedHeight);
        return nullptr;
    }
    if (HasPngSignature(File.Bytes) && !HasWholePngChunks(File.Bytes))
    {
        UE_LOG(LogTexture, Error, TEXT("Texture file '%s' is cut short: its chunks end before an IEND chunk"),
               *Path);
        return nullptr;
    }
    SDL_RWops* const Stream = File.OpenStream();
    SDL_Surface* Loaded = Stream ? IMG_Load_RW(Stream, 1) : nullptr;
    if (!Loaded)
    {
        UE_LOG(LogTexture, Error, TEXT("Texture file '%s' cannot be read: %s"), *Path, IMG_GetError());
        return nullptr;
    }
    // SDL_PIXELFORMAT_ABGR8888 is R, G, B, A in memory order on little-endian machines; RGBA32 names
    // that order on every machine.
    if (!FitsPixelArray(Loaded->w, Loaded->h))
    {
        LogTooLarge(Path, Loaded->w, Loaded->h);
        SDL_FreeSurface(Loaded);
        return nullptr;
    }
    SDL_Surface* Converted = SDL_ConvertSurfaceFormat(Loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(Loaded);
    if (!Converted)
    {
        UE_LOG(LogTexture, Error, TEXT("Texture file '%s' cannot be converted: %s"), *Path, SDL_GetError());
        return nullptr;
    }
    TArray<uint8> Pixels;
    Pixels.SetNum(Converted->w * Converted->h * 4);
    SDL_LockSurface(Converted);
    for (int32 Row = 0; Row < Converted->h; ++Row)
    {
        const uint8* Source = static_cast<const uint8*>(Converted->pixels) + Row * Converted->pitch;
        std::copy(Source, Source + Converted->w * 4, Pixels.GetData() + Row * Converted->w * 4);
    }
    SDL_UnlockSurface(Converted);
    UTexture2D* Texture = NewObject<UTexture2D>(Outer, FName(FPaths::GetBaseFilename(Path)));
    Texture->SetPixels(Converted->w, Converted->h, std::move(Pixels));
    Texture->SourcePath = Path;
    SDL_FreeSurface(Converted);
    return Texture;
}

UTexture2D* UTexture2D::CreateTransient(const int32 SizeX, const int32 SizeY, UObject* Outer)
{
    UTexture2D* Texture = NewObject<UTexture2D>(Outer);
    TArray<uint8> Pixels;
    Pixels.SetNumZeroed(FMath::Max(SizeX, 0) * FMath::Max(SizeY, 0) * 4);
    Texture->SetPixels(SizeX, SizeY, std::move(Pixels));
    return Texture;
}

void UTexture2D::SetPixels(const int32 Width, const int32 Height, TArray<uint8> RGBA)
{
    check(Width >= 0 && Height >= 0 && RGBA.Num() == Width * Height * 4);
    SizeX = Width;
    SizeY = Height;
    Pixels = std::move(RGBA);
    ++ChangeCounter;
}
