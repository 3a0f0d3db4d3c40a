#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/widgets/list_view.h"

namespace vaxo {

struct ChatRoomRecord {
  static ChatRoomRecord read(const Json& json);

  /// A room without one can't be entered.
  std::optional<std::string> CHATID;
  std::optional<std::string> NAME;
};

/// The list of world rooms, which is fetched once, and the panel on which the player picks one.
class RoomPicker : public Owner {
 public:
  using Picked = std::function<void(const ChatRoomRecord&)>;

  /// It must live as long as `panel`.
  RoomPicker(Node& panel, Picked picked);

  /// An empty list counts too.
  bool isLoaded() const { return chatroomItemList_.has_value(); }
  /// Fetches the list, unless it is loaded, and then picks its first room.
  void loadAndPickFirst();
  /// Shows or hides the panel; the list is fetched first if need be.
  void showPanelChatroomList();
  void hide() { panel_.setVisible(false); }

 private:
  void load(Callback loaded);
  void pick(const ChatRoomRecord& room);

  Node& panel_;
  ListView& rows_;
  Picked picked_;
  std::optional<std::vector<ChatRoomRecord>> chatroomItemList_;
};

}  // namespace vaxo
