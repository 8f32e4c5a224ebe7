#pragma once

#include "ContentManifest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VoidmereContent
{

// The PNG bytes of one sheet (RGBA, straight alpha, no time stamp or other varying chunk).
std::vector<uint8_t> RenderSheetPng(ESheet Sheet);

// The WAV bytes of one sound.
std::vector<uint8_t> RenderSoundWav(ESound Sound);

// Writes every sheet and sound of the manifest into Folder (created when missing). On failure returns false
// and puts a message naming the file into OutError.
bool GenerateContent(const std::string& Folder, std::string& OutError);

} // namespace VoidmereContent
