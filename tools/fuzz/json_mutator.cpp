/*
 * Changes one value of a JSON document and returns the new text. The walk goes down from the root
 * through randomly chosen children, writing the siblings out as they are, until it replaces,
 * repeats or drops a value. Every random choice comes from the generator passed in, so the same
 * document and generator state give the same result.
 */
#include "fuzz/json_mutator.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/numbers.h"

namespace vaxo {
namespace {

// clang-format off
constexpr std::string_view kAbsurdValues[] = {
    "null", "true", "false", "[]", "{}", "[null]", "[[]]", "[{}]", R"({"1":{}})",
    "0", "-1", "0.5", "1e-300", "99", "65536", "2147483647", "-2147483648", "9007199254740993",
    "1e30", "1e308", "-1e308",
    R"("")", R"("abc")", R"("-1")", R"(";;;")", R"("../../none.png")", R"("%s{}%%\u0000\n")",
    R"("[image=none.png][/image][fontSize=200]大")"};
// clang-format on
constexpr std::size_t kLongText = 600;

bool oneIn(unsigned times, std::mt19937& chance) { return chance() % times == 0; }

std::string replacementFor(const Json& value, std::mt19937& chance) {
  if (value.isNumber() && oneIn(3, chance)) {
    // For 5 the choice is -5, 6, 4 or 2.5, and one time in four the number becomes a quoted text,
    // which changes its type.
    const double number = *value.number();
    const double near[] = {-number, number + 1, number - 1, number / 2};
    const std::string text = numberText(near[chance() % std::size(near)]);
    return oneIn(4, chance) ? Json::quote(text) : text;
  }
  if (value.isText() && oneIn(8, chance)) return Json::quote(std::string(kLongText, 'W'));
  return std::string(kAbsurdValues[chance() % std::size(kAbsurdValues)]);
}

}  // namespace

// Walking down at random, rather than picking among all values, keeps a long list from drawing
// every change away from the fields beside it.
std::string mutateJson(const Json& document, std::mt19937& chance) {
  // The walk ends here at the latest for values without children, which also keeps the draw below
  // from dividing by zero.
  if (document.size() == 0 || oneIn(12, chance)) return replacementFor(document, chance);

  std::vector<std::pair<std::string, Json>> children;
  for (const Json& item : document.items()) children.emplace_back("", item);
  for (const auto& [name, value] : document.members()) {
    children.emplace_back(Json::quote(name) + ":", value);
  }
  std::size_t chosen = chance() % children.size();
  // A second and a third draw favour the children that hold most of the document.
  for (int draw = 0; draw < 2 && children[chosen].second.size() == 0; ++draw) {
    // With one filled child among ten, it is chosen about 27% of the time, 1 - 0.9 * 0.9 * 0.9,
    // and not just 10%.
    chosen = chance() % children.size();
  }

  std::vector<std::string> parts;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto& [prefix, child] = children[i];
    if (i != chosen) {
      parts.push_back(prefix + child.dump());
    } else if (document.isList() && oneIn(10, chance)) {
      parts.insert(parts.end(), 2, child.dump());
    } else if (!oneIn(8, chance)) {
      // When this test fails too, nothing is added for the chosen child, which drops it. An only
      // child dropped leaves [] or {}, still valid JSON.
      parts.push_back(prefix + mutateJson(child, chance));
    }
  }
  const std::string inner = fmt::format("{}", fmt::join(parts, ","));
  return document.isList() ? "[" + inner + "]" : "{" + inner + "}";
}

}  // namespace vaxo
