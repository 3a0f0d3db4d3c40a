#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace vaxo::server {

/// Keeps its keys in the order given, since the client shows some answers in that order.
using Json = nlohmann::ordered_json;

/// Throws when the file is missing or holds no JSON.
Json readJsonFile(const std::filesystem::path& file);

}  // namespace vaxo::server

#define VAXO_WRITE_MEMBER(member) json[#member] = value.member;
#define VAXO_READ_MEMBER(member) \
  if (const auto found = json.find(#member); found != json.end()) found->get_to(value.member);

/// Inside a struct, converts the listed members to and from a JSON object. A member that the JSON
/// lacks keeps its default, so a struct can grow without a migration.
#define VAXO_JSON_MEMBERS(Type, ...)                                          \
  friend void to_json(::vaxo::server::Json& json, const Type& value) {        \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VAXO_WRITE_MEMBER, __VA_ARGS__)) \
  }                                                                           \
  friend void from_json(const ::vaxo::server::Json& json, Type& value) {      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VAXO_READ_MEMBER, __VA_ARGS__))  \
  }
