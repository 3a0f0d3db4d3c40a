/*
 * Turns values of server answers into model fields, with one overload per field type that
 * overwrites the field even when the value is missing, and keeps running amounts within fixed
 * bounds.
 */
#include "app/model/record_fields.h"

#include <algorithm>

namespace vaxo {
namespace {

// Up to 2^53 a double holds every whole number exactly.
constexpr std::int64_t kLargestAmount = std::int64_t{1} << 53;

std::int64_t held(std::int64_t amount) {
  return std::clamp(amount, -kLargestAmount, kLargestAmount);
}

}  // namespace

void readField(const Json& value, int& field) { field = value.toInt().value_or(0); }

void readField(const Json& value, std::int64_t& field) { field = value.integer().value_or(0); }

void readField(const Json& value, double& field) {
  field = std::clamp<double>(value.number().value_or(0), -kLargestAmount, kLargestAmount);
}

void readField(const Json& value, std::string& field) { field = value.text().value_or(""); }

void readField(const Json& value, std::optional<int>& field) { field = value.toInt(); }

void readField(const Json& value, std::optional<std::int64_t>& field) { field = value.integer(); }

void readField(const Json& value, std::optional<std::string>& field) { field = value.text(); }

void addAmount(std::int64_t& total, std::int64_t amount) {
  // Both inputs are clamped before adding, so the sum can't exceed 2^54 and overflow; the outer
  // clamp brings it back to 2^53.
  total = held(held(total) + held(amount));
}

}  // namespace vaxo
