/*
 * Measures and renders text with SDL2_ttf and keeps the results per text, face and pixel size.
 * Measure and Find share FindOrMeasure, which returns a known entry or measures a new one; Find
 * then adds a texture the first time one is wanted. Every lookup stamps the entry with the current
 * frame, and EndFrame advances that frame and drops entries left unused. Entries and fonts sit in
 * vectors, so pointers to them last only until the vector grows or is trimmed.
 */
#include "SDLTextCache.h"

#include "Utf8.h"

#include <algorithm>

namespace
{
// Text not measured or drawn for this many frames is dropped.
constexpr uint64 FramesKeptUnused = 120;

// Serves as a quick filter only: FindOrMeasure compares the full key as well, so two texts with
// equal hashes cannot be mixed up.
uint64 HashText(const std::u16string_view Text, const ETextFace Face, const int32 PixelSize)
{
    uint64 Hash = 1469598103934665603ull;
    const auto Mix = [&Hash](const uint64 Value)
    {
        Hash ^= Value;
        Hash *= 1099511628211ull;
    };
    for (const char16_t Unit : Text)
    {
        Mix(Unit);
    }
    Mix(static_cast<uint64>(Face) + 0x100);
    Mix(static_cast<uint64>(PixelSize) + 0x10000);
    return Hash;
}

// Calls Function once more than there are newlines, empty lines included: "ab\nc" gives "ab" and
// "c", "ab\n" gives "ab" and an empty line, and empty text gives one empty line.
template <typename FunctionType> void ForEachLine(const std::u16string_view Text, FunctionType&& Function)
{
    size_t Start = 0;
    while (true)
    {
        const size_t End = Text.find(u'\n', Start);
        Function(
            Text.substr(Start, End == std::u16string_view::npos ? std::u16string_view::npos : End - Start));
        if (End == std::u16string_view::npos)
        {
            return;
        }
        Start = End + 1;
    }
}
} // namespace

FSDLTextCache::~FSDLTextCache()
{
    // Textures go first, while their renderer must still exist, then the fonts, and SDL2_ttf
    // itself last, because fonts have to be closed before TTF_Quit.
    ReleaseTextures();
    for (const FOpenFont& Open : Fonts)
    {
        TTF_CloseFont(Open.Font);
    }
    if (bInitializedTtf)
    {
        TTF_Quit();
    }
}

const char* FSDLTextCache::RegularFontPath()
{
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

const char* FSDLTextCache::BoldFontPath()
{
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

bool FSDLTextCache::Initialize(std::string& OutError)
{
    if (!bInitializedTtf)
    {
        if (TTF_Init() != 0)
        {
            OutError = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
            return false;
        }
        bInitializedTtf = true;
    }
    for (const ETextFace Face : {ETextFace::Regular, ETextFace::Bold})
    {
        // Opening each face at one size shows early that its file can be read. These fonts stay in
        // the list and serve later requests for 16 pixels.
        if (GetFont(Face, 16) == nullptr)
        {
            OutError = std::string("cannot read the font ") +
                       (Face == ETextFace::Bold ? BoldFontPath() : RegularFontPath()) +
                       " (Debian package fonts-dejavu-core): " + TTF_GetError();
            return false;
        }
    }
    return true;
}

FSDLTextCache::FOpenFont* FSDLTextCache::GetOpenFont(const ETextFace Face, int32 PixelSize)
{
    // Sizes of 0 or less share the 1-pixel font.
    PixelSize = std::max(PixelSize, 1);
    for (FOpenFont& Open : Fonts)
    {
        if (Open.Face == Face && Open.PixelSize == PixelSize)
        {
            return &Open;
        }
    }
    TTF_Font* const Font =
        TTF_OpenFont(Face == ETextFace::Bold ? BoldFontPath() : RegularFontPath(), PixelSize);
    if (Font == nullptr)
    {
        return nullptr;
    }
    FOpenFont Open;
    Open.Face = Face;
    Open.PixelSize = PixelSize;
    Open.Font = Font;
    // Runs once per opened font, before the copy into the list, so the stored font already carries
    // its digit widths.
    LearnDigitRuns(Open);
    Fonts.push_back(Open);
    // The pointer is good only until another font is added, since push_back may move the list.
    return &Fonts.back();
}

TTF_Font* FSDLTextCache::GetFont(const ETextFace Face, const int32 PixelSize)
{
    const FOpenFont* const Open = GetOpenFont(Face, PixelSize);
    return Open != nullptr ? Open->Font : nullptr;
}

// Checks all ten digits and all hundred pairs against "0" and "00", then records the width of each
// run length using zeros. Any mismatch or failed measurement returns early with
// bDigitsInterchangeable still false, so such a font has every line measured in full.
void FSDLTextCache::LearnDigitRuns(FOpenFont& Open)
{
    const auto Width = [&Open](const char* const Text)
    {
        int Measured = 0;
        int Height = 0;
        return TTF_SizeUTF8(Open.Font, Text, &Measured, &Height) == 0 ? Measured : -1;
    };
    // Singles and pairs cover the ends of a run, where the ink of a digit can reach past its advance, and
    // any kerning between neighbours.
    const int32 Single = Width("0");
    const int32 Pair = Width("00");
    if (Single <= 0 || Pair <= 0)
    {
        return;
    }
    char Text[MaxDigitRun + 1] = {};
    for (char First = '0'; First <= '9'; ++First)
    {
        Text[0] = First;
        Text[1] = '\0';
        if (Width(Text) != Single)
        {
            return;
        }
        for (char Second = '0'; Second <= '9'; ++Second)
        {
            Text[1] = Second;
            Text[2] = '\0';
            if (Width(Text) != Pair)
            {
                return;
            }
        }
    }
    for (size_t Length = 1; Length <= MaxDigitRun; ++Length)
    {
        Text[Length - 1] = '0';
        Text[Length] = '\0';
        Open.DigitRunWidths[Length] = Width(Text);
        if (Open.DigitRunWidths[Length] <= 0)
        {
            return;
        }
    }
    // Set last, so that the widths are used only when the whole table is filled.
    Open.bDigitsInterchangeable = true;
}

int32 FSDLTextCache::MeasureLineWidth(const FOpenFont& Open, const std::u16string_view Line)
{
    if (Line.empty())
    {
        return 0;
    }
    if (Open.bDigitsInterchangeable && Line.size() <= MaxDigitRun &&
        std::all_of(Line.begin(), Line.end(),
                    [](const char16_t Unit) { return Unit >= u'0' && Unit <= u'9'; }))
    {
        // "407" takes the stored width of "000" without a call to the font library.
        return Open.DigitRunWidths[Line.size()];
    }
    int Width = 0;
    int Height = 0;
    // A line that cannot be measured counts as 0 wide.
    return TTF_SizeUTF8(Open.Font, ToUtf8(Line).c_str(), &Width, &Height) == 0 ? Width : 0;
}

// The result is the shared scratch string and is overwritten by the next call, so use it at once
// and do not keep the reference.
const std::string& FSDLTextCache::ToUtf8(const std::u16string_view Text)
{
    // The scratch string keeps its storage, so converting a cached text again allocates nothing.
    Utf8Scratch.clear();
    VmUtf8::Encode(Text.data(), Text.size(), Utf8Scratch);
    return Utf8Scratch;
}

FSDLTextCache::FCached* FSDLTextCache::FindOrMeasure(const std::u16string_view Text, const ETextFace Face,
                                                     const int32 PixelSize)
{
    const uint64 Hash = HashText(Text, Face, PixelSize);
    for (FCached& Entry : Cached)
    {
        if (Entry.Hash == Hash && Entry.Face == Face && Entry.PixelSize == PixelSize && Entry.Text == Text)
        {
            // Measuring alone keeps an entry alive, even if it is never drawn.
            Entry.LastUsedFrame = Frame;
            return &Entry;
        }
    }

    const FOpenFont* const Open = GetOpenFont(Face, PixelSize);
    if (Open == nullptr)
    {
        // Nothing is cached when the font fails to open, so the next request tries again.
        return nullptr;
    }
    TTF_Font* const Font = Open->Font;
    FCached Entry;
    Entry.Hash = Hash;
    Entry.Text = Text;
    Entry.Face = Face;
    Entry.PixelSize = PixelSize;
    Entry.LastUsedFrame = Frame;
    int32 Lines = 0;
    ForEachLine(Text,
                [&](const std::u16string_view Line)
                {
                    Entry.Entry.Width = std::max(Entry.Entry.Width, MeasureLineWidth(*Open, Line));
                    ++Lines;
                });
    // The last line adds the font's height rather than a line skip. With a skip of 20 and a height
    // of 18, two lines take 1 * 20 + 18 = 38 pixels.
    Entry.Entry.Height = (Lines - 1) * TTF_FontLineSkip(Font) + TTF_FontHeight(Font);
    Cached.push_back(std::move(Entry));
    return &Cached.back();
}

int32 FSDLTextCache::GetLineHeight(const ETextFace Face, const int32 PixelSize)
{
    TTF_Font* const Font = GetFont(Face, PixelSize);
    return Font != nullptr ? TTF_FontHeight(Font) : 0;
}

void FSDLTextCache::Measure(const std::u16string_view Text, const ETextFace Face, const int32 PixelSize,
                            int32& OutWidth, int32& OutHeight)
{
    const FCached* const Entry = Text.empty() ? nullptr : FindOrMeasure(Text, Face, PixelSize);
    OutWidth = Entry != nullptr ? Entry->Entry.Width : 0;
    OutHeight = Entry != nullptr ? Entry->Entry.Height : 0;
}

// The returned reference points into the cache or at the shared empty entry; copy what must
// outlive the next lookup or EndFrame. A cached texture is returned whichever Renderer is passed,
// so call ReleaseTextures before changing renderers.
const FSDLTextCache::FEntry& FSDLTextCache::Find(SDL_Renderer* Renderer, const std::u16string_view Text,
                                                 const ETextFace Face, const int32 PixelSize)
{
    FCached* const Found = Text.empty() ? nullptr : FindOrMeasure(Text, Face, PixelSize);
    if (Found == nullptr)
    {
        return Empty;
    }
    // Text made only of newlines has a height but no width, and is returned without a texture.
    if (Found->Entry.Texture != nullptr || Found->Entry.Width <= 0 || Found->Entry.Height <= 0)
    {
        return Found->Entry;
    }

    TTF_Font* const Font = GetFont(Face, PixelSize);
    SDL_Surface* const Surface = SDL_CreateRGBSurfaceWithFormat(0, Found->Entry.Width, Found->Entry.Height,
                                                                32, SDL_PIXELFORMAT_ARGB8888);
    if (Surface == nullptr)
    {
        // The size is still valid here although the texture is null; the next Find tries to render
        // again.
        return Found->Entry;
    }
    // Transparent white rather than transparent black, so that linear scaling does not darken the
    // glyph edges.
    SDL_FillRect(Surface, nullptr, SDL_MapRGBA(Surface->format, 255, 255, 255, 0));
    int32 Top = 0;
    ForEachLine(Text,
                [&](const std::u16string_view Line)
                {
                    if (!Line.empty())
                    {
                        SDL_Surface* const LineSurface =
                            TTF_RenderUTF8_Blended(Font, ToUtf8(Line).c_str(), SDL_Color{255, 255, 255, 255});
                        if (LineSurface != nullptr)
                        {
                            // Copies the glyphs' alpha as it is; blending would mix it with the
                            // transparent background instead.
                            SDL_SetSurfaceBlendMode(LineSurface, SDL_BLENDMODE_NONE);
                            SDL_Rect Target{0, Top, LineSurface->w, LineSurface->h};
                            SDL_BlitSurface(LineSurface, nullptr, Surface, &Target);
                            SDL_FreeSurface(LineSurface);
                        }
                    }
                    // Advances for empty lines and failed ones too, so the lines below keep the
                    // positions the measured height allows for.
                    Top += TTF_FontLineSkip(Font);
                });
    Found->Entry.Texture = SDL_CreateTextureFromSurface(Renderer, Surface);
    SDL_FreeSurface(Surface);
    if (Found->Entry.Texture != nullptr)
    {
        SDL_SetTextureBlendMode(Found->Entry.Texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(Found->Entry.Texture, SDL_ScaleModeLinear);
    }
    return Found->Entry;
}

// With 120 frames kept, an entry last used in frame 1 survives through frame 121 and goes when the
// counter reaches 122.
void FSDLTextCache::EndFrame()
{
    ++Frame;
    const auto Stale = [this](const FCached& Entry)
    { return Entry.LastUsedFrame + FramesKeptUnused < Frame; };
    // An entry does not free its texture when destroyed, so stale textures must be released before
    // the erase below drops the last pointer to them.
    for (FCached& Entry : Cached)
    {
        if (Stale(Entry) && Entry.Entry.Texture != nullptr)
        {
            SDL_DestroyTexture(Entry.Entry.Texture);
            Entry.Entry.Texture = nullptr;
        }
    }
    Cached.erase(std::remove_if(Cached.begin(), Cached.end(), Stale), Cached.end());
}

// Entries keep their text and size with a null texture, so the next Find renders them again
// without measuring.
void FSDLTextCache::ReleaseTextures()
{
    for (FCached& Entry : Cached)
    {
        if (Entry.Entry.Texture != nullptr)
        {
            SDL_DestroyTexture(Entry.Entry.Texture);
            Entry.Entry.Texture = nullptr;
        }
    }
}
