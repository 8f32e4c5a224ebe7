#include "Texture2D.h"

#include "AssetFileBytes.h"
#include "UObjectGlobals.h"

#include <SDL.h>
#include <SDL_image.h>

DEFINE_LOG_CATEGORY_STATIC(LogTexture, Log, All);

UTexture2D* UTexture2D::LoadFromFile(const FString& Path, UObject* Outer)
{
    FAssetFileBytes File;
    FString FileError;
    if (!File.Load(Path, FileError))
    {
        UE_LOG(LogTexture, Error, TEXT("Texture file '%s' %s"), *Path, *FileError);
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
