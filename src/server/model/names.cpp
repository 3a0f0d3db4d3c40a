#include "server/model/names.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

namespace vaxo::server {

bool isWellFormedName(const std::string& name, int longest) {
  const auto forbidden = [](unsigned char c) {
    return c <= ' ' || c == 0x7f || c == '[' || c == ']' || c == ';';
  };
  return !name.empty() && std::ranges::none_of(name, forbidden) &&
         utf8::distance(name.begin(), name.end()) <= longest;
}

}  // namespace vaxo::server
