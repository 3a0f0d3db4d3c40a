#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vaxo {

/// The family maps of a manor-holding family, in the order of the panel's rows and of the times
/// in `timemanor`.
inline constexpr std::array<int, 3> FAMILYMAP{2102, 2103, 2101};
/// Six hours on a map make its reward of the day claimable.
inline constexpr std::int64_t kWelfareFullTime = 21600;

/// The seconds idled today on each family map. A part that is missing or not a number counts as
/// 0, and a negative one means the day's reward was claimed. Nothing without a text.
std::optional<std::array<std::int64_t, 3>> readTimeManor(const std::optional<std::string>& text);

/// What a row says of the time idled: the time still to go, or that it is done.
std::string welfareTimeText(std::int64_t seconds);

}  // namespace vaxo
