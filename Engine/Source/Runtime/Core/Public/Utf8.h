#pragma once

#include "CoreTypes.h"

#include <string>

namespace VmUtf8
{
// Appends the UTF-16 form of the UTF-8 bytes; each malformed byte becomes U+FFFD. False when any was
// malformed.
bool Decode(const char* Bytes, size_t Count, std::u16string& Out);
// Appends the UTF-8 form of the code units; an unpaired surrogate becomes U+FFFD.
void Encode(const char16_t* Units, size_t Count, std::string& Out);
} // namespace VmUtf8
