#pragma once

#include "CoreTypes.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The two faces the widgets name.
enum class ETextFace : uint8
{
    Regular,
    Bold,
};

// Text drawn with SDL2_ttf from DejaVu Sans. Lines are split at '\n', left-aligned and spaced by the font's
// line skip; Measure gives exactly the size of the texture that Find renders. Rendered text is white so that
// the colour can come from the vertices, and stays cached until it has gone unused for a while (its text or
// font changed).
class FSDLTextCache
{
public:
    struct FEntry
    {
        SDL_Texture* Texture = nullptr;
        int32 Width = 0;
        int32 Height = 0;
    };

    FSDLTextCache() { Cached.reserve(ReservedEntries); }
    ~FSDLTextCache();
    FSDLTextCache(const FSDLTextCache&) = delete;
    FSDLTextCache& operator=(const FSDLTextCache&) = delete;

    // Opens the font files; false (with the missing file in OutError) when one cannot be read.
    bool Initialize(std::string& OutError);

    // Width and height in pixels of Text at PixelSize; (0, 0) for empty text.
    void Measure(std::u16string_view Text, ETextFace Face, int32 PixelSize, int32& OutWidth,
                 int32& OutHeight);

    // The height of one line of text in the font; 0 when the font cannot be opened.
    int32 GetLineHeight(ETextFace Face, int32 PixelSize);

    // The cached texture of Text, rendered on first request. The entry's texture is null for empty text.
    const FEntry& Find(SDL_Renderer* Renderer, std::u16string_view Text, ETextFace Face, int32 PixelSize);

    // Forgets text not measured or drawn for a number of frames; call once per frame.
    void EndFrame();

    int32 GetCachedCount() const { return static_cast<int32>(Cached.size()); }

    // Frees every texture (the renderer that made them is about to go).
    void ReleaseTextures();

    static const char* RegularFontPath();
    static const char* BoldFontPath();

private:
    struct FCached
    {
        uint64 Hash = 0;
        std::u16string Text;
        ETextFace Face = ETextFace::Regular;
        int32 PixelSize = 0;
        uint64 LastUsedFrame = 0;
        FEntry Entry;
    };

    // The readouts show numbers that change during play. Where every digit measures the same alone and
    // in every pair, a run of digits measures by its length alone, so new numbers need no shaping (which
    // allocates inside the font library).
    static constexpr size_t MaxDigitRun = 10;
    // Room for the texts measured within the frames an unused one is kept: each readout of play shows at
    // most one new number a frame, so new scores, shots and counters never grow the list.
    static constexpr size_t ReservedEntries = 512;

    struct FOpenFont
    {
        ETextFace Face = ETextFace::Regular;
        int32 PixelSize = 0;
        TTF_Font* Font = nullptr;
        bool bDigitsInterchangeable = false;
        // Index N: the width of N digits; index 0 unused.
        std::array<int32, MaxDigitRun + 1> DigitRunWidths{};
    };

    FOpenFont* GetOpenFont(ETextFace Face, int32 PixelSize);
    TTF_Font* GetFont(ETextFace Face, int32 PixelSize);
    static void LearnDigitRuns(FOpenFont& Open);
    int32 MeasureLineWidth(const FOpenFont& Open, std::u16string_view Line);
    const std::string& ToUtf8(std::u16string_view Text);
    FCached* FindOrMeasure(std::u16string_view Text, ETextFace Face, int32 PixelSize);

    bool bInitializedTtf = false;
    std::vector<FOpenFont> Fonts;
    std::vector<FCached> Cached;
    std::string Utf8Scratch;
    FEntry Empty;
    uint64 Frame = 1;
};
