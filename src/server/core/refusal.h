#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vaxo::server {

/// Ends a request: its text becomes the answer's `error`, and whatever it changed is undone.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// For what the client's own pages never send.
inline constexpr std::string_view kBadRequest = "请求参数有误";

[[noreturn]] inline void refuse(std::string_view text) { throw Refusal(std::string(text)); }

inline void require(bool condition, std::string_view otherwise) {
  if (!condition) refuse(otherwise);
}

}  // namespace vaxo::server
