#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ui/ccs_con_node.h"
#include "engine/core/json.h"

namespace vaxo {

/// One role as the friend list, the online players and the search describe it.
struct FriendRecord {
  static FriendRecord read(const Json& record);
  static std::vector<FriendRecord> readList(const Json& list);

  /// Sent as `frid` to add or remove the role.
  std::string rid;
  /// The role's id in private chat.
  std::string urid;
  std::string name;
  bool ol = false;
  int rein = 0;
  std::optional<int> lv;
  int vip = 0;
  std::optional<std::string> family;
  std::optional<int> face;
  double cval = 0;
};

/// A row of the friend list.
class FriendEachPage : public CCSConNode {
 public:
  FriendEachPage();
  void setData(const FriendRecord& record);
  void setLight(bool shown);
};

/// An online player's cell in the search panel.
class OtherPlayerEachPage : public CCSConNode {
 public:
  OtherPlayerEachPage();
  void setData(const FriendRecord& record);
  void setLight(bool shown);
};

/// "1 转 120 级".
std::string rebirthAndLevel(int rein, int level);

}  // namespace vaxo
