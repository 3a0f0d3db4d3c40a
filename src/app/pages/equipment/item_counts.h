#pragma once

#include <cstdint>
#include <string>

namespace vaxo {

/// "x9999", and from ten thousand on in thousands: "x10k".
std::string countForm(std::int64_t count);

}  // namespace vaxo
