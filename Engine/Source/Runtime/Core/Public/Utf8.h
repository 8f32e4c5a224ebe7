#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>

namespace VmUtf8
{
// Appends the UTF-16 form of the UTF-8 bytes; each malformed byte becomes U+FFFD. False when any was
// malformed.
bool Decode(const char* Bytes, size_t Count, std::u16string& Out);
// Whether the text is well-formed UTF-8. A path must be before it becomes an FString: a malformed byte would
// come back as U+FFFD and name another file.
bool IsValid(std::string_view Text);
// Appends the UTF-8 form of the code units; an unpaired surrogate becomes U+FFFD.
void Encode(const char16_t* Units, size_t Count, std::string& Out);
} // namespace VmUtf8
