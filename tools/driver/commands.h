#pragma once

#include <string>
#include <string_view>

namespace vaxo {

class Driver;

/// Carries out one line of the driver's protocol and returns the answer, as one line of JSON.
/// docs/driver.md lists the commands.
std::string runCommand(Driver& driver, std::string_view line);

}  // namespace vaxo
