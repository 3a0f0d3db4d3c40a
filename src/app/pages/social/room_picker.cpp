/*
 * Fetches the list of world rooms, fills the panel with a row for each and reports the room that
 * is picked. Both public ways in lead to load, which runs the caller's next step once the rows are
 * there. A failed fetch leaves the list unset, so the next call tries again.
 */
#include "app/pages/social/room_picker.h"

#include "app/my_app.h"
#include "app/ui/ccs_con_node.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

class ChatRoomItem : public CCSConNode {
 public:
  static constexpr float WIDTH = 280;
  static constexpr float HEIGHT = 80;

  explicit ChatRoomItem(const ChatRoomRecord& room) : CCSConNode("chatroom_item") {
    control<Label>("tx_ChatRoom_name_zebtxwd").setText(room.NAME.value_or("未知"));
  }
};

}  // namespace

ChatRoomRecord ChatRoomRecord::read(const Json& json) {
  return {.CHATID = json["CHATID"].text(), .NAME = json["NAME"].text()};
}

RoomPicker::RoomPicker(Node& panel, Picked picked)
    : panel_(panel),
      rows_(controlIn<ListView>(panel, "List_ChatRoom")),
      picked_(std::move(picked)) {
  hide();
}

void RoomPicker::loadAndPickFirst() {
  if (isLoaded()) return;
  load([this] {
    // An empty list counts as loaded but has no first room to pick.
    if (!chatroomItemList_->empty()) pick(chatroomItemList_->front());
  });
}

void RoomPicker::showPanelChatroomList() {
  // Once loaded, each call switches the panel between shown and hidden.
  if (isLoaded()) return panel_.setVisible(!panel_.visible());
  // The panel appears only when the rows have arrived; after a failure it stays as it was.
  load([this] { panel_.setVisible(true); });
}

void RoomPicker::load(Callback loaded) {
  app->server.getChatroom(whileAlive([this, loaded](const Result<Json>& answer) {
    // The window may have been opened while its first request was under way.
    if (isLoaded()) return;
    if (!answer) return app->showNotic(answer.error());

    // Set before the rows are built and before loaded runs, since loadAndPickFirst reads it there.
    chatroomItemList_ = readList(*answer, ChatRoomRecord::read);
    for (const ChatRoomRecord& room : *chatroomItemList_) {
      auto& row = rows_.addItem(std::make_unique<ChatRoomItem>(room),
                                Size{ChatRoomItem::WIDTH, ChatRoomItem::HEIGHT});
      // The room is captured by value, so the row doesn't depend on the list's storage.
      row.onTouchDown([this, room] {
        app->playASound("click");
        pick(room);
      });
    }
    loaded();
  }));
}

void RoomPicker::pick(const ChatRoomRecord& room) {
  hide();
  // A room without an id still hides the panel, but nobody is told of a pick.
  if (room.CHATID) picked_(room);
}

}  // namespace vaxo
