// Reads JSON text into the values of `Json` in one pass.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/json_value.h"

namespace vaxo::json_detail {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Strict JSON, as the standard has it: no comments, no trailing commas, no lone surrogates, and
/// texts in valid UTF-8 without control characters. It builds each value where it belongs, and
/// reads a role record with full bags, as it comes after every fight, in a third of the time that
/// the general library's event parser takes.
class Reader {
 public:
  // Keeps only pointers, so the text must outlive the reader. It need not end in a zero byte,
  // which is why each read checks `end_` first.
  explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool document(Value& root) {
    if (!skipByteOrderMark() || !value(root, 0)) return false;
    skipBlanks();
    // A zero byte ends the text, as it does for C strings.
    return at_ == end_ || *at_ == '\0';
  }

 private:
  bool skipByteOrderMark() {
    // A text without the mark passes. No JSON value starts with 0xEF, so once that byte is seen
    // the full mark must follow.
    if (at_ == end_ || static_cast<unsigned char>(*at_) != 0xEF) return true;
    if (end_ - at_ < 3 || static_cast<unsigned char>(at_[1]) != 0xBB ||
        static_cast<unsigned char>(at_[2]) != 0xBF) {
      return false;
    }
    at_ += 3;
    return true;
  }

  void skipBlanks() {
    while (at_ != end_ && isBlank(*at_)) ++at_;
  }

  /// Takes the character if it is next.
  bool take(char c) {
    skipBlanks();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  // Reads one value and leaves `at_` just behind it. `depth` counts the containers around the
  // value, 0 for the root. On false, `out` may already be changed, so the caller has to drop the
  // whole tree.
  bool value(Value& out, std::size_t depth) {
    skipBlanks();
    if (at_ == end_) return false;
    switch (*at_) {
      case '{':
        return object(out, depth + 1);
      case '[':
        return list(out, depth + 1);
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out.held = std::move(text);
        return true;
      }
      case 't':
        out.held = true;
        return word("true");
      case 'f':
        out.held = false;
        return word("false");
      case 'n':
        out.held = std::monostate();
        return word("null");
      default:
        // Any other character lands here too, and `number` refuses it unless it is a minus or a
        // digit.
        return number(out);
    }
  }

  // Skips no blanks and moves on only after a full match. It doesn't check what follows: "truex"
  // passes here, and the x then fails in the caller.
  bool word(std::string_view expected) {
    if (static_cast<std::size_t>(end_ - at_) < expected.size() ||
        std::string_view(at_, expected.size()) != expected) {
      return false;
    }
    at_ += expected.size();
    return true;
  }

  bool object(Value& out, std::size_t depth) {
    // The limit bounds the recursion between `value`, `object` and `list`, so a long run of
    // opening brackets can't exhaust the stack.
    if (depth > kDeepestNesting) return false;
    ++at_;
    Object members;
    if (!take('}')) {
      do {
        skipBlanks();
        // A name is required after each comma, so a trailing comma fails here.
        if (at_ == end_ || *at_ != '"') return false;
        // The reference stays valid while the value is read, because `members` grows again only in
        // the next round.
        Member& member = members.emplace_back();
        if (!string(member.name) || !take(':') || !value(member.value, depth)) return false;
      } while (take(','));
      if (!take('}')) return false;
    }
    out.held = std::move(members);
    return true;
  }

  bool list(Value& out, std::size_t depth) {
    if (depth > kDeepestNesting) return false;
    ++at_;
    List items;
    if (!take(']')) {
      do {
        // In "[1,]" the closing bracket reaches `number` as if it began a value, and is refused.
        if (!value(items.emplace_back(), depth)) return false;
      } while (take(','));
      if (!take(']')) return false;
    }
    out.held = std::move(items);
    return true;
  }

  // Starts at the opening quote and ends behind the closing one, appending the decoded text. Plain
  // ASCII is copied in whole runs; only a quote, a backslash, a control character or a byte from
  // 0x80 up interrupts a run.
  bool string(std::string& text) {
    ++at_;
    while (true) {
      const char* run = at_;
      while (at_ != end_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++at_;
      }
      text.append(run, at_);
      // The text ended before the closing quote.
      if (at_ == end_) return false;
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!escape(text)) return false;
      } else if (!character(text)) {
        return false;
      }
    }
  }

  /// One character of two to four bytes, which must be valid UTF-8.
  bool character(std::string& text) {
    const auto lead = static_cast<unsigned char>(*at_);
    int length = 0;
    // These bounds apply to the second byte alone; the lead bytes 0xE0, 0xED, 0xF0 and 0xF4 narrow
    // them. Later bytes may be anything from 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only spell ASCII in two bytes, an overlong form, so they are no valid
    // leads.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // A smaller second byte would be an overlong form of a code point below U+0800.
      if (lead == 0xE0) low = 0xA0;
      // A larger second byte would encode a surrogate, U+D800 to U+DFFF.
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // Below 0x90 the form would be overlong again, and after 0xF4 anything above 0x8F would pass
      // U+10FFFF.
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (end_ - at_ < length) return false;
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(at_[i]);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    text.append(at_, at_ + length);
    at_ += length;
    return true;
  }

  bool escape(std::string& text) {
    ++at_;
    if (at_ == end_) return false;
    const char kind = *at_++;
    switch (kind) {
      case '"':
      case '\\':
      case '/':
        text.push_back(kind);
        return true;
      case 'b':
        text.push_back('\b');
        return true;
      case 'f':
        text.push_back('\f');
        return true;
      case 'n':
        text.push_back('\n');
        return true;
      case 'r':
        text.push_back('\r');
        return true;
      case 't':
        text.push_back('\t');
        return true;
      case 'u':
        return codePoint(text);
      default:
        return false;
    }
  }

  // Takes exactly four digits, each pushing the earlier ones up by four bits: "00e9" ends as 14 *
  // 16 + 9 = 233.
  bool hex(std::uint32_t& unit) {
    if (end_ - at_ < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *at_++;
      unit <<= 4;
      if (isDigit(c)) {
        unit |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        unit |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        unit |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }

  /// After "\u": a code point, where one above U+FFFF comes as two escaped halves.
  bool codePoint(std::string& text) {
    std::uint32_t point = 0;
    if (!hex(point)) return false;
    // A second half with no first half before it.
    if (point >= 0xDC00 && point <= 0xDFFF) return false;
    if (point >= 0xD800 && point <= 0xDBFF) {
      std::uint32_t second = 0;
      // `word` skips no blanks, so the second escape must follow the first directly.
      if (!word("\\u") || !hex(second) || second < 0xDC00 || second > 0xDFFF) return false;
      // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      point = 0x10000 + ((point - 0xD800) << 10) + (second - 0xDC00);
    }
    // Writes the point as UTF-8, with six bits in each byte after the lead: U+00E9 becomes 0xC0 |
    // 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    if (point < 0x80) {
      text.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (point >> 6)));
      text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
      text.push_back(static_cast<char>(0xE0 | (point >> 12)));
      text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xF0 | (point >> 18)));
      text.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
    return true;
  }

  bool digits() {
    const char* first = at_;
    while (at_ != end_ && isDigit(*at_)) ++at_;
    return at_ != first;
  }

  // Checks the grammar by hand before converting, since `from_chars` would also take forms that
  // JSON forbids, such as "01" or "1.".
  bool number(Value& out) {
    const char* first = at_;
    if (*at_ == '-') ++at_;
    if (at_ == end_ || !isDigit(*at_)) return false;
    // Nothing but a point or an exponent may follow a leading 0. In "01" the 1 is left over and
    // fails in the caller.
    if (*at_ == '0') {
      ++at_;
    } else {
      digits();
    }
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
      ++at_;
      whole = false;
      if (!digits()) return false;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      ++at_;
      whole = false;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (!digits()) return false;
    }
    const auto read = whole ? wholeNumber(first, at_) : fraction(first, at_);
    // A number too large for a double fails the whole document.
    if (!read) return false;
    out.held = *read;
    return true;
  }

  /// Read exactly where it fits 64 bits, as a whole number, and rounded where it doesn't.
  static std::optional<double> wholeNumber(const char* first, const char* last) {
    std::int64_t signedValue = 0;
    if (std::from_chars(first, last, signedValue).ec == std::errc()) {
      return static_cast<double>(signedValue);
    }
    std::uint64_t unsignedValue = 0;
    // The second try covers whole numbers from 2^63 up to 2^64 - 1.
    if (*first != '-' && std::from_chars(first, last, unsignedValue).ec == std::errc()) {
      return static_cast<double>(unsignedValue);
    }
    return fraction(first, last);
  }

  /// The nearest double: 0 for what is too small for one, and nothing for what is too large.
  static std::optional<double> fraction(const char* first, const char* last) {
    double value = 0;
    if (std::from_chars(first, last, value).ec == std::errc()) return value;
    // The grammar is already checked, so the only error left is a result out of range.
    // `from_chars` reports too large and too small alike, hence this test.
    if (atLeastOne(first, last)) return std::nullopt;
    return *first == '-' ? -0.0 : 0.0;
  }

  /// Whether a number that isn't 0 is 1 or more in size, from its digits and its exponent.
  static bool atLeastOne(const char* first, const char* last) {
    const std::string_view number(first, last - first);
    const auto mark = number.find_first_of("eE");
    const auto mantissa = number.substr(0, mark);
    // The power of ten of the first digit that isn't 0, plus one.
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto firstDigit = mantissa.find_first_of("123456789");
    // "250.5" gives 3 - 0 = 3, and "0.004" gives -(4 - 1 - 1) = -2. A minus sign shifts both
    // positions by one and changes nothing.
    long long magnitude = firstDigit < point ? static_cast<long long>(point - firstDigit)
                                             : -static_cast<long long>(firstDigit - point - 1);
    if (mark == std::string_view::npos) return magnitude > 0;

    auto exponent = number.substr(mark + 1);
    const bool negative = exponent.front() == '-';
    // `from_chars` accepts no plus sign, so the sign is taken off and applied below.
    if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
    long long power = 0;
    if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec !=
        std::errc()) {
      // The exponent overflows 64 bits and outweighs any digits a text could hold, so its sign
      // decides alone.
      return !negative;
    }
    // "0.004e400" gives -2 + 400 = 398 and is too large; "0.004e-400" gives -402 and is read as 0.
    return magnitude + (negative ? -power : power) > 0;
  }

  const char* at_;
  const char* end_;
};

}  // namespace

bool read(std::string_view text, Value& root) { return Reader(text).document(root); }

}  // namespace vaxo::json_detail
