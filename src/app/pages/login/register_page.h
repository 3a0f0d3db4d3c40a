#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vaxo {

struct Credentials {
  std::string username;
  std::string password;
};

/// Opens the registration page. The listener gets what passed its checks, or nothing when the
/// player closed it.
void openRegisterPage(std::function<void(const std::optional<Credentials>&)> listener);

}  // namespace vaxo
