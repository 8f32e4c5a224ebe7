#pragma once

#include <functional>

// A copyable callable; tests as false while empty.
template <typename Signature> using TFunction = std::function<Signature>;
