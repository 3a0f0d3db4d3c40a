/*
 * Turns one line of JSON into a call on the driver, and the outcome into one line of JSON. The
 * line is parsed, its "do" value picks a handler from a table, and the handler reads its own
 * arguments and adds its results to a shared answer that starts out as ok. Handlers report bad
 * input by throwing, and a single catch at the end makes an error answer of it, so that the caller
 * can go on to the next line.
 */
#include "driver/commands.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "driver/driver.h"

namespace vaxo {
namespace {

using Answer = nlohmann::ordered_json;

constexpr double kLongestWait = 1e7;
constexpr double kFarthestPoint = 1e6;

template <class T>
T required(std::optional<T> value, std::string_view what) {
  if (!value) throw DriverError("expected " + std::string(what));
  return std::move(*value);
}

Vec2 readPoint(const Json& x, const Json& y) {
  const auto coordinate = [](const Json& value) {
    const double number = required(value.number(), "a point's two numbers");
    // Clamped before the cast, because a double beyond float's range has no defined conversion:
    // 1e300 becomes 1e6.
    return static_cast<float>(std::clamp(number, -kFarthestPoint, kFarthestPoint));
  };
  return {coordinate(x), coordinate(y)};
}

Selector readTarget(const Json& command) {
  Selector target;
  target.name = command["name"].text();
  target.tag = command["tag"].toInt();
  target.text = command["text"].text();
  target.ancestor = command["in"].text();
  // An "in" alone is refused, since it says where to look but not for what.
  if (!target.name && !target.tag && !target.text) throw DriverError("expected name, tag or text");
  return target;
}

/// To a hundredth, without the noise of a float's conversion.
Answer tidy(float value) {
  const double rounded = std::round(value * 100.0) / 100;
  // A whole number is written without a fraction: 12.004 gives 12, while 12.346 gives 12.35. The
  // bound keeps the cast within int's range.
  if (std::abs(rounded) < kFarthestPoint && rounded == std::floor(rounded)) {
    return static_cast<int>(rounded);
  }
  return rounded;
}

// Optional members are written only when there is something to tell, so a reader must take a
// missing "touchable" as false.
Answer describe(const ScreenNode& node) {
  const auto& [x, y, width, height] = node.rect;
  Answer described{{"name", node.name},
                   {"tag", node.tag},
                   {"kind", node.kind},
                   {"rect", {tidy(x), tidy(y), tidy(width), tidy(height)}}};
  if (node.text) described["text"] = *node.text;
  if (node.image) described["image"] = *node.image;
  if (node.percent) described["percent"] = tidy(*node.percent);
  if (node.images) described["images"] = *node.images;
  if (node.touchable) described["touchable"] = true;
  return described;
}

void wait(Driver& driver, const Json& command, Answer&) {
  const double seconds = required(command["seconds"].number(), "seconds");
  if (seconds < 0 || seconds > kLongestWait) throw DriverError("seconds is out of range");
  driver.wait(seconds, command["draw"].flag());
}

void tap(Driver& driver, const Json& command, Answer&) {
  // A point wins over a name given with it. Only x is tested, so an x without a y fails in
  // readPoint rather than falling back to the name.
  if (command["x"].present()) return driver.tapAt(readPoint(command["x"], command["y"]));
  driver.tap(readTarget(command));
}

void drag(Driver& driver, const Json& command, Answer&) {
  const Json from = command["from"];
  const Json to = command["to"];
  driver.drag(readPoint(from.at(0), from.at(1)), readPoint(to.at(0), to.at(1)));
}

void type(Driver& driver, const Json& command, Answer&) {
  driver.type(readTarget(command), required(command["value"].text(), "value"));
}

void event(Driver& driver, const Json& command, Answer&) {
  driver.event(required(command["name"].text(), "name"));
}

void hold(Driver& driver, const Json&, Answer&) { driver.hold(); }

void release(Driver& driver, const Json&, Answer&) { driver.release(); }

void screen(Driver& driver, const Json&, Answer& answer) {
  answer["scene"] = driver.scene();
  // ordered_json keeps its members in a vector, so adding another member to the answer would
  // invalidate this reference. Fill the list first.
  Answer& nodes = answer["nodes"] = Answer::array();
  for (const auto& node : readScreen()) nodes.push_back(describe(node));
}

void shot(Driver& driver, const Json& command, Answer&) {
  driver.shot(required(command["path"].text(), "path"));
}

void stats(Driver& driver, const Json&, Answer& answer) {
  answer["nodes"] = countNodes();
  answer["timers"] = Scheduler::current().timerCount();
  answer["textureBytes"] = TextureCache::current().bytes();
  answer["framesDrawn"] = driver.platform().compositor().framesDrawn();
  answer["errors"] = Diagnostics::current().errors;
  answer["missing"] = Diagnostics::current().missing;
}

void native(Driver&, const Json&, Answer& answer) {
  Answer& calls = answer["calls"] = Answer::array();
  // Each call gives its JSON as text, which is parsed so that it nests in the answer instead of
  // appearing as a quoted string.
  for (const auto& call : CallRecord::current().take()) calls.push_back(Answer::parse(call.json()));
}

void carryOut(Driver& driver, std::string_view line, Answer& answer) {
  static const std::map<std::string, void (*)(Driver&, const Json&, Answer&)> kCommands{
      {"wait", wait},   {"tap", tap},     {"drag", drag},       {"type", type},
      {"event", event}, {"hold", hold},   {"release", release}, {"screen", screen},
      {"shot", shot},   {"stats", stats}, {"native", native},
  };
  const Json command = required(Json::parse(line), "a JSON object");
  const std::string verb = required(command["do"].text(), "\"do\"");
  const auto found = kCommands.find(verb);
  if (found == kCommands.end()) throw DriverError("unknown command: " + verb);
  found->second(driver, command, answer);
}

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
  Answer answer{{"ok", true}};
  try {
    carryOut(driver, line, answer);
  } catch (const std::exception& error) {
    // The whole answer is replaced, so nothing that a handler added before it threw gets out.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // By default dump throws on text that isn't valid UTF-8, and this line is outside the try;
  // `replace` writes a substitute character instead. The indent of -1 keeps the answer on one
  // line.
  return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace vaxo
