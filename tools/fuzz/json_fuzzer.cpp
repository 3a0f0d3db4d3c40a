// Any text as JSON, read by the game's own reader and by the general library's event parser,
// which must agree on what is JSON and on what it says.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/json_value.h"
#include "engine/core/numbers.h"
#include "fuzz/fuzzer.h"

namespace vaxo::fuzz {
namespace {

/// Writes the library's events out as `Json::dump` writes a document.
class Writer {
 public:
  std::string text;

  bool null() { return put("null"); }
  bool boolean(bool value) { return put(value ? "true" : "false"); }
  // Integers pass through a double like the other numbers, so 9007199254740993 gives the same text
  // as 9007199254740992.
  bool number_integer(std::int64_t value) { return put(numberText(static_cast<double>(value))); }
  bool number_unsigned(std::uint64_t value) { return put(numberText(static_cast<double>(value))); }
  bool number_float(double value, const std::string&) { return put(numberText(value)); }
  bool string(std::string& value) { return put(Json::quote(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open('{'); }
  bool start_array(std::size_t) { return open('['); }
  bool end_object() { return close('}'); }
  bool end_array() { return close(']'); }
  // Returning false makes `sax_parse` return false, which is how `run` learns that the input isn't
  // JSON.
  bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

  bool key(std::string& name) {
    separate();
    text += Json::quote(name) + ":";
    afterKey_ = true;
    return true;
  }

 private:
  void separate() {
    // A value right after its key takes no comma, and neither does the root. In {"a":1,"b":2} the
    // key "a" clears the first mark, 1 only clears `afterKey_`, and the key "b" writes the comma.
    if (std::exchange(afterKey_, false) || firsts_.empty()) return;
    if (!firsts_.back()) text += ',';
    firsts_.back() = false;
  }

  bool put(const std::string& value) {
    separate();
    text += value;
    return true;
  }

  bool open(char bracket) {
    separate();
    text += bracket;
    firsts_.push_back(true);
    // Nesting deeper than the game's own limit stops the library's parse too, so both sides are
    // held to the same depth.
    return firsts_.size() <= json_detail::kDeepestNesting;
  }

  bool close(char bracket) {
    firsts_.pop_back();
    text += bracket;
    return true;
  }

  // One entry for each open object or array, innermost last: true until its first item or key is
  // written.
  std::vector<bool> firsts_;
  bool afterKey_ = false;
};

}  // namespace

void run(std::string_view input) {
  Writer writer;
  const bool known = nlohmann::json::sax_parse(input, &writer);
  json_detail::Value root;
  const bool read = json_detail::read(input, root);
  require(read == known, "the reader takes what the library takes, and only that");
  if (!read) return;
  // The texts are compared only after both sides have accepted the input, since a parse that
  // failed leaves `writer.text` half written.
  const auto json = Json::parse(input);
  require(json && json->dump() == writer.text, "the reader reads what the library reads");
}

}  // namespace vaxo::fuzz
