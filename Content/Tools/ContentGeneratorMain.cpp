// The content generator: draws every sprite sheet and synthesises every sound into the folder given as its
// one argument. The build runs it into its content folder.

#include "ContentGenerator.h"

#include <cairo.h>

#include <cstdio>
#include <string>

int main(const int ArgumentCount, char** Arguments)
{
    if (ArgumentCount != 2)
    {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER\n", Arguments[0]);
        return 2;
    }
    std::string Error;
    const bool bWritten = VoidmereContent::GenerateContent(Arguments[1], Error);
    cairo_debug_reset_static_data();
    if (!bWritten)
    {
        std::fprintf(stderr, "content generator: %s\n", Error.c_str());
        return 1;
    }
    return 0;
}
