#pragma once

#include "CoreMinimal.h"
#include "SlateEnums.h"

using FOnTextChanged = TFunction<void(const FText&)>;
using FOnTextCommitted = TFunction<void(const FText&, ETextCommit::Type)>;
