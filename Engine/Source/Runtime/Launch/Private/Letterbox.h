#pragma once

// Where the fixed 1920 x 1080 field sits in a window of any size: uniformly scaled to fit and centred, with
// bars on the two sides that are too long.
struct FLetterbox
{
    static constexpr float FieldWidth = 1920.0f;
    static constexpr float FieldHeight = 1080.0f;

    float Scale = 1.0f;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;

    static FLetterbox Fit(float WindowWidth, float WindowHeight)
    {
        FLetterbox Box;
        if (WindowWidth <= 0.0f || WindowHeight <= 0.0f)
        {
            return Box;
        }
        const float ScaleX = WindowWidth / FieldWidth;
        const float ScaleY = WindowHeight / FieldHeight;
        Box.Scale = ScaleX < ScaleY ? ScaleX : ScaleY;
        Box.OffsetX = 0.5f * (WindowWidth - FieldWidth * Box.Scale);
        Box.OffsetY = 0.5f * (WindowHeight - FieldHeight * Box.Scale);
        return Box;
    }

    float FieldToWindowX(const float X) const { return OffsetX + X * Scale; }
    float FieldToWindowY(const float Y) const { return OffsetY + Y * Scale; }
    float WindowToFieldX(const float X) const { return (X - OffsetX) / Scale; }
    float WindowToFieldY(const float Y) const { return (Y - OffsetY) / Scale; }
};
