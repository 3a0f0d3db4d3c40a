#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/fonts.h"

namespace vaxo {

/// Plain text, or runs back to back, which don't nest:
///
///     [fontColor=ffff99 fontSize=23]text[/fontColor][image=path.png scale=0.5][/image]
///
/// A run may also give a `fontName`, and closes with the name of its first attribute. In its text
/// "%%" stands for "%". Every "*" shows as "x".
using RichMarkup = std::string;

struct RichRun {
  /// As the player reads it. Empty for an image.
  std::string text;
  TextStyle style;
  std::string image;
  float scale = 1;

  bool operator==(const RichRun&) const = default;
};

/// The runs that show something. What is not a well-formed run is text in the default style.
std::vector<RichRun> parseMarkup(std::string_view markup, const TextStyle& defaults = {});

/// Makes a text safe to stand inside a run: it can't open or close one, and keeps its "%" signs.
/// Every name or line from a player or a server goes through this, or through a builder below.
RichMarkup escapeMarkup(std::string_view text);

/// One run of literal text, which these escape themselves.
RichMarkup colorRun(std::string_view text, Color color, std::optional<int> fontSize = std::nullopt);
RichMarkup sizeRun(std::string_view text, int fontSize);
/// `path` must be one of ours, never a text from outside.
RichMarkup imageRun(std::string_view path, double scale = 1);

}  // namespace vaxo
