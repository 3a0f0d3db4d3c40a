/*
 * Runs the friends page, whose card, conversation and search panel all follow the role last
 * chosen. Touching a friend fills the card, starts the conversation in the plug-in and replays its
 * latest lines; later ones arrive through ChatState's signal, and own lines are drawn, cached and
 * sent. Opening the search drops the selection and pages through the online players, which are
 * kept once fetched. `_updateResume` fills the card and also decides whom the add button may ask.
 * The selection is an index into `friends_`, so it has to be dropped before that list is reordered
 * or shortened.
 */
#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "app/config/chat_markup.h"
#include "app/config/pictures.h"
#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/social/chat_input.h"
#include "app/pages/social/chat_lines.h"
#include "app/pages/social/chat_rules.h"
#include "app/pages/social/chat_state.h"
#include "app/pages/social/friend_cells.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/grid_list.h"
#include "app/ui/msg_box.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

const std::string kMe = "我";
constexpr int kConversationLines = 30;
/// A friend's conversation replays this many of its latest lines when it is opened.
constexpr std::size_t kReplayed = 6;
// Has to equal `kPlayerColumns` times `kPlayerRows`, 4 by 3, or the grid would have gaps or cells
// outside its area.
constexpr int kPlayersPerPage = 12;
constexpr int kPlayerColumns = 4;
constexpr int kPlayerRows = 3;
constexpr Size kPlayerCell{60, 80};
constexpr int kLongestName = 6;
constexpr std::size_t kEmojiColumns = 5;
constexpr float kPortraitScale = 2.f / 3;
constexpr Size kFriendRow{208, 76};

/// What the profile card shows: the own role, or another.
struct Resume {
  int rein = 0;
  int level = 1;
  double cval = 0;
  std::string name;
  std::optional<std::string> family;
  int vip = 0;
  std::optional<int> face;
};

Resume ownResume(const Player& player) {
  // The family's name is only known while the role record still says it has one.
  const auto& family = ChatState::current().familyName;
  return {player.reincarnation,
          player.level,
          player.combateffectiveness,
          player.name.empty() ? "未知" : player.name,
          player.fid.empty() ? std::nullopt : family,
          player.vip,
          player.roleImageId};
}

// A record without a level shows level 0, and an empty name stays empty, whereas the own card puts
// "未知" in its place.
Resume resumeOf(const FriendRecord& record) {
  return {record.rein, record.lv.value_or(0), record.cval, record.name, record.family, record.vip,
          record.face};
}

/// The friend list with each friend's online state, a profile card, a private conversation with
/// the selected friend, and a search panel over the online players.
class FriendShipPage final : public CCSNode {
 public:
  FriendShipPage(const Json& friends, Callback closed)
      : CCSNode("friendship_page", kDimmed),
        friends_(FriendRecord::readList(friends)),
        closed_(std::move(closed)) {
    control<Button>("Btn_Back").onTap([this] {
      app->playASound("cancel");
      close();
    });
    onClick(control("Btn_Send_zebtxwd"), [this] { sendInput(); });
    onClick(deleteFriendButton_, [this] { deleteFriend(); });
    onClick(addFriendButton_, [this] { showSearchSubPage(); });
    onClick(control("Btn_Search_zebtxwd"), [this] { searchFriend(); });
    onClick(addPlayerButton_, [this] { sendFriendReq(); });
    onClick(control("Btn_Back_zebtxwd"), [this] { leaveSearch(); });
    onClick(control("Btn_UpPage_zebtxwd"), [this] { preOLPlayers(); });
    onClick(control("Btn_DownPage_zebtxwd"), [this] { nxtOLPlayers(); });

    buildFriendList();
    buildOnlineGrid();
    // Draws only lines from the selected friend. Those of other friends are already in ChatState's
    // cache when the signal comes, and `replay` shows them once that friend is touched.
    ChatState::current().friendLine.connect(*this, [this](const ChatMessage& line) {
      if (const FriendRecord* chosen = selectedFriend(); chosen && line.m == chosen->urid) {
        _insertMsg(getStrSplitTable(line.text.value_or(""),
                                    {line.from.value_or("某人"), line.vip.value_or(0)}));
      }
    });
  }

  void updateUI_() override {
    _updateResume(nullptr);
    const auto online = std::ranges::count_if(friends_, &FriendRecord::ol);
    // Online friends move to the front, and both groups keep their order: A offline, B online, C
    // offline, D online becomes B, D, A, C. This shifts indexes, so `selected_` must be empty when
    // updateUI_ runs; deleteFriend and showSearchSubPage see to that.
    std::ranges::stable_partition(friends_, &FriendRecord::ol);
    control<Label>("Online_Friend_Count")
        .setText(fmt::format("在线好友({}/{})", online, friends_.size()));
    friendList_.reload(ListView::Position::kKeep);
  }

  void close() override {
    // Keeps a second call from running `closed_` again, which tells the opener that its input may
    // be used.
    if (isClosed()) return;
    if (closed_) closed_();
    CCSNode::close();
  }

  /// A line of the conversation with the selected friend.
  void _insertMsg(const RichMarkup& markup) { lines_.addLine(markup); }

 private:
  // The pointer leads into `friends_` and is good only until that list changes. Callbacks that run
  // later therefore copy the `rid` instead of keeping it.
  const FriendRecord* selectedFriend() const {
    if (!selected_ || *selected_ >= friends_.size()) return nullptr;
    return &friends_[*selected_];
  }

  // Null puts the own role on the card. It also empties `offered_`, so the add button never asks
  // the player to befriend himself by way of the own profile.
  void _updateResume(const FriendRecord* record) {
    const Resume resume = record ? resumeOf(*record) : ownResume(*app->player);
    auto& portrait = control<Sprite>("Player_ICON");
    portrait.setImage(app->player->getRoleIconImage(resume.face));
    portrait.setScale(kPortraitScale);
    auto& name = control<Label>("Player_PVPName");
    name.setText(resume.name);
    name.setColor(REIN_TXT_COLOR(resume.rein));
    control<Sprite>("Self_VIP_Level").setImage(VIPICON(resume.vip));
    control<Label>("Player_Reincarnation_Times")
        .setText(rebirthAndLevel(resume.rein, resume.level));
    control<Label>("PlayerInfo_ComatEffectiveness").setText(numberText(resume.cval));
    control<Label>("Player_FamilyName").setText(resume.family.value_or("尚未加入家族"));
    // A role without an id can't be asked to be a friend.
    offered_ = record && !record->rid.empty() ? std::optional(record->rid) : std::nullopt;
  }

  // The friend list.

  void buildFriendList() {
    friendList_.setNumOfCellListener([this] { return static_cast<int>(friends_.size()); });
    friendList_.setCellContentListener([this](Node& cell, int index) {
      // The list hands cells back for reuse. The row is made on a cell's first use and is its
      // first child from then on, which is what makes the cast valid.
      auto& row = cell.children().empty() ? cell.add<FriendEachPage>()
                                          : static_cast<FriendEachPage&>(*cell.children().front());
      row.setData(friends_[static_cast<std::size_t>(index)]);
      // Set at each filling, because a reused cell may still carry the light of the row it showed
      // before. An absent `litRow_` equals no index and leaves all rows dark.
      row.setLight(litRow_ == index);
    });
    friendList_.CELL_CLICKED_EVENT.connect(*this, [this](Node&, int index) { touchFriend(index); });
    friendList_.reload();
  }

  // The cell listener draws the light, so the list has to be filled again for a new `litRow_` to
  // show.
  void lightRow(std::optional<int> index) {
    litRow_ = index;
    friendList_.reload(ListView::Position::kKeep);
  }

  void touchFriend(int index) {
    app->playASound("click");
    lightRow(index);
    if (index < 0 || index >= std::ssize(friends_)) return;
    selected_ = static_cast<std::size_t>(index);
    const FriendRecord& chosen = friends_[*selected_];
    _updateResume(&chosen);
    deleteFriendButton_.setVisible(true);
    // Gives the input back, which the search had switched off, so that the player can write to the
    // friend just touched.
    if (search_.visible()) closeSearch();
    if (const QZIMPlugin* plugin = app->im.getIMPlugin()) {
      plugin->startFriendConv(app->player->urid, chosen.urid);
    }
    replay(chosen.urid);
  }

  void replay(const std::string& urid) {
    lines_.clear();
    // For a friend without any lines yet, `[]` adds an empty conversation, and nothing is drawn.
    auto& cached = ChatState::current().friend_chats_cache[urid];
    // With 10 lines cached the replay starts at index 4 and draws 6; with 6 or fewer it starts at
    // the first.
    const auto from = cached.size() > kReplayed ? cached.end() - kReplayed : cached.begin();
    for (auto line = from; line != cached.end(); ++line) {
      // Lines sent from this page are cached under the role's name, while those that came through
      // the chat window already say 我. `line` points into the cache, so the change stays there.
      if (line->from == app->player->name) line->from = kMe;
      _insertMsg(getStrSplitTable(line->text.value_or(""),
                                  {line->from.value_or("某人"), line->vip.value_or(0)}));
    }
  }

  void deleteFriend() {
    const FriendRecord* chosen = selectedFriend();
    if (!chosen) return;
    const std::string question = "你是否确认删除好友 [" + chosen->name + "] \n(该操作不可恢复)";
    // The `rid` is copied because the question and the answer both come later, when `chosen` may
    // no longer be valid.
    confirm(*this, question, [this, rid = chosen->rid] {
      app->player->removeFirend(
          rid, whileAlive([this, rid](const Result<Json>& answer) {
            if (!answer) return app->showNotic(answer.error());
            app->showNotic("删除好友成功", APP_NOTIC_GREEN);
            // Found by `rid` and not by index. The selection and the light are indexes, so both
            // are cleared before updateUI_ reorders and redraws the list.
            std::erase_if(friends_, [&](const FriendRecord& each) { return each.rid == rid; });
            selected_.reset();
            litRow_.reset();
            deleteFriendButton_.setVisible(false);
            lines_.clear();
            updateUI_();
          }));
    });
  }

  // Sending.

  void sendInput() {
    input_.hideEmoji();
    const FriendRecord* chosen = selectedFriend();
    if (!chosen) return app->showNotic("请先选择聊天好友");
    const std::string text = input_.text();
    if (const auto allowed = checkPrivateLine(text); !allowed) {
      return app->showNotic(allowed.error());
    }

    const Player& player = *app->player;
    // Cleared only after the check, so a refused text stays in the box for another try.
    input_.clear();
    _insertMsg(getStrSplitTable(text, {kMe, player.vip}));
    const QZIMPlugin* plugin = app->im.getIMPlugin();
    // The `urid` is both the key in the cache and the destination, so the steps below need one.
    if (!plugin || chosen->urid.empty()) return;
    ChatMessage own;
    own.from = player.name;
    own.text = text;
    own.vip = player.vip;
    ChatState::current().keepFriendLine(chosen->urid, own);
    plugin->sendTextMsg(text, player.vip, chosen->urid);
  }

  // The search panel.

  void showSearchSubPage() {
    // Without this, another tap would move the online players on by a page.
    if (search_.visible()) return;
    input_.setEnabled(false);
    search_.setVisible(true);
    _updateResume(nullptr);
    // `onlinePage_` starts at 0, so the first opening asks for page 1. A later one moves on from
    // the page where the search was left.
    nxtOLPlayers();
    // While the panel is open no friend is selected: touchFriend, which sets `selected_`, closes
    // the panel as well. leaveSearch relies on this when it calls updateUI_.
    selected_.reset();
    addFriendButton_.setVisible(false);
    deleteFriendButton_.setVisible(false);
    lightRow(std::nullopt);
  }

  // Leaves the card alone, because touchFriend has just filled it with the friend. leaveSearch
  // adds updateUI_ to bring back the own profile.
  void closeSearch() {
    search_.setVisible(false);
    input_.setEnabled(true);
    addFriendButton_.setVisible(true);
  }

  void leaveSearch() {
    closeSearch();
    updateUI_();
  }

  void searchFriend() {
    auto& box = control<EditBox>("input_PlayerName");
    const std::string name = box.text();
    if (name.empty()) return app->showNotic("请输入名字后再搜索");
    // A name for which `charlen` gives 6 passes, and 7 is refused. The box is emptied only after
    // both checks, so a refused name can be corrected.
    if (charlen(name) > kLongestName) return app->showNotic("输入的角色名字太长", APP_NOTIC_YELLO);
    box.setText("");
    app->player->searchFriend(name, whileAlive([this](const Result<Json>& answer) {
                                if (!answer) return app->showNotic(answer.error());
                                showFound(FriendRecord::read(*answer));
                              }));
  }

  void showFound(const FriendRecord& found) {
    // An answer that names no role found no one: the card stays on the own profile, which
    // offers no one for adding.
    const bool someone = !found.rid.empty();
    _updateResume(someone ? &found : nullptr);
    if (someone) offeredName_.setText(found.name.empty() ? "未知名字" : found.name);
    addPlayerButton_.setVisible(true);
    // The card no longer shows a player from the grid, so no cell may stay lit.
    lightPlayer(std::nullopt);
  }

  void sendFriendReq() {
    // The add button is also visible when a search found no one; a tap then ends here.
    if (!offered_) return;
    app->player->sendFriendReq(*offered_, whileAlive([](const Result<Json>& answer) {
      app->showNotic(answer ? "发送好友请求成功,请等待该玩家确认" : answer.error(),
                     answer ? APP_NOTIC_GREEN : APP_NOTIC_RED);
    }));
  }

  // The online players.

  void buildOnlineGrid() {
    Node& area = control("Panel_OtherPlayer");
    const Size room = area.size();
    // Four columns have five gaps, counting both edges: an area 340 wide leaves 340 - 240 = 100,
    // so 20 for each. Three rows have four: a height of 280 leaves 40, so 10 for each.
    const float gapX = (room.width - kPlayerColumns * kPlayerCell.width) / (kPlayerColumns + 1);
    const float gapY = (room.height - kPlayerRows * kPlayerCell.height) / (kPlayerRows + 1);
    for (int index = 0; index < kPlayersPerPage; ++index) {
      const int column = index % kPlayerColumns;
      const int row = index / kPlayerColumns;
      auto& cell = area.add<OtherPlayerEachPage>();
      // With those numbers index 5 is column 1, row 1, at x = 20 + 80 = 100 and y = 280 - 2 * 90 =
      // 100. Row 0 has the largest y, 190.
      cell.setPosition({gapX + column * (kPlayerCell.width + gapX),
                        room.height - (row + 1) * (kPlayerCell.height + gapY)});
      cell.setVisible(false);
      // A cell knows only its place in the grid. touchPlayer looks up which role the current page
      // has there, so paging needs no new handlers.
      cell.onTap([this, index] { touchPlayer(index); });
      players_[static_cast<std::size_t>(index)] = &cell;
    }
  }

  // Pages count from 1 and indexes from 0: page 2, index 3 is position 15. With 20 players held,
  // indexes 8 to 11 of page 2 give null. Page 0 makes a negative number, which wraps to a huge
  // position and gives null too.
  const FriendRecord* onlineEntry(int page, int index) const {
    const auto position = static_cast<std::size_t>(kPlayersPerPage * (page - 1) + index);
    return position < online_.size() ? &online_[position] : nullptr;
  }

  void updateOnlinePlayers() {
    // The light belongs to a place in the grid and would otherwise pass to whichever role the new
    // page puts there.
    lightPlayer(std::nullopt);
    for (int index = 0; index < kPlayersPerPage; ++index) {
      OtherPlayerEachPage& cell = *players_[static_cast<std::size_t>(index)];
      const FriendRecord* entry = onlineEntry(onlinePage_, index);
      cell.setVisible(entry != nullptr);
      if (entry) cell.setData(*entry);
    }
  }

  void lightPlayer(std::optional<int> lit) {
    for (int index = 0; index < kPlayersPerPage; ++index) {
      players_[static_cast<std::size_t>(index)]->setLight(lit == index);
    }
  }

  void touchPlayer(int index) {
    lightPlayer(index);
    const FriendRecord* entry = onlineEntry(onlinePage_, index);
    _updateResume(entry);
    if (entry) offeredName_.setText(entry->name.empty() ? "未知名字" : entry->name);
    addPlayerButton_.setVisible(true);
  }

  // Shows the next page from `online_` if it is held, and asks for it otherwise. With 24 held,
  // going from page 1 to 2 needs no request since 24 > 12, but page 3 does since 24 > 24 fails.
  // Once `ended_` is set, page 2 is the last, as 12 * 2 >= 24. Pages are found by position, so an
  // answer has to bring 12 players for the following page to line up.
  void nxtOLPlayers() {
    const auto held = static_cast<int>(online_.size());
    if (ended_ && kPlayersPerPage * onlinePage_ >= held) {
      return app->showNotic("已经是最后一页了");
    }
    const int next = onlinePage_ + 1;
    if (held > kPlayersPerPage * (next - 1)) {
      onlinePage_ = next;
      return updateOnlinePlayers();
    }
    // The page moves on only once its players are drawn, so a lost answer skips nothing.
    app->player->getOnlineRoles(next, whileAlive([this, next](const Result<Json>& answer) {
                                  if (!answer) return app->showNotic(answer.error());
                                  const auto players = FriendRecord::readList(*answer);
                                  if (players.empty()) {
                                    // Only an answer without players marks the end; a failed
                                    // request leaves the flag alone and can be tried again.
                                    ended_ = true;
                                    return app->showNotic("已经是最后一页了");
                                  }
                                  // Added behind the pages already held, which lets preOLPlayers
                                  // go back without a request.
                                  online_.insert(online_.end(), players.begin(), players.end());
                                  onlinePage_ = next;
                                  updateOnlinePlayers();
                                }));
  }

  void preOLPlayers() {
    if (onlinePage_ <= 1) return app->showNotic("已经是第一页了");
    --onlinePage_;
    updateOnlinePlayers();
  }

  std::vector<FriendRecord> friends_;
  Callback closed_;
  std::optional<std::size_t> selected_;
  std::optional<int> litRow_;
  /// The `rid` of the role on the card, which the add button asks to be a friend.
  std::optional<std::string> offered_;
  std::vector<FriendRecord> online_;
  // The page on show, counted from 1; 0 until the first answer with players is drawn.
  int onlinePage_ = 0;
  bool ended_ = false;

  Node& deleteFriendButton_ = control("Btn_DeleteFriend_zebtxwd");
  Node& addFriendButton_ = control("Btn_AddFriend_zebtxwd");
  Node& addPlayerButton_ = control("Btn_AddPlayer_zebtxwd");
  Label& offeredName_ = control<Label>("player_name_zebtxwd");
  Node& search_ = control("SearchFriend_bg");
  ChatInput input_{rootNode(), kEmojiColumns};
  Node& lineArea_ = control("Panel_Dialogue");
  ChatLines& lines_ = lineArea_.add<ChatLines>(lineArea_.size(), kConversationLines);
  Node& listArea_ = control("Panel_FriendList");
  GridList& friendList_ = listArea_.add<GridList>(
      Rect{0, 0, listArea_.size().width, listArea_.size().height}, kFriendRow);
  // Filled by buildOnlineGrid, which has to run before lightPlayer or updateOnlinePlayers follows
  // these pointers.
  std::array<OtherPlayerEachPage*, kPlayersPerPage> players_{};
};

}  // namespace

void routes::openFriends(const Json& friends, Callback closed) {
  showNewPage<FriendShipPage>(friends, std::move(closed));
}

}  // namespace vaxo
