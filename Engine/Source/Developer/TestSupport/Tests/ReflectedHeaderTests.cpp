/*
 * Feeds header text held in string literals to FReflectedHeader::Parse and compares what comes
 * back with hand-written expectations. The first test checks names, types, access and order on a
 * well-formed header; the second checks the wording and line number of the first problem on three
 * broken ones. No file is read, so Load is not exercised here.
 */
#include "ReflectedHeader.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace
{
using EAccess = FReflectedHeader::EAccess;

// Each oddity here tests the parser: a macro definition and a comment that name a marker, a nested
// struct with its own label, a default argument, a declaration split over two lines. The first
// test relies on the exact order and number of members.
const char* const Fixture = R"(#pragma once
#define UPROPERTY(...)
// UCLASS() in a comment marks nothing.
UCLASS()
class UExample : public UBase, public IOther
{
    GENERATED_BODY()

    UPROPERTY()
    float Hidden = 0.0f;

public:
    UFUNCTION()
    void OnAim(const FVector2D& Direction, int32 Count = 2);

protected:
    struct FNested
    {
    public:
        int32 Inner = 0;
    };

    UPROPERTY()
    TArray<TObjectPtr<USoundBase>> Sounds;
    UPROPERTY()
    UTextBlock *
        Readout = nullptr;
    UFUNCTION()
    void OnStart();
};

USTRUCT()
struct FExampleStruct
{
    UPROPERTY()
    FSlateBrush Brush{};
};
)";
} // namespace

TEST(ReflectedHeader, ReadsMarkedTypesWithTheirMembersTypesAndAccessInDeclarationOrder)
{
    const FReflectedHeader Header = FReflectedHeader::Parse(Fixture);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Header.GetProblems().empty()) << Header.GetProblems().front();
    ASSERT_EQ(Header.GetTypes().size(), 2u);

    const FReflectedHeader::FType& Class = Header.GetTypes()[0];
    EXPECT_EQ(Class.Name, "UExample");
    EXPECT_FALSE(Class.bIsStruct);
    struct FExpected
    {
        const char* Name;
        std::vector<std::string> Types;
        EAccess Access;
    };
    // Hidden stands before any label and so gets a class's default access. Sounds follows the
    // nested struct's "public:" and must still be protected. Readout's type loses the space before
    // its star.
    const FExpected Properties[] = {{"Hidden", {"float"}, EAccess::Private},
                                    {"Sounds", {"TArray<TObjectPtr<USoundBase>>"}, EAccess::Protected},
                                    {"Readout", {"UTextBlock*"}, EAccess::Protected}};
    ASSERT_EQ(Class.Properties.size(), std::size(Properties));
    for (size_t Index = 0; Index < std::size(Properties); ++Index)
    {
        SCOPED_TRACE(Properties[Index].Name);
        EXPECT_EQ(Class.Properties[Index].Name, Properties[Index].Name);
        EXPECT_EQ(Class.Properties[Index].Types, Properties[Index].Types);
        EXPECT_EQ(Class.Properties[Index].Access, Properties[Index].Access);
    }
    ASSERT_EQ(Class.Functions.size(), 2u);
    EXPECT_EQ(Class.Functions[0].Name, "OnAim");
    // Parameter names and the default "= 2" are left out; only the types remain.
    EXPECT_EQ(Class.Functions[0].Types, (std::vector<std::string>{"const FVector2D&", "int32"}));
    EXPECT_EQ(Class.Functions[0].Access, EAccess::Public);
    EXPECT_EQ(Class.Functions[1].Name, "OnStart");
    EXPECT_TRUE(Class.Functions[1].Types.empty());
    EXPECT_EQ(Class.Functions[1].Access, EAccess::Protected) << "a nested type's labels are its own";

    const FReflectedHeader::FType& Struct = Header.GetTypes()[1];
    EXPECT_EQ(Struct.Name, "FExampleStruct");
    EXPECT_TRUE(Struct.bIsStruct);
    ASSERT_EQ(Struct.Properties.size(), 1u);
    EXPECT_EQ(Struct.Properties[0].Types.front(), "FSlateBrush");
    // No label precedes Brush, so a struct's default access applies.
    EXPECT_EQ(Struct.Properties[0].Access, EAccess::Public);
}

TEST(ReflectedHeader, MarkersItCannotPlaceAreProblemsNamingTheirLine)
{
    const struct
    {
        const char* Text;
        const char* Problem;
    } Cases[] = {
        {"UPROPERTY()\nint32 Loose = 0;\n", "line 1: a member marker outside the body of a marked type"},
        {"UCLASS()\nclass UOnlyDeclared;\n", "line 1: a type marker without a class or struct definition"},
        {"UCLASS()\nclass UCut\n{\n    UFUNCTION()\n", "line 4: a marker without its declaration"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        const FReflectedHeader Header = FReflectedHeader::Parse(Case.Text);
        ASSERT_FALSE(Header.GetProblems().empty());
        EXPECT_EQ(Header.GetProblems().front(), Case.Problem);
    }
}
