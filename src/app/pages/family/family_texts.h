#pragma once

#include <string>
#include <string_view>

namespace vaxo {

/// An effect text of the skill and privilege tables, with "nums" replaced by the effect in percent.
std::string withEffect(std::string info, double effect);

/// Whether each byte of a protection code is an ASCII letter or digit.
bool isLettersAndDigits(std::string_view code);

}  // namespace vaxo
