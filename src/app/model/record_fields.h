#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/json.h"

namespace vaxo {

/// Each reads a value of an answer into a field of the model. What is absent or of the wrong kind
/// gives 0, the empty text or nothing, and numbers are held where arithmetic on them is safe.
void readField(const Json& value, int& field);
void readField(const Json& value, std::int64_t& field);
void readField(const Json& value, double& field);
void readField(const Json& value, std::string& field);
void readField(const Json& value, std::optional<int>& field);
void readField(const Json& value, std::optional<std::int64_t>& field);
void readField(const Json& value, std::optional<std::string>& field);

/// Adds an amount from an answer to a count or a sum of money, which can't overflow by it.
void addAmount(std::int64_t& total, std::int64_t amount);

/// Ties a record's key to the member of `Model` that takes its value.
template <class Model>
struct RecordField {
  std::string_view key;
  std::variant<int Model::*, std::int64_t Model::*, double Model::*, std::string Model::*,
               std::optional<int> Model::*, std::optional<std::int64_t> Model::*,
               std::optional<std::string> Model::*>
      member;
};

template <class Model, std::size_t Count>
void readFields(const Json& record, const RecordField<Model> (&fields)[Count], Model& model) {
  for (const auto& field : fields) {
    std::visit([&](auto member) { readField(record[field.key], model.*member); }, field.member);
  }
}

}  // namespace vaxo
