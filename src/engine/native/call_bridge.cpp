#include "engine/native/call_bridge.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/call_record.h"

namespace vaxo {
namespace {

struct ToRecorded {
  RecordedCall::Argument operator()(const auto& plain) const { return plain; }
  RecordedCall::Argument operator()(std::monostate) const { return std::string(); }
  RecordedCall::Argument operator()(const NativeCallback&) const {
    return RecordedCall::Function{};
  }
};

}  // namespace

bool CallBridge::hasClass(const std::string& classPath) {
  return running() && current().classes_.contains(classPath);
}

Result<NativeValue> CallBridge::invoke(const std::string& classPath, const std::string& method,
                                       std::vector<NativeValue> args, Kind result) {
  if (!running()) return failure("no call bridge");
  if (!hasClass(classPath)) return failure(fmt::format("no native class {}", classPath));
  const auto& methods = current().classes_.at(classPath);
  const auto found = methods.find(method);
  if (found == methods.end()) return failure(fmt::format("{} has no {}", classPath, method));
  const Method& callee = found->second;
  if (result != callee.result ||
      !std::ranges::equal(args, callee.parameters, {}, &NativeValue::index)) {
    return failure(fmt::format("{} of {} has another signature", method, classPath));
  }

  RecordedCall record{classPath, method};
  for (NativeValue& argument : args) {
    record.args.push_back(std::visit(ToRecorded{}, argument));
    if (auto* callback = std::get_if<NativeCallback>(&argument)) {
      *callback = current().deferred(std::move(*callback));
    }
  }
  CallRecord::note(std::move(record));
  return callee.body(args);
}

NativeCallback CallBridge::deferred(NativeCallback callback) const {
  return owner_.whileAlive([this, callback = std::move(callback)](const std::string& text) {
    owner_.after(0, [callback, text] { callback(text); });
  });
}

}  // namespace vaxo
