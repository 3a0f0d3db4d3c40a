#pragma once

#include <functional>
#include <string>
#include <utility>

#include <tl/expected.hpp>

namespace vaxo {

/// A value, or the text that says why there is none.
template <class T = void>
using Result = tl::expected<T, std::string>;

inline tl::unexpected<std::string> failure(std::string reason) {
  return tl::unexpected<std::string>(std::move(reason));
}

/// Receives the outcome of something that takes time.
template <class T = void>
using Reply = std::function<void(Result<T>)>;

using Callback = std::function<void()>;

}  // namespace vaxo
