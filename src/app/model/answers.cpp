/*
 * Tells a failed server answer from a good one, with kRequestFailed for failures that bring no
 * text.
 */
#include "app/model/answers.h"

#include "app/model/server_connect.h"

namespace vaxo {

std::optional<std::string> errorOf(const Json& answer) {
  const Json error = answer["error"];
  // An explicit false counts as no error.
  if (!error.present() || (error.isBool() && !error.flag())) return std::nullopt;
  if (const auto text = error.text()) return text;
  return error["msg"].text().value_or(kRequestFailed);
}

Result<Json> requireRecord(const Json& answer) {
  if (!answer.isObject() || answer.size() == 0) return failure(kRequestFailed);
  return answer;
}

}  // namespace vaxo
