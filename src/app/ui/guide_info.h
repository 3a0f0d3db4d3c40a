#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/my_app.h"

namespace vaxo {

enum class Speaker { kPlayer = 1, kLightKing, kDarkKing };

struct GuideLine {
  Speaker type_ = Speaker::kLightKing;
  std::string info_;
  /// The key of the voice; empty for silence.
  std::string music_;
};

/// What a tutorial is called in the dialogue table and in analytics.
std::string guideKindName(GuideKind kind);

/// The dialogue of a step, as a role of that look speaks it; none for an unknown step.
std::vector<GuideLine> guideLines(GuideKind kind, std::string_view step, int roleLook);

}  // namespace vaxo
