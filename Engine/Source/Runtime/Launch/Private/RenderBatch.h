#pragma once

#include "CoreTypes.h"

#include <SDL.h>

#include <vector>

// A 2D affine map in window pixels: X' = M00 x + M01 y + Tx, Y' = M10 x + M11 y + Ty.
struct FAffine2D
{
    float M00 = 1.0f;
    float M01 = 0.0f;
    float M10 = 0.0f;
    float M11 = 1.0f;
    float Tx = 0.0f;
    float Ty = 0.0f;

    SDL_FPoint Apply(const float X, const float Y) const
    {
        return SDL_FPoint{M00 * X + M01 * Y + Tx, M10 * X + M11 * Y + Ty};
    }
};

// Triangles that share one texture (or none), sent to the renderer in one SDL_RenderGeometry call. The
// storage is kept between flushes so that steady frames allocate nothing.
class FRenderBatch
{
public:
    FRenderBatch();

    // Starts collecting for Texture (null: untextured), flushing what was collected for another texture.
    void Use(SDL_Renderer* Renderer, SDL_Texture* Texture);

    // The unit square mapped by UnitToWindow, textured with the UV rectangle (U0, V0)-(U1, V1).
    void AddQuad(const FAffine2D& UnitToWindow, float U0, float V0, float U1, float V1, SDL_Color Color);

    // A segment of the given width in window pixels. Antialiased segments fade to transparent over one pixel
    // beyond each edge and end; hairlines thinner than a pixel keep a pixel's width and lose opacity instead.
    void AddLine(SDL_FPoint From, SDL_FPoint To, float Width, SDL_Color Color, bool bAntialias);

    void Flush(SDL_Renderer* Renderer);

    int32 GetDrawCallCount() const { return DrawCalls; }
    void ResetDrawCallCount() { DrawCalls = 0; }

private:
    int AddVertex(SDL_FPoint Position, SDL_Color Color, float U, float V);
    void AddTriangle(int A, int B, int C);

    SDL_Texture* Texture = nullptr;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
    int32 DrawCalls = 0;
};
