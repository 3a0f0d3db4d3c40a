/*
 * Reads markup into styled runs and builds such markup. parseMarkup goes from left to right: it
 * finds an opening tag and its closing tag, adds the plain text before them and then the run, and
 * goes on behind the closing tag. escapeMarkup and readableText are counterparts: the first hides
 * "[" behind a control character and doubles "%", the second turns both back once the tags have
 * been found.
 */
#include "app/config/rich_markup.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

/// Stands for a "[" that opens no tag. It is a control character because every printable one,
/// "%" included, must be free to come before a closing tag.
constexpr char kLiteralBracket = '\x1b';

constexpr double kLargestFont = 200;
constexpr double kLargestScale = 16;

constexpr auto npos = std::string_view::npos;

struct Tag {
  std::size_t start;
  /// Just behind its "]".
  std::size_t end;
  std::string_view attributes;
};

/// The first group in square brackets that holds a "=".
std::optional<Tag> findOpeningTag(std::string_view markup) {
  for (auto open = markup.find('['); open != npos; open = markup.find('[', open + 1)) {
    // Stopping at either bracket lets a stray "[" be passed over: in "[a[b=1]" the first group is
    // cut off by the second "[", and the search goes on there and finds "[b=1]". A group without
    // "=", such as "[abc]", is passed over too.
    const auto close = markup.find_first_of("[]", open + 1);
    if (close == npos) break;
    const auto inside = markup.substr(open + 1, close - open - 1);
    if (markup[close] == ']' && inside.find('=') != npos) return Tag{open, close + 1, inside};
  }
  return std::nullopt;
}

std::string readableText(std::string_view written) {
  std::string text;
  for (std::size_t i = 0; i < written.size(); ++i) {
    text += written[i] == kLiteralBracket ? '[' : written[i];
    // Skips the second sign of a pair, so "50%%" reads "50%". A single "%" stays as it is.
    if (written.substr(i, 2) == "%%") ++i;
  }
  return text;
}

void readNumber(std::string_view value, double low, double high, float& target) {
  // Lets only digits and dots through, so "-5" or "1e3" leaves the target at its default. A number
  // that is merely too large is clamped: a font size of 500 becomes 200.
  if (value.find_first_not_of("0123456789.") != npos) return;
  if (const auto number = parseNumber(value)) {
    target = static_cast<float>(std::clamp(*number, low, high));
  }
}

void readColor(std::string_view value, Color& color) {
  // Takes two digits for each channel and stops when they run out: "ff99" sets red and green and
  // keeps the default blue. A pair that isn't hexadecimal throughout, such as "fg", leaves its
  // channel alone.
  for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) {
    if (value.size() < 2) return;
    std::uint8_t read = 0;
    const char* end = value.begin() + 2;
    if (std::from_chars(value.begin(), end, read, 16).ptr == end) *channel = read;
    value.remove_prefix(2);
  }
}

void applyAttribute(std::string_view attribute, RichRun& run) {
  const auto equals = attribute.find('=');
  if (equals == npos) return;
  const auto name = attribute.substr(0, equals);
  const auto value = attribute.substr(equals + 1);
  if (name == "fontColor") {
    readColor(value, run.style.color);
  } else if (name == "fontSize") {
    readNumber(value, 1, kLargestFont, run.style.size);
  } else if (name == "fontName") {
    run.style.font = value;
  } else if (name == "image" && run.text.empty()) {
    // A run with text never becomes an image. This relies on readRun filling in the text before it
    // reads the attributes.
    run.image = value;
  } else if (name == "scale") {
    readNumber(value, 0, kLargestScale, run.scale);
  }
}

RichRun readRun(std::string_view attributes, std::string_view text, const TextStyle& defaults) {
  RichRun run{readableText(text), defaults};
  while (!attributes.empty()) {
    const auto attribute = attributes.substr(0, attributes.find(' '));
    applyAttribute(attribute, run);
    // The last attribute has no space behind it, so the length is capped at what is left. Two
    // spaces in a row give an empty attribute, which applyAttribute ignores.
    attributes.remove_prefix(std::min(attribute.size() + 1, attributes.size()));
  }
  return run;
}

}  // namespace

std::vector<RichRun> parseMarkup(std::string_view markup, const TextStyle& defaults) {
  // The views below point into this copy, so it must live until the last run is read. The
  // replacement reaches the attributes as well as the text.
  std::string starless(markup);
  std::ranges::replace(starless, '*', 'x');
  std::string_view rest = starless;

  std::vector<RichRun> runs;
  const auto add = [&](std::string_view attributes, std::string_view text) {
    RichRun run = readRun(attributes, text, defaults);
    // Drops the empty text between two runs that stand back to back.
    if (!run.text.empty() || !run.image.empty()) runs.push_back(std::move(run));
  };
  while (const auto tag = findOpeningTag(rest)) {
    const auto closing = fmt::format("[/{}]", tag->attributes.substr(0, tag->attributes.find('=')));
    const auto close = rest.find(closing, tag->end);
    if (close == npos) {
      log::warn("the markup run [{:.80}] is never closed", tag->attributes);
      // Nothing of this run has been taken off `rest` yet, so its opening tag and all that follows
      // show as default text.
      break;
    }
    add("", rest.substr(0, tag->start));
    add(tag->attributes, rest.substr(tag->end, close - tag->end));
    rest.remove_prefix(close + closing.size());
  }
  add("", rest);
  return runs;
}

RichMarkup escapeMarkup(std::string_view text) {
  RichMarkup escaped;
  for (const char byte : text) {
    // "5% [a]" becomes "5%% ", the control character and "a]". The "]" can stay, since alone it
    // opens nothing.
    escaped += byte == '[' ? kLiteralBracket : byte;
    if (byte == '%') escaped += '%';
  }
  return escaped;
}

RichMarkup colorRun(std::string_view text, Color color, std::optional<int> fontSize) {
  return fmt::format("[fontColor={:02x}{:02x}{:02x}{}]{}[/fontColor]", color.r, color.g, color.b,
                     fontSize ? fmt::format(" fontSize={}", *fontSize) : "", escapeMarkup(text));
}

RichMarkup sizeRun(std::string_view text, int fontSize) {
  return fmt::format("[fontSize={}]{}[/fontSize]", fontSize, escapeMarkup(text));
}

RichMarkup imageRun(std::string_view path, double scale) {
  return fmt::format("[image={} scale={}][/image]", path, numberText(scale));
}

}  // namespace vaxo
