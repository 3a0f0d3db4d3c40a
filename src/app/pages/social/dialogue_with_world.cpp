/*
 * Shows the room's and the family's conversation in a sliding panel and sorts incoming messages:
 * horns go to their own strip, friends' lines to ChatState and its signal, family and room lines
 * to their lists. An own line is checked against the chat rules, drawn at once and then handed to
 * the plug-in. The shown tab decides where an own line goes, and the room picker reports which
 * room to join. The constructor has to pick a tab before anything reads `showIndex_`, which
 * sending and welcoming do without a check.
 */
#include <algorithm>
#include <deque>
#include <utility>

#include "app/config/chat_markup.h"
#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/social/chat_input.h"
#include "app/pages/social/chat_lines.h"
#include "app/pages/social/chat_rules.h"
#include "app/pages/social/chat_state.h"
#include "app/pages/social/horn_sender.h"
#include "app/pages/social/room_picker.h"
#include "app/routes.h"
#include "app/ui/chat_window.h"
#include "app/ui/room.h"
#include "engine/core/clock.h"

namespace vaxo {
namespace {

constexpr double kSlideSeconds = 0.2;
constexpr double kWelcomeDelay = 0.5;
constexpr int kRoomSpeakerLevel = 30;

const std::string kMe = "我";
const std::string kAnyRoom = "聊天室";
const std::string kNeedsFamily = "加入家族才有家族聊天啊";
/// Both the destination of an own family line and the mark of an incoming one.
const std::string kFamilyMark = "family";

enum class Tab { kRoom = 1, kFamily };

bool hasFamily() { return ChatState::current().family_chatroom_id.has_value(); }

// One rebirth lifts the level limit of the room: level 5 with `reincarnation` 1 may speak, level
// 29 with 0 may not. The family tab asks for nothing but a family.
Result<> maySpeakOn(Tab tab, const Player& player) {
  if (tab == Tab::kFamily && !hasFamily()) return failure(kNeedsFamily);
  if (tab == Tab::kRoom && player.level < kRoomSpeakerLevel && player.reincarnation < 1) {
    return failure("30级以上才能聊天室发言");
  }
  return {};
}

std::string tabImage(bool shown) {
  return ROOT_DIRECTORY + (shown ? "public_041_up.png" : "public_043_up.png");
}

/// The chat window: a handle at the screen's edge, and the panel that slides in from there. Every
/// incoming message is routed here.
class DialogueWithWorld final : public ChatWindow {
 public:
  DialogueWithWorld() : ChatWindow("dialogue_with_world") {
    stretchedArea("dialogue_bg").setTouchEnabled(true);
    talkPanel_.setVisible(false);
    familyDot_.setVisible(false);
    input_.setEnabled(false);
    wireButtons();
    // Gives `showIndex_` its first value, and does so before the handler below can bring a
    // message.
    updateUI_();

    if (QZIMPlugin* plugin = app->im.getIMPlugin()) {
      plugin->setActionHandler(
          whileAlive([this](const Json& message) { receiveMsg(ChatMessage::read(message)); }));
    }
  }

  void receiveMsg(const ChatMessage& message) override {
    // The plug-in stays in a family's conversation after the role has left it.
    if (message.m == kFamilyMark && !hasFamily()) return;
    // Decided before the message is sorted, so horns and friends' lines light the dot as well.
    if (!talkPanel_.visible()) newMessageDot_.setVisible(true);

    if (message.systype == "broadcast") return insertMsgByLaba(message);
    if (!message.text || message.text->empty()) return;

    ChatMessage line = message;
    // After this `line.from` has a value in every case, and the guard above has done the same for
    // the text, which is why both are read below without a check.
    line.from = message.from == app->player->name ? kMe : message.from.value_or("某人");
    if (line.m && line.m != kFamilyMark) {
      ChatState& state = ChatState::current();
      // Kept before the signal goes out, so a listener finds the line already in the cache, and a
      // friend whose conversation isn't open loses nothing.
      state.keepFriendLine(*message.m, line);
      return state.friendLine.emit(line);
    }

    const RichMarkup markup = getStrSplitTable(*line.text, {*line.from, line.vip.value_or(0)});
    if (line.m) {
      insertMsgWithTag(markup, Tab::kFamily);
      familyDot_.setVisible(true);
    } else {
      app->game_logic->main_scene().setForeverLabelString(*line.from + ":" + *line.text);
      insertMsgWithTag(markup, Tab::kRoom);
    }
  }

  // A corner comes in world coordinates and is turned into those of the handle's parent. Without
  // one the handle returns to its place in the layout.
  void placeHandle(std::optional<Vec2> corner) override {
    handle_.setPosition(corner ? handle_.parent()->worldToLocal(*corner) : usualPlace_);
  }

 private:
  /// Gives an area all the room that it has on a tall screen.
  Node& stretchedArea(const std::string& name) const {
    Node& area = control(name);
    const Rect room = roomOf(*this, name);
    area.setSize(room.size());
    area.setPosition(area.parent()->worldToLocal(room.origin()));
    return area;
  }

  void wireButtons() {
    onClick(control("Image_24"), [this] { open(); });
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
    onClick(roomTab_, [this] { updateList_(Tab::kRoom); });
    onClick(familyTab_, [this] {
      familyDot_.setVisible(false);
      updateList_(Tab::kFamily);
    });
    onClick(control("Btn_Change_ChatRoom"), [this] { rooms_.showPanelChatroomList(); });
    control("Btn_Emoji").onTap([this] { rooms_.hide(); });
    onClick(control("Btn_Send"), [this] {
      hideOverlays();
      sendInput();
    });
    onClick(hornButton_, [this] {
      hideOverlays();
      horn_.shout();
    });
    onClick(control("Btn_Person"), [this] { openFriends(); });
  }

  // Runs in the constructor and again at each opening, so the window opens on the room tab
  // whichever tab it was closed on.
  void updateUI_() {
    newMessageDot_.setVisible(false);
    horn_.refreshFreeDot();
    updateList_(Tab::kRoom);
    rooms_.loadAndPickFirst();
  }

  void open() {
    updateUI_();
    input_.setEnabled(true);
    handle_.setVisible(false);
    talkPanel_.setPosition(outsidePlace_);
    talkPanel_.setVisible(true);
    talkPanel_.runAction(act::moveTo(kSlideSeconds, insidePlace_));
  }

  void close() {
    rooms_.hide();
    // With the emojis open, the first tap on the back button only puts them away; it takes a
    // second to close the panel.
    if (input_.showsEmoji()) return input_.hideEmoji();

    input_.setEnabled(false);
    // The handle returns only when the slide is over, so the panel can't be opened again halfway
    // out.
    const auto collapse = [this] {
      talkPanel_.setVisible(false);
      handle_.setVisible(true);
    };
    // Ends an opening slide that is still running; otherwise two moves would pull the panel in
    // opposite directions.
    talkPanel_.stopAllActions();
    talkPanel_.runAction(
        act::sequence({act::moveTo(kSlideSeconds, outsidePlace_), act::call(collapse)}));
  }

  void hideOverlays() {
    input_.hideEmoji();
    rooms_.hide();
  }

  void updateList_(Tab tab) {
    // An empty `showIndex_` equals no tab, which lets the constructor's first switch through.
    if (tab == showIndex_) return;
    input_.hideEmoji();
    if (tab == Tab::kFamily && !hasFamily()) return app->showNotic(kNeedsFamily);

    // Set only after the family check, so a refused switch leaves the old tab shown and still the
    // target of own lines.
    showIndex_ = tab;
    roomLines_.setVisible(tab == Tab::kRoom);
    familyLines_.setVisible(tab == Tab::kFamily);
    roomTab_.setAllImages(tabImage(tab == Tab::kRoom));
    familyTab_.setAllImages(tabImage(tab == Tab::kFamily));
  }

  void touchChatroomListItem(const ChatRoomRecord& room) {
    // The text is built now and held by the lambda, because the welcome may run half a second
    // later, when `room` may be gone. The tab, in contrast, is read when it runs.
    const auto welcome = [this, text = "欢迎来到 " + room.NAME.value_or(kAnyRoom)] {
      insertMsgWithTag(ChatLines::statusLine(text), *showIndex_);
    };
    updateList_(Tab::kRoom);
    // `chatroomid_` starts absent, so the first room with an id counts as a change. Picking the
    // same room again keeps its lines and skips the plug-in.
    if (std::exchange(chatroomid_, room.CHATID) == room.CHATID) {
      app->showNotic("你已在" + room.NAME.value_or("该聊天室"));
      return welcome();
    }

    if (const QZIMPlugin* plugin = app->im.getIMPlugin()) plugin->setChatRoom(chatroomid_);
    roomTab_.setTitle(room.NAME.value_or(kAnyRoom));
    roomLines_.clear();
    insertMsgWithTag(ChatLines::statusLine("正在切换聊天室......"), Tab::kRoom);
    after(kWelcomeDelay, welcome);
  }

  void sendInput() {
    const Player& player = *app->player;
    const Tab tab = *showIndex_;
    const std::string text = input_.text();
    const std::int64_t now = Clock::current().now();
    // The chat rule is asked only if the tab's own condition holds, so one refusal gives one
    // notice. With the last line at 100 and the clock at 103, `sinceLast` is 3.
    const auto allowed = maySpeakOn(tab, player).and_then([&] {
      return checkChatLine(text, now - sendDialogueTime_);
    });
    if (!allowed) return app->showNotic(allowed.error());

    // Moved on only by a line that passed, so a refused attempt doesn't lengthen the wait. Both
    // tabs share this time: a line to the room also delays the next one to the family.
    sendDialogueTime_ = now;
    input_.clear();
    insertMsgWithTag(getStrSplitTable(text, {kMe, player.vip}), tab);
    if (tab == Tab::kRoom) app->game_logic->main_scene().setForeverLabelString("我：" + text);
    if (const QZIMPlugin* plugin = app->im.getIMPlugin()) {
      plugin->sendTextMsg(text, player.vip, tab == Tab::kFamily ? kFamilyMark : "");
    }
  }

  void insertMsgWithTag(const RichMarkup& markup, Tab tab) {
    if (tab == Tab::kFamily) return familyLines_.addLine(markup);
    // Until the rooms are loaded a room line is dropped and this notice appears instead. Family
    // lines don't depend on the rooms.
    if (!rooms_.isLoaded()) return app->showNotic("你还没有进入聊天室哦");
    roomLines_.addLine(markup);
  }

  void insertMsgByLaba(const ChatMessage& horn) {
    // The plug-in and the message poll may both bring it. Its time tells it from a repeated text.
    if (horn.create && std::ranges::count(hornsShown_, horn) > 0) return;
    // A horn without `create` skips the check above and is drawn each time it comes.
    hornsShown_.push_back(horn);
    if (std::ssize(hornsShown_) > ChatLines::kMostLines) hornsShown_.pop_front();

    // `systype` is present here because receiveMsg matched it to get this far. The text may be
    // missing, as horns branch off before the check for empty text.
    const auto markup = getRichLabelFromSeverMSG(horn.text.value_or(""), *horn.systype, horn);
    hornLines_.addLine(markup.value_or(""));
  }

  void openFriends() {
    app->player->getMyFirends(whileAlive([this](const Result<Json>& friends) {
      if (!friends) return app->showNotic(friends.error());
      // Switched off only once the page is about to open, so a failed request leaves the input
      // usable. The page's `closed` callback switches it on again.
      input_.setEnabled(false);
      routes::openFriends(*friends, whileAlive([this] { input_.setEnabled(true); }));
    }));
  }

  Node& handle_ = control("Panel_Start_Talking");
  const Vec2 usualPlace_ = handle_.position();
  Node& newMessageDot_ = control("Reminder_Talking");
  Node& talkPanel_ = control("Panel_Talking");
  const Vec2 insidePlace_ = talkPanel_.position();
  // One panel width to the left: a panel 300 wide that rests at x = 0 waits at x = -300.
  const Vec2 outsidePlace_ = insidePlace_ - Vec2{talkPanel_.size().width, 0};

  Button& roomTab_ = control<Button>("Btn_ChatRoom");
  Button& familyTab_ = control<Button>("Btn_Family");
  Node& familyDot_ = control("Reminder_Family");
  Button& hornButton_ = control<Button>("Btn_Send_Horn");

  // Has to stay above the two lists: members are initialised in the order of declaration, and both
  // lists take their size from the stretched area.
  Node& lineArea_ = stretchedArea("Panel_Dialogue");
  Node& hornArea_ = control("Panel_PlayerHorn");
  ChatLines& roomLines_ = lineArea_.add<ChatLines>(lineArea_.size());
  ChatLines& familyLines_ = lineArea_.add<ChatLines>(lineArea_.size());
  ChatLines& hornLines_ = hornArea_.add<ChatLines>(hornArea_.size());

  ChatInput input_{rootNode()};
  // Declared after `input_`, to which it keeps a reference.
  HornSender horn_{input_, hornButton_, control("Reminder_FreeHorn")};
  RoomPicker rooms_{control("Panel_Change_ChatRoom"),
                    [this](const ChatRoomRecord& room) { touchChatroomListItem(room); }};

  /// Absent only until the constructor's first switch.
  std::optional<Tab> showIndex_;
  std::optional<std::string> chatroomid_;
  // When the last own line was sent, in seconds; 0 until then, which makes the first wait as long
  // as the clock's whole value.
  std::int64_t sendDialogueTime_ = 0;
  // The latest horns drawn, oldest first, against which a horn that arrives twice is recognised.
  std::deque<ChatMessage> hornsShown_;
};

}  // namespace

std::unique_ptr<ChatWindow> routes::makeChatWindow() {
  return std::make_unique<DialogueWithWorld>();
}

}  // namespace vaxo
