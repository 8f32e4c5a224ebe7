#pragma once

#include "CoreMinimal.h"
#include "Object.h"

// A texture with 8-bit RGBA pixels, rows top to bottom. Renderers upload it on first use and cache the
// upload by the texture and its change counter.
UCLASS()
class UTexture2D : public UObject
{
    GENERATED_BODY()

public:
    // Decodes an image file (PNG and the other formats SDL_image reads). Logs an error naming the file and
    // returns null when it is missing or cannot be decoded, when a PNG's header claims a side over 8,192
    // pixels, or when a PNG's chunks stop before its IEND chunk.
    static UTexture2D* LoadFromFile(const FString& Path, UObject* Outer = nullptr);
    // A texture of the given size with every pixel transparent black.
    static UTexture2D* CreateTransient(int32 SizeX, int32 SizeY, UObject* Outer = nullptr);

    int32 GetSizeX() const { return SizeX; }
    int32 GetSizeY() const { return SizeY; }
    FVector2D GetImportedSize() const { return FVector2D(SizeX, SizeY); }
    // SizeX * SizeY * 4 bytes, R G B A per pixel.
    const TArray<uint8>& GetPixels() const { return Pixels; }
    // Replaces the pixels (Width * Height * 4 bytes) and counts a change.
    void SetPixels(int32 Width, int32 Height, TArray<uint8> RGBA);
    // Counts every change of the pixels, so that a cached upload can tell it is out of date.
    uint32 GetChangeCounter() const { return ChangeCounter; }
    // The file it was loaded from, if any.
    const FString& GetSourcePath() const { return SourcePath; }

private:
    int32 SizeX = 0;
    int32 SizeY = 0;
    TArray<uint8> Pixels;
    uint32 ChangeCounter = 0;
    FString SourcePath;
};
