#pragma once

#include "CoreTypes.h"
#include "Letterbox.h"
#include "RenderBatch.h"
#include "WeakObjectPtr.h"

#include <SDL.h>

#include <unordered_map>

class FSDLTextCache;
class FSlateDrawElement;
class FSlateRenderTransform;
class FSlateWindowElementList;
class UObject;

// Draws a frame's element list with an SDL_Renderer, the 1920 x 1080 field letterboxed into the output.
// Boxes and lines in a row that share a texture (lines and solid boxes share none) go out in one
// SDL_RenderGeometry call; textures are uploaded on first use and kept; text comes from the text cache.
class FSlateSDLRenderer
{
public:
    FSlateSDLRenderer(SDL_Renderer* InRenderer, FSDLTextCache& InTextCache);
    ~FSlateSDLRenderer();
    FSlateSDLRenderer(const FSlateSDLRenderer&) = delete;
    FSlateSDLRenderer& operator=(const FSlateSDLRenderer&) = delete;

    // Clears the output to black and draws the elements in layer order. Does not present.
    void Render(const FSlateWindowElementList& ElementList, const FLetterbox& Letterbox);

    // The pixel size at which text of Size points is drawn and measured in field units.
    static int32 GetTextPixelSize(float Size, float Scale);

    int32 GetLastDrawCallCount() const { return LastDrawCallCount; }

private:
    FAffine2D ToOutput(const FSlateRenderTransform& Transform) const;
    SDL_Texture* FindTexture(UObject* ResourceObject);

    void DrawBox(const FSlateDrawElement& Element);
    void DrawLines(const FSlateDrawElement& Element);
    void DrawText(const FSlateDrawElement& Element);

    SDL_Renderer* Renderer = nullptr;
    FSDLTextCache& TextCache;
    FRenderBatch Batch;
    FLetterbox Letterbox;
    struct FUploadedTexture
    {
        // Tells a texture freed and another made at the same address apart from the one uploaded.
        FWeakObjectPtr Source;
        uint32 ChangeCounter = 0;
        SDL_Texture* Texture = nullptr;
    };
    std::unordered_map<const UObject*, FUploadedTexture> Textures;
    int32 LastDrawCallCount = 0;
};
