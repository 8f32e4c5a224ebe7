/*
 * Reads a text script of timed inputs into a list of commands sorted by frame. LoadFile fetches
 * the bytes and passes them to Parse, which strips comments, takes the frame and action words off
 * each line and checks what that action needs. Names and values are kept as text here; whether
 * they fit a real function, property or key is not checked. The word helpers share one idea of
 * white space, so that counting words and skipping them agree.
 */
#include "InputScript.h"

#include "FileHelper.h"
#include "LogMacros.h"
#include "ParseInteger.h"
#include "UnrealString.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <string_view>

namespace
{
constexpr size_t MaxQuotedBytes = 40;

// A newline is not in the list, because getline has already split the script at newlines.
bool IsSpace(const char Character)
{
    return Character == ' ' || Character == '\t' || Character == '\r' || Character == '\v' ||
           Character == '\f';
}

std::string Trim(const std::string& Text)
{
    size_t Start = 0;
    size_t End = Text.size();
    while (Start < End && IsSpace(Text[Start]))
    {
        ++Start;
    }
    while (End > Start && IsSpace(Text[End - 1]))
    {
        --End;
    }
    return Text.substr(Start, End - Start);
}

// Splits off the first word; OutRest is what follows it, without the white space between. Text is a copy
// so that OutRest may be the string it came from.
std::string TakeWord(const std::string Text, std::string& OutRest)
{
    size_t End = 0;
    while (End < Text.size() && !IsSpace(Text[End]))
    {
        ++End;
    }
    OutRest = Trim(Text.substr(End));
    return Text.substr(0, End);
}

std::vector<std::string> SplitWords(std::string Text)
{
    std::vector<std::string> Words;
    while (!Text.empty())
    {
        std::string Rest;
        Words.push_back(TakeWord(Text, Rest));
        Text = std::move(Rest);
    }
    return Words;
}
} // namespace

std::string QuoteScriptText(const std::string& Text)
{
    size_t Cut = Text.size();
    if (Text.size() > MaxQuotedBytes)
    {
        Cut = MaxQuotedBytes;
        // Text[Cut] is the first byte dropped. While it is a UTF-8 continuation byte (binary
        // 10xxxxxx), the cut would split a character, so it moves back. A two-byte character at
        // bytes 39 and 40 moves the cut from 40 to 39 and is left out whole.
        while (Cut > 0 && (static_cast<unsigned char>(Text[Cut]) & 0xC0) == 0x80)
        {
            --Cut;
        }
    }
    return "'" + FLogOutput::EscapeControlCharacters(Text.substr(0, Cut)) +
           (Cut < Text.size() ? "...'" : "'");
}

std::string SkipScriptWords(const std::string& InText, const size_t Count)
{
    // Spacing inside the remaining text is kept: skipping one word of "a b   c" gives "b   c".
    // Text should not start with white space, or an empty first word uses up one of the count. A
    // Count beyond the last word gives an empty string.
    std::string Text = InText;
    for (size_t Word = 0; Word < Count && !Text.empty(); ++Word)
    {
        std::string Rest;
        TakeWord(Text, Rest);
        Text = std::move(Rest);
    }
    return Trim(Text);
}

bool FInputScript::Parse(const std::string& InText, const std::string& InSourceName, std::string& OutError)
{
    // A byte-order mark is how some editors start a UTF-8 file; it is not part of the first line.
    const std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const std::string Text =
        std::string_view(InText).starts_with(ByteOrderMark) ? InText.substr(ByteOrderMark.size()) : InText;
    // The list is complete and in frame order only when this function returns true; a failure
    // returns before the sort.
    Commands.clear();
    NextCommand = 0;
    SourceName = InSourceName;

    std::istringstream Stream(Text);
    std::string RawLine;
    int32 LineNumber = 0;
    while (std::getline(Stream, RawLine))
    {
        ++LineNumber;
        // The first '#' ends the line whatever the action, so a 'text' command cannot type that
        // character.
        const size_t Comment = RawLine.find('#');
        const std::string Line = Trim(Comment == std::string::npos ? RawLine : RawLine.substr(0, Comment));
        if (Line.empty())
        {
            continue;
        }
        const auto Fail = [&](const std::string& Reason)
        {
            OutError = SourceName + ":" + std::to_string(LineNumber) + ": " + Reason;
            return false;
        };

        // Numbers are read up to a NUL, so "1<NUL>junk" would pass for frame 1.
        if (Line.find('\0') != std::string::npos)
        {
            return Fail("the line holds a NUL byte");
        }

        FInputScriptCommand Command;
        Command.Line = LineNumber;
        std::string Rest;
        const std::string FrameWord = TakeWord(Line, Rest);
        if (!ParseInteger(FrameWord, 1, std::numeric_limits<int64>::max(), Command.Frame))
        {
            return Fail(QuoteScriptText(FrameWord) + " is not a frame number of at least 1");
        }
        const std::string ActionWord = TakeWord(Rest, Rest);
        if (ActionWord == "call")
        {
            Command.Action = EInputScriptAction::Call;
        }
        else if (ActionWord == "set")
        {
            Command.Action = EInputScriptAction::Set;
        }
        else if (ActionWord == "key")
        {
            Command.Action = EInputScriptAction::Key;
        }
        else if (ActionWord == "text")
        {
            Command.Action = EInputScriptAction::Text;
        }
        else
        {
            return Fail(ActionWord.empty()
                            ? std::string("an action (call, set, key, text) is missing")
                            : "unknown action " + QuoteScriptText(ActionWord) + " (call, set, key, text)");
        }

        if (Command.Action == EInputScriptAction::Text)
        {
            if (Rest.empty())
            {
                return Fail("'text' needs the characters to type");
            }
            // Rest was trimmed when the action word was taken off, so white space between the
            // typed words is kept but not at either end.
            Command.ArgumentText = Rest;
        }
        else
        {
            Command.Name = TakeWord(Rest, Rest);
            if (Command.Name.empty())
            {
                return Fail(QuoteScriptText(ActionWord) + " needs a name");
            }
            Command.ArgumentText = Rest;
            // The text is kept both split and whole, because a string as the last parameter takes
            // the rest of the line with its spacing.
            Command.Arguments = SplitWords(Rest);
            if (Command.Action == EInputScriptAction::Set && Command.Arguments.empty())
            {
                return Fail(QuoteScriptText("set " + Command.Name) + " needs a value");
            }
            if (Command.Action == EInputScriptAction::Key && !Command.Arguments.empty())
            {
                return Fail("'key' takes one key name");
            }
        }
        Commands.push_back(std::move(Command));
    }

    // ForEachCommandOfFrame only walks forward and would pass over a command that stood behind a
    // later frame. Lines for frames 5, 2 and 5 become 2, 5, 5, with the two at 5 still in file
    // order.
    std::stable_sort(Commands.begin(), Commands.end(),
                     [](const FInputScriptCommand& A, const FInputScriptCommand& B)
                     { return A.Frame < B.Frame; });
    return true;
}

bool FInputScript::LoadFile(const std::string& Path, std::string& OutError)
{
    // The file layer refuses a folder, a pipe or a device at once rather than reading nothing or waiting.
    TArray<uint8> Bytes;
    if (!FFileHelper::LoadFileToArray(Bytes, *FString(Path)))
    {
        OutError = "cannot read the input script " + Path + " (" + FFileHelper::GetLastError().ToUTF8() + ")";
        return false;
    }
    // The length is passed explicitly so that a NUL byte in the file does not end the text early
    // and reaches the check in Parse.
    return Parse(
        std::string(reinterpret_cast<const char*>(Bytes.GetData()), static_cast<size_t>(Bytes.Num())), Path,
        OutError);
}
