/*
 * Collects quads and lines as indexed triangles and draws them together. Use selects the texture
 * before shapes are added and flushes when it changes; the caller must also Flush after the last
 * shape, or that shape stays undrawn.
 */
#include "RenderBatch.h"

#include <cmath>

FRenderBatch::FRenderBatch()
{
    // Room for 1024 quads at 4 vertices and 6 indices each; larger batches make the vectors grow.
    Vertices.reserve(4096);
    Indices.reserve(6144);
}

void FRenderBatch::Use(SDL_Renderer* Renderer, SDL_Texture* InTexture)
{
    if (InTexture != Texture)
    {
        // Must come before the assignment, because Flush draws with the current Texture.
        Flush(Renderer);
        Texture = InTexture;
    }
}

// The returned index counts from the start of the current batch, so it is valid only until the
// next Flush.
int FRenderBatch::AddVertex(const SDL_FPoint Position, const SDL_Color Color, const float U, const float V)
{
    Vertices.push_back(SDL_Vertex{Position, Color, SDL_FPoint{U, V}});
    return static_cast<int>(Vertices.size()) - 1;
}

void FRenderBatch::AddTriangle(const int A, const int B, const int C)
{
    Indices.push_back(A);
    Indices.push_back(B);
    Indices.push_back(C);
}

void FRenderBatch::AddQuad(const FAffine2D& UnitToWindow, const float U0, const float V0, const float U1,
                           const float V1, const SDL_Color Color)
{
    const int TopLeft = AddVertex(UnitToWindow.Apply(0.0f, 0.0f), Color, U0, V0);
    const int TopRight = AddVertex(UnitToWindow.Apply(1.0f, 0.0f), Color, U1, V0);
    const int BottomRight = AddVertex(UnitToWindow.Apply(1.0f, 1.0f), Color, U1, V1);
    const int BottomLeft = AddVertex(UnitToWindow.Apply(0.0f, 1.0f), Color, U0, V1);
    AddTriangle(TopLeft, TopRight, BottomRight);
    AddTriangle(TopLeft, BottomRight, BottomLeft);
}

void FRenderBatch::AddLine(const SDL_FPoint From, const SDL_FPoint To, const float Width, SDL_Color Color,
                           const bool bAntialias)
{
    const float DeltaX = To.x - From.x;
    const float DeltaY = To.y - From.y;
    const float Length = std::sqrt(DeltaX * DeltaX + DeltaY * DeltaY);
    // A zero length would divide by zero below; the negated test also catches NaN.
    if (!(Length > 0.0f) || Color.a == 0)
    {
        return;
    }
    // Unit vectors along the segment and across it.
    const float AlongX = DeltaX / Length;
    const float AlongY = DeltaY / Length;
    const float AcrossX = -AlongY;
    const float AcrossY = AlongX;

    float HalfWidth = 0.5f * Width;
    if (Width < 1.0f)
    {
        // A width of 0.25 turns alpha 200 into 50, drawn one pixel wide.
        Color.a = static_cast<Uint8>(std::lround(Color.a * (Width > 0.0f ? Width : 0.0f)));
        HalfWidth = 0.5f;
    }
    // Moves an end point by distances in pixels along and across the segment.
    const auto Corner = [&](const SDL_FPoint End, const float Along, const float Across) {
        return SDL_FPoint{End.x + AlongX * Along + AcrossX * Across,
                          End.y + AlongY * Along + AcrossY * Across};
    };

    const int Inner0 = AddVertex(Corner(From, 0.0f, -HalfWidth), Color, 0.0f, 0.0f);
    const int Inner1 = AddVertex(Corner(To, 0.0f, -HalfWidth), Color, 0.0f, 0.0f);
    const int Inner2 = AddVertex(Corner(To, 0.0f, HalfWidth), Color, 0.0f, 0.0f);
    const int Inner3 = AddVertex(Corner(From, 0.0f, HalfWidth), Color, 0.0f, 0.0f);
    AddTriangle(Inner0, Inner1, Inner2);
    AddTriangle(Inner0, Inner2, Inner3);
    if (!bAntialias)
    {
        return;
    }

    constexpr float Feather = 1.0f;
    // Copied after the hairline adjustment and with the same colour, so only opacity fades across
    // the border.
    SDL_Color Clear = Color;
    Clear.a = 0;
    // For width 3 from (10, 20) to (30, 20), the inner corners span x 10 to 30 and y 18.5 to 21.5,
    // the outer ones x 9 to 31 and y 17.5 to 22.5.
    const int Outer0 = AddVertex(Corner(From, -Feather, -HalfWidth - Feather), Clear, 0.0f, 0.0f);
    const int Outer1 = AddVertex(Corner(To, Feather, -HalfWidth - Feather), Clear, 0.0f, 0.0f);
    const int Outer2 = AddVertex(Corner(To, Feather, HalfWidth + Feather), Clear, 0.0f, 0.0f);
    const int Outer3 = AddVertex(Corner(From, -Feather, HalfWidth + Feather), Clear, 0.0f, 0.0f);
    const int Inner[4] = {Inner0, Inner1, Inner2, Inner3};
    const int Outer[4] = {Outer0, Outer1, Outer2, Outer3};
    for (int Side = 0; Side < 4; ++Side)
    {
        // Both arrays list corners in the same order, so each side joins matching edges; the
        // modulo closes the ring from corner 3 to 0.
        const int Next = (Side + 1) % 4;
        AddTriangle(Inner[Side], Outer[Side], Outer[Next]);
        AddTriangle(Inner[Side], Outer[Next], Inner[Next]);
    }
}

void FRenderBatch::Flush(SDL_Renderer* Renderer)
{
    if (!Indices.empty())
    {
        SDL_RenderGeometry(Renderer, Texture, Vertices.data(), static_cast<int>(Vertices.size()),
                           Indices.data(), static_cast<int>(Indices.size()));
        ++DrawCalls;
    }
    // Clearing keeps the capacity, and Texture stays selected for the shapes that follow.
    Vertices.clear();
    Indices.clear();
}
