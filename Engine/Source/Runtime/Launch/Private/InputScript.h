#pragma once

#include "CoreTypes.h"

#include <string>
#include <vector>

enum class EInputScriptAction : uint8
{
    // Call a reflected function of the viewport's user widget.
    Call,
    // Set a reflected property (a control) of the viewport's user widget.
    Set,
    // Press and release a key, routed like a key of the keyboard.
    Key,
    // Type characters, routed like text input.
    Text,
};

// One timed input: "<frame> call <function> [arguments]", "<frame> set <property> <value>",
// "<frame> key <key name>" or "<frame> text <characters>".
struct FInputScriptCommand
{
    int64 Frame = 0;
    EInputScriptAction Action = EInputScriptAction::Call;
    std::string Name;
    // The arguments split at white space, and the whole argument text for a string parameter.
    std::vector<std::string> Arguments;
    std::string ArgumentText;
    // Where the command came from, for messages.
    int32 Line = 0;
};

// Text from a script line in single quotes for a message, cut to a short prefix (whole UTF-8 characters) and
// "..." when it is long, so that a huge word cannot flood the error output; control bytes are shown as \xNN.
std::string QuoteScriptText(const std::string& Text);

// The text after the first Count words of Text, split at white space as a script line is.
std::string SkipScriptWords(const std::string& Text, size_t Count);

class FInputScript
{
public:
    // Reads a script: '#' starts a comment, blank lines are skipped. Commands stay in frame order, file order
    // within a frame. False with "file:line: reason" in OutError for a malformed line.
    bool Parse(const std::string& Text, const std::string& SourceName, std::string& OutError);

    // Reads and parses the file; a missing or unreadable file is an error naming it.
    bool LoadFile(const std::string& Path, std::string& OutError);

    const std::vector<FInputScriptCommand>& GetCommands() const { return Commands; }
    const std::string& GetSourceName() const { return SourceName; }

    // Commands of Frame, in order; walks forward through the script so that each frame costs only its own.
    template <typename FunctionType> void ForEachCommandOfFrame(const int64 Frame, FunctionType&& Function)
    {
        while (NextCommand < Commands.size() && Commands[NextCommand].Frame < Frame)
        {
            ++NextCommand;
        }
        while (NextCommand < Commands.size() && Commands[NextCommand].Frame == Frame)
        {
            Function(Commands[NextCommand++]);
        }
    }

private:
    std::vector<FInputScriptCommand> Commands;
    std::string SourceName;
    size_t NextCommand = 0;
};
