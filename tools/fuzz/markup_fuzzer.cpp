// Any text as markup, as a chat line and as a server's message.

#include <algorithm>

#include "app/config/chat_markup.h"
#include "app/ui/rich_label.h"
#include "fuzz/fuzzer.h"

namespace vaxo::fuzz {
namespace {

void checkEscaping(std::string_view text) {
  // These two don't come back as they were: a star shows as "x", and the escape as "[".
  if (text.empty() || text.find_first_of("*\x1b") != text.npos) return;
  const auto runs = parseMarkup(colorRun(text, kWhite));
  require(runs.size() == 1 && runs[0].text == text, "an escaped text reads as it was written");
}

/// Whatever a stranger writes, it chooses no font, no size and no picture but ours.
void checkHarmless(const RichMarkup& line) {
  const TextStyle defaults{.size = 23};
  for (const RichRun& run : parseMarkup(line, defaults)) {
    require(run.style.font == defaults.font && run.style.size == defaults.size,
            "a message keeps the font of the chat");
    require(run.image.empty() || Resources::current().resolve(run.image),
            "a message shows only pictures that exist");
  }
}

}  // namespace

void run(std::string_view input) {
  static Screen screen;
  checkEscaping(input);

  const std::string_view first = input.substr(0, input.find('|'));
  const std::string second(input.substr(std::min(first.size() + 1, input.size())));
  const int vip = static_cast<int>(second.size()) - 3;
  checkHarmless(getStrSplitTable(first, {second, vip}));
  for (const char* type : {"broadcast", "viplogin", ""}) {
    const ChatMessage message{.vip = vip, .args = second, .serv_name = second};
    checkHarmless(getRichLabelFromSeverMSG(first, type, message).value());
  }

  auto label = RichLabel::create({.text = std::string(input)});
  label->setDimensions({static_cast<float>(input.size() % 4 * 150), 0});
  label->setPosition(canvasSize().center());
  screen.tryOut(std::move(label));
}

}  // namespace vaxo::fuzz
