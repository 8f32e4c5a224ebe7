/*
 * Reads a C++ header as text and lists the types marked UCLASS or USTRUCT with their UPROPERTY and
 * UFUNCTION members. Load hands the file's text to Parse, which goes line by line: FindMarker
 * spots a marker, the text after it is gathered until the declaration is complete, and
 * SplitDeclarator takes it apart into type and name. Brace depth tells when a marked type's body
 * ends. A declaration that cannot be read is noted among the header's problems and parsing goes
 * on.
 */
#include "ReflectedHeader.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace
{
bool IsIdentifierChar(const char C)
{
    return std::isalnum(static_cast<unsigned char>(C)) || C == '_';
}

std::string Trim(const std::string& Text)
{
    const size_t First = Text.find_first_not_of(" \t\r\n");
    if (First == std::string::npos)
    {
        return std::string();
    }
    const size_t Last = Text.find_last_not_of(" \t\r\n");
    return Text.substr(First, Last - First + 1);
}

// One space between words, none before '*', '&' or '>' and none after '<', as the registry spells types.
std::string NormaliseType(const std::string& Text)
{
    std::string Result;
    bool bPendingSpace = false;
    for (const char C : Text)
    {
        if (std::isspace(static_cast<unsigned char>(C)))
        {
            bPendingSpace = !Result.empty();
            continue;
        }
        // "const  TArray< FName > &" becomes "const TArray<FName>&". A space is kept or dropped
        // but not invented, so "TMap<A,B>" stays without one. A pending space implies that Result
        // is not empty, so back() is valid.
        if (bPendingSpace && C != '*' && C != '&' && C != '>' && C != ',' && Result.back() != '<')
        {
            Result += ' ';
        }
        bPendingSpace = false;
        Result += C;
    }
    return Result;
}

// Splits "Type Name" into the type and the name (the last identifier).
bool SplitDeclarator(const std::string& Declaration, std::string& OutType, std::string& OutName)
{
    const std::string Text = Trim(Declaration);
    size_t End = Text.size();
    while (End > 0 && !IsIdentifierChar(Text[End - 1]))
    {
        --End;
    }
    size_t Start = End;
    while (Start > 0 && IsIdentifierChar(Text[Start - 1]))
    {
        --Start;
    }
    if (Start == End)
    {
        return false;
    }
    OutName = Text.substr(Start, End - Start);
    OutType = NormaliseType(Text.substr(0, Start));
    // A lone word gives a name and no type, so an unnamed parameter such as "int32" is refused.
    return !OutType.empty();
}

// The position of the first of Stops outside angle brackets and parentheses, or npos.
size_t FindAtTopLevel(const std::string& Text, const std::string& Stops, const size_t From = 0)
{
    int Depth = 0;
    for (size_t Index = From; Index < Text.size(); ++Index)
    {
        const char C = Text[Index];
        // Tested before the depth changes, so that a ')' asked for as a stop is found and not
        // taken as a closing bracket. In "TMap<FName, int32> A, int32 B" the comma at index 10 is
        // at depth 1 and is passed over; the one at 20 is returned.
        if (Depth == 0 && Stops.find(C) != std::string::npos)
        {
            return Index;
        }
        if (C == '<' || C == '(')
        {
            ++Depth;
        }
        else if ((C == '>' || C == ')') && Depth > 0)
        {
            --Depth;
        }
    }
    return std::string::npos;
}

enum class EMarker
{
    None,
    Type,
    Property,
    Function,
};

// Finds a reflection marker on a line and the text after its closing parenthesis.
EMarker FindMarker(const std::string& Line, bool& bOutIsStruct, std::string& OutRest)
{
    static const struct
    {
        const char* Text;
        EMarker Marker;
        bool bIsStruct;
    } Markers[] = {{"UCLASS(", EMarker::Type, false},
                   {"USTRUCT(", EMarker::Type, true},
                   {"UPROPERTY(", EMarker::Property, false},
                   {"UFUNCTION(", EMarker::Function, false}};
    for (const auto& Marker : Markers)
    {
        const size_t At = Line.find(Marker.Text);
        // An identifier character in front means a longer name, such as MY_UCLASS(, and no marker.
        if (At == std::string::npos || (At > 0 && IsIdentifierChar(Line[At - 1])))
        {
            continue;
        }
        const size_t Open = At + std::string(Marker.Text).size() - 1;
        int Depth = 0;
        size_t Close = Open;
        for (; Close < Line.size(); ++Close)
        {
            // Nested parentheses in the arguments, as in meta = (A = B), do not end the marker
            // early.
            Depth += Line[Close] == '(' ? 1 : (Line[Close] == ')' ? -1 : 0);
            if (Depth == 0)
            {
                break;
            }
        }
        bOutIsStruct = Marker.bIsStruct;
        OutRest = Close < Line.size() ? Line.substr(Close + 1) : std::string();
        return Marker.Marker;
    }
    return EMarker::None;
}
} // namespace

// On failure only OutError is written; OutHeader keeps what it held.
bool FReflectedHeader::Load(const std::string& Path, FReflectedHeader& OutHeader, std::string& OutError)
{
    std::ifstream File(Path, std::ios::binary);
    if (!File)
    {
        OutError = "cannot read " + Path;
        return false;
    }
    std::ostringstream Text;
    Text << File.rdbuf();
    OutHeader = Parse(Text.str());
    return true;
}

// Keeps three things from line to line: the brace depth, the stack of marked types whose bodies
// are open, and the marker that waits for its declaration. On each line the text after // is cut,
// then a marker or access label is read, then the pending declaration is extended, and the braces
// are counted last.
FReflectedHeader FReflectedHeader::Parse(const std::string& Text)
{
    FReflectedHeader Header;
    struct FOpenType
    {
        // An index and not a pointer: a nested marked type grows Header.Types, which may move its
        // elements.
        size_t Index;
        // Brace depth directly inside the body, 1 for a type at file level. Access labels are
        // heeded only at this depth, so those of an unmarked nested type leave Access alone.
        int BodyDepth;
        EAccess Access;
    };
    std::vector<FOpenType> Open;
    int Depth = 0;
    EMarker Pending = EMarker::None;
    bool bPendingStruct = false;
    int PendingLine = 0;
    std::string Declaration;

    const auto Problem = [&Header](const int Line, const std::string& What)
    { Header.Problems.push_back("line " + std::to_string(Line) + ": " + What); };

    std::istringstream Lines(Text);
    std::string RawLine;
    for (int LineNumber = 1; std::getline(Lines, RawLine); ++LineNumber)
    {
        const std::string Line = RawLine.substr(0, RawLine.find("//"));
        const std::string Trimmed = Trim(Line);
        std::string Rest = Line;

        bool bIsStruct = false;
        // Preprocessor lines (the markers' own definitions, say) declare nothing.
        const EMarker Marker = Trimmed.rfind('#', 0) == 0 ? EMarker::None : FindMarker(Line, bIsStruct, Rest);
        if (Marker != EMarker::None)
        {
            if (Pending != EMarker::None)
            {
                Problem(PendingLine, "a marker without its declaration");
            }
            if (Marker != EMarker::Type && (Open.empty() || Open.back().BodyDepth != Depth))
            {
                Problem(LineNumber, "a member marker outside the body of a marked type");
            }
            Pending = Marker;
            bPendingStruct = bIsStruct;
            PendingLine = LineNumber;
            Declaration.clear();
        }
        else if (!Open.empty() && Open.back().BodyDepth == Depth &&
                 (Trimmed == "public:" || Trimmed == "protected:" || Trimmed == "private:"))
        {
            Open.back().Access = Trimmed == "public:"      ? EAccess::Public
                                 : Trimmed == "protected:" ? EAccess::Protected
                                                           : EAccess::Private;
            // Keeps the label out of a declaration that is still being gathered.
            Rest.clear();
        }

        if (Pending == EMarker::Type)
        {
            Declaration += " " + Rest;
            const std::string Head = Trim(Declaration);
            const bool bClass = Head.rfind("class ", 0) == 0;
            const bool bStruct = Head.rfind("struct ", 0) == 0;
            const size_t HeadEnd = Head.find_first_of(":{;");
            if ((bClass || bStruct) && HeadEnd != std::string::npos)
            {
                std::string Type;
                std::string Name;
                std::string Words = Head.substr(0, HeadEnd);
                const size_t Final = Words.rfind(" final");
                // Only a whole trailing word is removed: "class UThing final" loses it, while a
                // type called finalizer keeps its name.
                if (Final != std::string::npos && Trim(Words.substr(Final)) == "final")
                {
                    Words.erase(Final);
                }
                // In "class X_API UThing" the last word is the name and the rest lands in Type,
                // which is dropped. A head that ends in a semicolon is a forward declaration and
                // is refused.
                if (SplitDeclarator(Words, Type, Name) && Head[HeadEnd] != ';')
                {
                    Header.Types.push_back(FType{Name, bPendingStruct, {}, {}, PendingLine});
                    // The braces of this line are not counted yet, so the body will be one deeper
                    // than Depth, even when its '{' comes on a later line.
                    Open.push_back(FOpenType{Header.Types.size() - 1, Depth + 1,
                                             bStruct ? EAccess::Public : EAccess::Private});
                }
                else
                {
                    Problem(PendingLine, "a type marker without a class or struct definition");
                }
                Pending = EMarker::None;
            }
        }
        else if (Pending == EMarker::Property || Pending == EMarker::Function)
        {
            Declaration += " " + Rest;
            const bool bFunction = Pending == EMarker::Function;
            const size_t OpenParen = bFunction ? Declaration.find('(') : std::string::npos;
            const size_t CloseParen = OpenParen == std::string::npos
                                          ? std::string::npos
                                          : FindAtTopLevel(Declaration, ")", OpenParen + 1);
            // A function is complete at the closing parenthesis of its parameters, so a qualifier
            // or body after it is not waited for; a property runs to its semicolon.
            const size_t End = bFunction ? CloseParen : FindAtTopLevel(Declaration, ";");
            if (End != std::string::npos)
            {
                FMember Member;
                Member.Line = PendingLine;
                Member.Access = Open.empty() ? EAccess::Public : Open.back().Access;
                std::string Type;
                bool bParsed = false;
                if (bFunction)
                {
                    bParsed = SplitDeclarator(Declaration.substr(0, OpenParen), Type, Member.Name);
                    const std::string Params = Declaration.substr(OpenParen + 1, CloseParen - OpenParen - 1);
                    // With no comma left Stop is the length and From passes it, which ends the
                    // loop. After a trailing comma From equals the length, and the empty parameter
                    // is refused.
                    for (size_t From = 0; bParsed && !Trim(Params).empty() && From <= Params.size();)
                    {
                        const size_t Comma = FindAtTopLevel(Params, ",", From);
                        const size_t Stop = Comma == std::string::npos ? Params.size() : Comma;
                        std::string Param = Params.substr(From, Stop - From);
                        Param = Param.substr(0, FindAtTopLevel(Param, "="));
                        std::string ParamType;
                        std::string ParamName;
                        bParsed = SplitDeclarator(Param, ParamType, ParamName);
                        Member.Types.push_back(ParamType);
                        From = Stop + 1;
                    }
                }
                else
                {
                    std::string Declarator = Declaration.substr(0, End);
                    // "float Speed = 600.0f" is cut to "float Speed"; uncut, its last identifier
                    // would be 0f.
                    Declarator = Declarator.substr(0, FindAtTopLevel(Declarator, "={"));
                    bParsed = SplitDeclarator(Declarator, Type, Member.Name);
                    Member.Types.push_back(Type);
                }
                if (!bParsed)
                {
                    Problem(PendingLine, "a member marker whose declaration cannot be read");
                }
                else if (!Open.empty())
                {
                    // The innermost open type owns the member, so one in a nested marked type does
                    // not land in the outer type.
                    FType& Owner = Header.Types[Open.back().Index];
                    (bFunction ? Owner.Functions : Owner.Properties).push_back(Member);
                }
                Pending = EMarker::None;
            }
        }

        // Counted after the declarations, so the checks above see the depth at the start of the
        // line.
        for (const char C : Line)
        {
            if (C == '{')
            {
                ++Depth;
            }
            else if (C == '}')
            {
                --Depth;
                // A type leaves the stack once the depth falls below its body: for a body at depth
                // 1, at the brace that brings it to 0.
                while (!Open.empty() && Depth < Open.back().BodyDepth)
                {
                    Open.pop_back();
                }
            }
        }
    }
    if (Pending != EMarker::None)
    {
        Problem(PendingLine, "a marker without its declaration");
    }
    return Header;
}
