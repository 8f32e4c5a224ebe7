#include "AnimSpriteCel.h"
#include "PlayObject2D.h"
#include "PlayViewBase.h"

namespace
{
// A title letter: where it is cut out of the title sheet (pixels of the sheet) and where it lands on the
// field.
struct FTitleLetter
{
    double SourceX, SourceY, SourceWidth, SourceHeight;
    int32 EndX, EndY, EndWidth, EndHeight;
};

// Letters 3 and 4 share a cut-out, and so do letters 7 and 12: one sheet serves both lines of the title.
constexpr FTitleLetter TitleLetters[] = {
    {0, 0, 87, 85, 456, 315, 93, 88},         {91, 0, 96, 85, 553, 315, 102, 88},
    {194, 0, 80, 85, 662, 315, 85, 88},       {281, 0, 73, 85, 764, 315, 78, 88},
    {281, 0, 73, 85, 851, 315, 74, 88},       {359, 0, 105, 85, 925, 315, 111, 88},
    {470, 0, 91, 85, 1045, 315, 96, 88},      {0, 88, 127, 107, 731, 441, 117, 96},
    {131, 88, 130, 107, 858, 426, 138, 110},  {263, 87, 123, 108, 969, 428, 112, 97},
    {388, 88, 111, 107, 1091, 425, 118, 111}, {501, 88, 98, 107, 1227, 445, 87, 92},
    {0, 88, 127, 107, 1328, 432, 134, 110},
};

constexpr float LetterInterval = 0.2f;
constexpr float LetterFlightTime = 0.625f;
} // namespace

void UPlayViewBase::CreateTitleAnimation()
{
    const FVector2D SheetSize = TitleSheet.ImageSize;
    const int32 CentreX = static_cast<int32>(ViewportSize.X * 0.5);
    const int32 CentreY = static_cast<int32>(ViewportSize.Y * 0.5);
    const int32 StartRect[4] = {CentreX, CentreY, CentreX, CentreY};

    int32 Index = 0;
    for (const FTitleLetter& Letter : TitleLetters)
    {
        FBox2D Region;
        Region.Min = FVector2D(Letter.SourceX / SheetSize.X, Letter.SourceY / SheetSize.Y);
        Region.Max =
            Region.Min + FVector2D(Letter.SourceWidth / SheetSize.X, Letter.SourceHeight / SheetSize.Y);
        Region.bIsValid = true;

        const int32 EndRect[4] = {Letter.EndX, Letter.EndY, Letter.EndX + Letter.EndWidth,
                                  Letter.EndY + Letter.EndHeight};

        // Recorded as created by the play view, where the title is built.
        const TSharedPtr<FAnimSpriteCel> Cel =
            MakeTDecl<FAnimSpriteCel>("FAnimSpriteCel", "Source/Voidmere/PlayViewBase", 247) <<=
            FAnimSpriteCel::FArguments();
        Vantir::Install(Cel, 0.5f);
        Cel->Init(*this, TitleSheet, Region, StartRect, EndRect, LetterInterval * static_cast<float>(Index),
                  LetterFlightTime);
        TitleCels.Add(Cel);
        ++Index;
    }
}
