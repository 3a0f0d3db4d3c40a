#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace vaxo {

/// One call that the game made to the phone.
struct RecordedCall {
  /// Stands where a callback was passed.
  struct Function {
    bool operator==(const Function&) const = default;
  };
  using Argument = std::variant<std::string, std::int64_t, double, bool, Function>;

  /// A native class path, the name of an analytics binding, or "audio".
  std::string target;
  std::string method;
  std::vector<Argument> args;

  /// The arguments as a JSON list; a callback shows as "<callback>".
  std::string argsJson() const;
  /// The JSON object {target, method, args}.
  std::string json() const;
};

/// The latest native, analytics and audio calls. They stay in memory and go nowhere else.
class CallRecord : public Service<CallRecord> {
 public:
  static constexpr std::size_t kCapacity = 4096;

  /// Notes the call where a record is running, forgetting the oldest when it is full.
  static void note(RecordedCall call);

  /// The calls since the last `take`, oldest first.
  std::vector<RecordedCall> take();

 private:
  std::deque<RecordedCall> calls_;
};

}  // namespace vaxo
