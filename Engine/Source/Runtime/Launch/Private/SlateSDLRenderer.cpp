/*
 * Turns a sorted list of Slate draw elements into quads and lines in one batch and flushes it to
 * SDL. Render stores the letterbox first, because the draw functions read it through ToOutput to
 * get from field units to output pixels. Each draw function selects its texture on the batch with
 * Use before it adds geometry. Image textures are cached by source object and uploaded again when
 * the source's change counter moves, while text textures belong to the text cache.
 */
#include "SlateSDLRenderer.h"

#include "Casts.h"
#include "SDLTextCache.h"
#include "SlateWindowElementList.h"
#include "Texture2D.h"

#include <cmath>
#include <string_view>

namespace
{
SDL_Color ToSDLColor(const FLinearColor& Color)
{
    const FColor Quantised = Color.ToFColor();
    return SDL_Color{Quantised.R, Quantised.G, Quantised.B, Quantised.A};
}

// How much a transform scales lengths on average: the square root of its area scale.
float GetLengthScale(const FSlateRenderTransform& Transform)
{
    // A mirroring transform has a negative determinant, whose square root would be NaN, hence the
    // absolute value. Scaling by 2 and 8 gives an area scale of 16 and so a length scale of 4.
    return std::sqrt(std::fabs(Transform.GetMatrix().Determinant()));
}
} // namespace

FSlateSDLRenderer::FSlateSDLRenderer(SDL_Renderer* InRenderer, FSDLTextCache& InTextCache)
    : Renderer(InRenderer), TextCache(InTextCache)
{
    // Geometry without a texture blends by the renderer's mode, which by default ignores alpha.
    // Textured quads use the mode of their texture, set in FindTexture.
    SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_BLEND);
}

FSlateSDLRenderer::~FSlateSDLRenderer()
{
    // The SDL renderer must still be alive here: destroying it frees its textures, and these
    // pointers would then dangle.
    for (const auto& [Resource, Uploaded] : Textures)
    {
        SDL_DestroyTexture(Uploaded.Texture);
    }
    TextCache.ReleaseTextures();
}

int32 FSlateSDLRenderer::GetTextPixelSize(const float Size, const float Scale)
{
    // Font sizes are points at 96 dpi.
    const long Pixels = std::lround(Size * (4.0f / 3.0f) * Scale);
    // Small text can round to zero pixels: size 1 at scale 0.25 is 0.33. Size 24 at scale 0.5
    // gives 16.
    return Pixels < 1 ? 1 : static_cast<int32>(Pixels);
}

FAffine2D FSlateSDLRenderer::ToOutput(const FSlateRenderTransform& Transform) const
{
    // Slate's transforms act on row vectors; the batch's map acts on column vectors.
    const FMatrix2x2& Matrix = Transform.GetMatrix();
    const FVector2f& Translation = Transform.GetTranslation();
    FAffine2D Map;
    // The off-diagonal terms swap places for the change of convention. The translation goes
    // through the letterbox functions instead of a bare scale, so that it also takes in the offset
    // of the bars.
    Map.M00 = Letterbox.Scale * Matrix.M[0][0];
    Map.M01 = Letterbox.Scale * Matrix.M[1][0];
    Map.M10 = Letterbox.Scale * Matrix.M[0][1];
    Map.M11 = Letterbox.Scale * Matrix.M[1][1];
    Map.Tx = Letterbox.FieldToWindowX(Translation.X);
    Map.Ty = Letterbox.FieldToWindowY(Translation.Y);
    return Map;
}

SDL_Texture* FSlateSDLRenderer::FindTexture(UObject* ResourceObject)
{
    const UTexture2D* const Source = Cast<UTexture2D>(ResourceObject);
    // The upload reads four values per pixel, so a 2 x 2 source needs at least 16. A source that
    // fails a check gives null, and DrawBox then fills the quad with the plain tint.
    if (Source == nullptr || Source->GetSizeX() <= 0 || Source->GetSizeY() <= 0 ||
        Source->GetPixels().Num() < Source->GetSizeX() * Source->GetSizeY() * 4)
    {
        return nullptr;
    }
    // Adds an empty entry on first use, which is why a failed creation below has to erase it
    // again.
    FUploadedTexture& Uploaded = Textures[Source];
    if (Uploaded.Texture != nullptr && Uploaded.Source.Get() == Source &&
        Uploaded.ChangeCounter == Source->GetChangeCounter())
    {
        return Uploaded.Texture;
    }

    int Width = 0;
    int Height = 0;
    if (Uploaded.Texture != nullptr)
    {
        SDL_QueryTexture(Uploaded.Texture, nullptr, nullptr, &Width, &Height);
    }
    // An SDL texture cannot change size, so it is made anew when the source's size differs. With
    // the same size only the pixels are replaced.
    if (Uploaded.Texture == nullptr || Width != Source->GetSizeX() || Height != Source->GetSizeY())
    {
        SDL_DestroyTexture(Uploaded.Texture);
        Uploaded.Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             Source->GetSizeX(), Source->GetSizeY());
        if (Uploaded.Texture == nullptr)
        {
            // Ends the life of the entry that Uploaded refers to, so nothing may touch Uploaded
            // after this. The next call tries again from an empty entry.
            Textures.erase(Source);
            return nullptr;
        }
        SDL_SetTextureBlendMode(Uploaded.Texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(Uploaded.Texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(Uploaded.Texture, nullptr, Source->GetPixels().GetData(), Source->GetSizeX() * 4);
    Uploaded.Source = Source;
    Uploaded.ChangeCounter = Source->GetChangeCounter();
    return Uploaded.Texture;
}

void FSlateSDLRenderer::Render(const FSlateWindowElementList& ElementList, const FLetterbox& InLetterbox)
{
    Letterbox = InLetterbox;
    Batch.ResetDrawCallCount();
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);

    for (const FSlateDrawElement* Element : ElementList.GetSortedElements())
    {
        switch (Element->GetElementType())
        {
        case FSlateDrawElement::EElementType::ET_Box:
            DrawBox(*Element);
            break;
        case FSlateDrawElement::EElementType::ET_Line:
            DrawLines(*Element);
            break;
        case FSlateDrawElement::EElementType::ET_Text:
            DrawText(*Element);
            break;
        }
    }
    // Sends what the batch still holds after the last element. The count is read afterwards so
    // that it includes this flush.
    Batch.Flush(Renderer);
    LastDrawCallCount = Batch.GetDrawCallCount();
}

void FSlateSDLRenderer::DrawBox(const FSlateDrawElement& Element)
{
    const FBox2f& UV = Element.GetUVRegion();
    Batch.Use(Renderer, FindTexture(Element.GetResourceObject()));
    Batch.AddQuad(ToOutput(Element.GetUnitToWindowTransform()), UV.Min.X, UV.Min.Y, UV.Max.X, UV.Max.Y,
                  ToSDLColor(Element.GetTint()));
}

void FSlateSDLRenderer::DrawLines(const FSlateDrawElement& Element)
{
    const TArray<FVector2f>& Points = Element.GetPoints();
    const FAffine2D Map = ToOutput(Element.GetRenderTransform());
    // The map moves the points but not the width, so both scales are applied by hand: thickness 2
    // under a threefold transform and a letterbox scale of 0.5 is 3 pixels wide. Fewer than two
    // points draw nothing.
    const float Width =
        Element.GetThickness() * GetLengthScale(Element.GetRenderTransform()) * Letterbox.Scale;
    const SDL_Color Color = ToSDLColor(Element.GetTint());
    Batch.Use(Renderer, nullptr);
    for (int32 Index = 1; Index < Points.Num(); ++Index)
    {
        Batch.AddLine(Map.Apply(Points[Index - 1].X, Points[Index - 1].Y),
                      Map.Apply(Points[Index].X, Points[Index].Y), Width, Color, Element.IsAntialiased());
    }
}

void FSlateSDLRenderer::DrawText(const FSlateDrawElement& Element)
{
    const FString& Text = Element.GetText();
    const std::u16string_view View(*Text, static_cast<size_t>(Text.Len()));
    const FSlateFontInfo& Font = Element.GetFontInfo();
    const ETextFace Face = Font.IsBold() ? ETextFace::Bold : ETextFace::Regular;

    // Laid out at the field's pixel size, drawn at the output's for crisp letters in a large window.
    int32 LocalWidth = 0;
    int32 LocalHeight = 0;
    TextCache.Measure(View, Face, GetTextPixelSize(Font.Size, 1.0f), LocalWidth, LocalHeight);
    const FSDLTextCache::FEntry& Entry =
        TextCache.Find(Renderer, View, Face, GetTextPixelSize(Font.Size, Letterbox.Scale));
    if (Entry.Texture == nullptr)
    {
        return;
    }
    FAffine2D Map = ToOutput(Element.GetRenderTransform());
    // The quad is a unit square, so the map's first column is stretched by the text's width and
    // the second by its height. Using the size measured at scale 1 keeps the layout the same in
    // every window, whatever size the letters were rasterised at.
    Map.M00 *= LocalWidth;
    Map.M10 *= LocalWidth;
    Map.M01 *= LocalHeight;
    Map.M11 *= LocalHeight;
    Batch.Use(Renderer, Entry.Texture);
    Batch.AddQuad(Map, 0.0f, 0.0f, 1.0f, 1.0f, ToSDLColor(Element.GetTint()));
}
