#include "EditableTextBox.h"
#include "FileHelper.h"
#include "FileManager.h"
#include "GridPanel.h"
#include "GridSlot.h"
#include "Paths.h"
#include "PlayObject2D.h"
#include "PlayViewBase.h"
#include "SlateFontMeasure.h"
#include "TextBlock.h"
#include "WidgetBlueprintLibrary.h"
#include "WidgetTree.h"

DEFINE_LOG_CATEGORY_STATIC(LogHighScores, Log, All);

namespace
{
FString HighScoreFilePath()
{
    FString Path = FPaths::ProjectSavedDir();
    Path.PathAppend(TEXT("highscores.txt"));
    return Path;
}

// A line break inside a name would split its line in the file and forge an entry when read back.
bool HasLineBreak(const FString& Name)
{
    for (int32 Index = 0; Index < Name.Len(); ++Index)
    {
        if (Name[Index] == TEXT('\r') || Name[Index] == TEXT('\n'))
        {
            return true;
        }
    }
    return false;
}

// The high-score grid sits in the middle of the field; the name column gets what the widest score and the
// column gap leave of the field's width inside these margins.
constexpr float HighScoreFieldMargin = 40.0f;
constexpr float HighScoreNamePadding = 30.0f;

bool IsHighSurrogate(const TCHAR Character)
{
    return Character >= 0xD800 && Character <= 0xDBFF;
}

// The shown text of a name: the name itself when it fits Room, else its longest start that fits with an
// ellipsis after it. The file's names are taken at any length, so only the shown text may be shortened.
FString FitNameToWidth(const FString& Name, const FSlateFontInfo& Font, const float Room)
{
    const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
    if (Measure.Measure(Name, Font).X <= Room)
    {
        return Name;
    }
    const FString Ellipsis(TEXT("\u2026"));
    // The widths grow with the length of the start, so the longest start that fits is found by halving.
    int32 Fits = 0;
    int32 TooLong = Name.Len();
    while (TooLong - Fits > 1)
    {
        const int32 Middle = Fits + (TooLong - Fits) / 2;
        if (Measure.Measure(Name.Left(Middle) + Ellipsis, Font).X <= Room)
        {
            Fits = Middle;
        }
        else
        {
            TooLong = Middle;
        }
    }
    // Half a surrogate pair is no character.
    if (Fits > 0 && IsHighSurrogate(Name[Fits - 1]))
    {
        --Fits;
    }
    return Name.Left(Fits) + Ellipsis;
}

FString FormatScore(const int32 Score)
{
    return FString::Format(TEXT("{0}"), {Score});
}

// A kept-aside file is never replaced; past this many the unreadable file stays where it is.
constexpr int32 MaxKeptAsideFiles = 1000;

bool ReadHighScoreFile(const FString& Path, FString& OutText, FString& OutReason)
{
    if (IFileManager::Get().FileSize(*Path) > UPlayViewBase::MaxHighScoreFileBytes)
    {
        OutReason = FString::Printf(TEXT("larger than %lld bytes"),
                                    static_cast<long long>(UPlayViewBase::MaxHighScoreFileBytes));
        return false;
    }
    if (!FFileHelper::LoadFileToString(OutText, *Path))
    {
        OutReason = FFileHelper::GetLastError();
        return false;
    }
    return true;
}

// The first free name of .unreadable, .unreadable.2, .unreadable.3, ... OutFailure says why none was used.
bool MoveAsideUnderFreeName(const FString& Path, FString& OutAsidePath, FString& OutFailure)
{
    IFileManager& Manager = IFileManager::Get();
    for (int32 Number = 1; Number <= MaxKeptAsideFiles; ++Number)
    {
        OutAsidePath = Number == 1 ? Path + TEXT(".unreadable")
                                   : FString::Printf(TEXT("%s.unreadable.%d"), *Path, Number);
        if (Manager.PathExists(*OutAsidePath))
        {
            continue;
        }
        if (Manager.Move(*OutAsidePath, *Path, false))
        {
            return true;
        }
        // Another writer may have taken the name in the meantime; any other failure is final.
        if (!Manager.PathExists(*OutAsidePath))
        {
            OutFailure = Manager.GetLastError();
            return false;
        }
    }
    OutFailure =
        FString::Printf(TEXT("every name up to %s is taken"), *FPaths::GetCleanFilename(OutAsidePath));
    return false;
}

// Something that is there but cannot be read as a table is kept beside the new table instead of being
// overwritten. False when it is still in the way.
bool SetAsideUnreadableFile(const FString& Path)
{
    FString Ignored;
    FString Reason;
    if (!IFileManager::Get().PathExists(*Path) || ReadHighScoreFile(Path, Ignored, Reason))
    {
        return true;
    }
    FString AsidePath;
    FString Failure;
    if (MoveAsideUnderFreeName(Path, AsidePath, Failure))
    {
        UE_LOG(LogHighScores, Warning, TEXT("%s could not be read (%s); kept as %s"), *Path, *Reason,
               *AsidePath);
        return true;
    }
    UE_LOG(LogHighScores, Error, TEXT("%s could not be read (%s) and could not be kept aside: %s"), *Path,
           *Reason, *Failure);
    return false;
}
} // namespace

void UPlayViewBase::LoadHighScores()
{
    HighScores.Entries.Empty();

    const FString Path = HighScoreFilePath();
    FString Text;
    FString Reason;
    if (!ReadHighScoreFile(Path, Text, Reason))
    {
        if (IFileManager::Get().PathExists(*Path))
        {
            UE_LOG(LogHighScores, Warning, TEXT("%s could not be read (%s); the table starts empty"), *Path,
                   *Reason);
        }
        return;
    }

    TArray<FString> Lines;
    Text.ParseIntoArrayLines(Lines, true);
    TArray<FString> Tokens;
    for (FString& Line : Lines)
    {
        Line.TrimStartAndEndInline();
        Tokens.Reset();
        Line.ParseIntoArrayWS(Tokens, nullptr, true);
        if (Tokens.Num() < 2 || !Tokens[0].IsNumeric())
        {
            continue;
        }

        const int32 EntryScore = _wtoi(*Tokens[0]);
        FString Name;
        for (int32 Index = 1; Index < Tokens.Num(); ++Index)
        {
            Name += Tokens[Index];
            Name += TEXT(" ");
        }
        Name.TrimEndInline();
        Name.ToLowerInline();
        HighScores.Add(EntryScore, Name);
    }
}

void UPlayViewBase::SaveHighScores()
{
    FString Text;
    for (const Vantir::FHighScore& Entry : HighScores.Entries)
    {
        Text += FString::Format(TEXT("{0} {1}\n"), {Entry.Score, Entry.Name});
    }

    const FString Path = HighScoreFilePath();
    // Names read from a file near the size limit, a new entry or one character that turns the file into
    // UTF-16 can make the table larger than a readable file. Written, it would be refused at the next load
    // and the whole table would be set aside; kept, the old file still holds the old table.
    const TArray<uint8> Bytes = FFileHelper::StringToBytes(Text, FFileHelper::EEncodingOptions::AutoDetect);
    if (Bytes.Num() > MaxHighScoreFileBytes)
    {
        UE_LOG(LogHighScores, Error,
               TEXT("Could not save the high scores to %s: the table takes %d bytes, more than the %lld a "
                    "readable file may hold"),
               *Path, Bytes.Num(), static_cast<long long>(MaxHighScoreFileBytes));
        return;
    }
    if (!SetAsideUnreadableFile(Path))
    {
        UE_LOG(LogHighScores, Error,
               TEXT("Could not save the high scores to %s: the unreadable file is in the way"), *Path);
        return;
    }
    FString Reason;
    if (!FFileHelper::SaveArrayToFile(Bytes, *Path, &IFileManager::Get(), 0, &Reason))
    {
        UE_LOG(LogHighScores, Error, TEXT("Could not save the high scores to %s: %s"), *Path, *Reason);
    }
}

void UPlayViewBase::OnEnterHighScore(FString Name)
{
    // Only the name-entry screen takes a name; a second commit would add the score again.
    if (GameState != EGameState::EnterHighScore)
    {
        return;
    }

    const FString Trimmed = Name.TrimStartAndEnd();
    if (Trimmed.IsEmpty() || Trimmed.Len() > HighScores.MaxNameLength || HasLineBreak(Trimmed))
    {
        PlaySound(ErrorSound, 1.0f);
        if (HighScoreNameEntry != nullptr)
        {
            HighScoreNameEntry->SetFocus();
        }
        return;
    }

    UWidgetBlueprintLibrary::SetInputMode_GameOnly(GetOwningPlayer(), true);
    bHighScoreWasEntered = true;
    MostRecentName = Trimmed;
    MostRecentScore = Score.Value;
    HighScores.Add(Score.Value, Trimmed);
    SaveHighScores();
    TransitionTo(EGameState::HighScores);
}

void UPlayViewBase::PopulateHighScores()
{
    if (HighScoresReadout == nullptr)
    {
        return;
    }
    HighScoresReadout->ClearChildren();
    HighlightedRow[0] = nullptr;
    HighlightedRow[1] = nullptr;

    UWidgetTree* const Tree = Vantir::WidgetTree;
    if (Tree == nullptr)
    {
        return;
    }

    float WidestScore = 0.0f;
    for (const Vantir::FHighScore& Entry : HighScores.Entries)
    {
        WidestScore = FMath::Max(
            WidestScore,
            static_cast<float>(
                FSlateFontMeasure::Get().Measure(FormatScore(Entry.Score), HighScoreReadoutFont).X));
    }
    const float NameRoom =
        static_cast<float>(ViewportSize.X) - 2.0f * HighScoreFieldMargin - HighScoreNamePadding - WidestScore;

    int32 Row = 0;
    for (const Vantir::FHighScore& Entry : HighScores.Entries)
    {
        const bool bMatch = Entry.Name.Len() == MostRecentName.Len() &&
                            FCString::Stricmp(*Entry.Name, *MostRecentName) == 0 &&
                            Entry.Score == MostRecentScore;
        const FSlateColor Colour(FLinearColor(1.0f, 1.0f, 1.0f, bMatch ? 1.0f : 0.5f));

        UTextBlock* const ScoreText = Tree->ConstructWidget<UTextBlock>();
        ScoreText->SetFont(HighScoreReadoutFont);
        ScoreText->SetColorAndOpacity(Colour);
        ScoreText->SetText(FText::FromString(FormatScore(Entry.Score)));
        UGridSlot* const ScoreSlot = HighScoresReadout->AddChildToGrid(ScoreText);
        ScoreSlot->SetHorizontalAlignment(HAlign_Right);
        ScoreSlot->SetRow(Row);
        ScoreSlot->SetColumn(0);

        UTextBlock* const NameText = Tree->ConstructWidget<UTextBlock>();
        NameText->SetFont(HighScoreReadoutFont);
        NameText->SetColorAndOpacity(Colour);
        NameText->SetText(FText::FromString(FitNameToWidth(Entry.Name, HighScoreReadoutFont, NameRoom)));
        UGridSlot* const NameSlot = HighScoresReadout->AddChildToGrid(NameText);
        NameSlot->SetPadding(FMargin(HighScoreNamePadding, 0.0f, 0.0f, 0.0f));
        NameSlot->SetRow(Row);
        NameSlot->SetColumn(1);

        if (bMatch)
        {
            HighlightedRow[0] = ScoreText;
            HighlightedRow[1] = NameText;
        }
        ++Row;
    }
}
