#pragma once

#include <string>

/// What the game may know and ask of the phone itself.
namespace vaxo::device {

inline constexpr auto kPlatform = "android";
inline constexpr auto kModel = "phone";

/// Opens a web address in the browser.
void openURL(const std::string& url);

}  // namespace vaxo::device
