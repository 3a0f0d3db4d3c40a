#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/result.h"

// What the model's requests share in reading answers and handing them on.
namespace vaxo {

inline constexpr int kHttpOk = 200;

/// The answer's error value as a text, when it has one.
std::optional<std::string> errorOf(const Json& answer);

/// The answer itself, unless it is anything but an object with fields.
Result<Json> requireRecord(const Json& answer);

/// A count or a sum of money in an answer, where an absent one is 0.
inline std::int64_t amountOf(const Json& value) { return value.integer().value_or(0); }

/// Calls a reply that may be empty.
template <class T>
void tell(const Reply<T>& reply, std::type_identity_t<Result<T>> result) {
  if (reply) reply(std::move(result));
}

/// Stands in for an empty reply with one that logs the error.
template <class T>
Reply<T> orLogged(Reply<T> reply) {
  if (reply) return reply;
  return [](const Result<T>& result) {
    if (!result) log::info("cbzero {}", result.error());
  };
}

/// Turns an answer into what `reply` expects with `read`, which gives a `T` or a `Result<T>`. An
/// error passes by `read`.
template <class T, class Read>
Reply<Json> reading(Read read, Reply<T> reply) {
  return [read = std::move(read), reply = std::move(reply)](Result<Json> answer) {
    if (!answer) return tell(reply, failure(answer.error()));
    if constexpr (std::is_void_v<decltype(read(*answer))>) {
      read(*answer);
      tell(reply, {});
    } else {
      tell(reply, read(*answer));
    }
  };
}

}  // namespace vaxo
