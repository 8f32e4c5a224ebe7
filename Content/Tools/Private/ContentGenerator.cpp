/*
 * Renders the manifest's sheets through cairo into PNG bytes and its sounds into WAV bytes, and
 * writes them to a folder. Each asset is built completely in memory before its file is opened, and
 * the first failure ends the run with a message.
 */
#include "ContentGenerator.h"

#include "SheetArt.h"
#include "SoundSynth.h"
#include "WavFile.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace VoidmereContent
{

namespace
{

// Cairo hands over the PNG in several pieces, so each call appends to the vector passed as the
// closure.
cairo_status_t AppendPngBytes(void* Closure, const unsigned char* Data, const unsigned int Length)
{
    auto* const Out = static_cast<std::vector<uint8_t>*>(Closure);
    Out->insert(Out->end(), Data, Data + Length);
    return CAIRO_STATUS_SUCCESS;
}

bool WriteFile(const std::filesystem::path& Path, const std::vector<uint8_t>& Bytes, std::string& OutError)
{
    std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
    Stream.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    // Closing flushes the buffer, so testing the stream afterwards catches a failed open, a failed
    // write and a full disk alike.
    Stream.close();
    if (!Stream)
    {
        OutError = "cannot write " + Path.string();
        return false;
    }
    return true;
}

} // namespace

std::vector<uint8_t> RenderSheetPng(const ESheet Sheet)
{
    const FSheetSpec& Spec = GetSheet(Sheet);
    // Errors are not checked here: cairo keeps them in the surface, and they come back as the
    // status of the PNG write below.
    cairo_surface_t* const Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Spec.Width, Spec.Height);
    cairo_t* const Cr = cairo_create(Surface);
    DrawSheet(Cr, Sheet);
    cairo_destroy(Cr);
    cairo_surface_flush(Surface);

    std::vector<uint8_t> Bytes;
    const cairo_status_t Status = cairo_surface_write_to_png_stream(Surface, AppendPngBytes, &Bytes);
    cairo_surface_destroy(Surface);
    if (Status != CAIRO_STATUS_SUCCESS)
    {
        // Drops a partly written PNG, since GenerateContent takes an empty result as the sign of
        // failure.
        Bytes.clear();
    }
    return Bytes;
}

std::vector<uint8_t> RenderSoundWav(const ESound Sound)
{
    return EncodeWav(SynthesiseSound(Sound), SoundSampleRate);
}

bool GenerateContent(const std::string& Folder, std::string& OutError)
{
    const std::filesystem::path Root(Folder);
    std::error_code Error;
    // The overload with an error code does not throw, and a folder that already exists is not an
    // error.
    std::filesystem::create_directories(Root, Error);
    if (Error)
    {
        OutError = "cannot create the content folder " + Folder + ": " + Error.message();
        return false;
    }
    // Files written before a failure stay in the folder.
    for (const FSheetSpec& Spec : Sheets)
    {
        const std::vector<uint8_t> Bytes = RenderSheetPng(Spec.Sheet);
        if (Bytes.empty())
        {
            OutError = "cannot encode " + std::string(Spec.FileName);
            return false;
        }
        if (!WriteFile(Root / Spec.FileName, Bytes, OutError))
        {
            return false;
        }
    }
    for (const FSoundSpec& Spec : Sounds)
    {
        if (!WriteFile(Root / Spec.FileName, RenderSoundWav(Spec.Sound), OutError))
        {
            return false;
        }
    }
    return true;
}

} // namespace VoidmereContent
