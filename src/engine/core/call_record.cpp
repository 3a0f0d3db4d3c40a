/*
 * Turns recorded calls into JSON text and keeps them in a bounded queue. Calls enter through
 * `note`, which drops them unless a record is running, and leave through `take`, which empties the
 * queue. A call's `json` embeds the list from `argsJson`, which visits each argument with
 * `ToJson`.
 */
#include "engine/core/call_record.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

struct ToJson {
  std::string operator()(const std::string& text) const { return Json::quote(text); }
  std::string operator()(std::int64_t integer) const { return std::to_string(integer); }
  std::string operator()(double number) const {
    // JSON can't write infinity or NaN, so both become null.
    return std::isfinite(number) ? numberText(number) : "null";
  }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  std::string operator()(RecordedCall::Function) const { return Json::quote("<callback>"); }
};

}  // namespace

std::string RecordedCall::argsJson() const {
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const Argument& argument : args) texts.push_back(std::visit(ToJson{}, argument));
  return fmt::format("[{}]", fmt::join(texts, ","));
}

std::string RecordedCall::json() const {
  return fmt::format(R"({{"target":{},"method":{},"args":{}}})", Json::quote(target),
                     Json::quote(method), argsJson());
}

void CallRecord::note(RecordedCall call) {
  if (!running()) return;
  auto& calls = current().calls_;
  // Making room before adding keeps the size from ever passing `kCapacity`.
  if (calls.size() == kCapacity) calls.pop_front();
  calls.push_back(std::move(call));
}

std::vector<RecordedCall> CallRecord::take() {
  std::vector<RecordedCall> taken(std::move_iterator(calls_.begin()),
                                  std::move_iterator(calls_.end()));
  // Moving the calls out leaves hollow elements behind, which would be taken again next time.
  calls_.clear();
  return taken;
}

}  // namespace vaxo
