#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/net/http_client.h"

namespace vaxo {

/// How one api key reaches the game server. Unused places in the lists of names are empty.
struct ApiRow {
  std::string_view key;
  /// The required form fields, tested in this order before anything is sent.
  std::array<std::string_view, 4> params;
  /// The optional form fields. They are never tested.
  std::array<std::string_view, 4> opts;
  /// Relative to the server's root.
  std::string_view path = key;
  HttpMethod method = HttpMethod::kPost;
};

/// Every key that the client sends.
std::span<const ApiRow> api();

/// Null for a key that the table lacks.
const ApiRow* findApi(std::string_view key);

}  // namespace vaxo
