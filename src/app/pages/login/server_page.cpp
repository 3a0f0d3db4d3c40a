/*
 * Lets the player page through the servers, look at one and enter it. The entries are read once in
 * the constructor, and the rows are a fixed set of nodes that `turnTo` refills for each page.
 * Choosing a row sets `shown_`, which the top panel, the role request and `enterGame` all work
 * from. Role answers arrive later and are kept by server id, so a server already answered for is
 * not asked about again. The page ends either by entering, which calls the enter listener, or by
 * being closed, which calls the close listener, but not by both.
 */
#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/model/server_entry.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/core/clock.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

constexpr std::uint8_t kBackdropOpacity = 200;
constexpr float kRowHeight = 80;
constexpr double kCloseDelay = 0.2;

struct StatusLook {
  std::string_view name = "--";
  Color color{255, 255, 255};
  const char* image = "public_039.png";
};

// Entries that give no image, such as "new", keep the default picture of `StatusLook`.
constexpr std::pair<std::string_view, StatusLook> statusNameList[] = {
    {"flue", {"流畅", {0, 255, 0}, "public_039_green.png"}},
    {"full", {"爆满", {255, 0, 0}, "public_039_red.png"}},
    {"new", {"新服", {255, 255, 0}}},
    {"ready", {"即将开放", {102, 102, 255}}},
};
// The look of the top panel when no server is shown or its entry has no status: the same "--" as
// the default, but in red. Rows use the white default instead.
constexpr StatusLook kNoStatus{.color = {255, 0, 0}};

StatusLook lookOf(const ServerEntry& server) {
  for (const auto& [status, look] : statusNameList) {
    if (server.Status == status) return look;
  }
  return {};
}

std::string openingDate(const std::optional<std::int64_t>& start) {
  if (!start) return "--";
  const std::tm date = localTime(*start);
  // `std::tm` counts months from 0 and years from 1900, so 5 March 2024 has `tm_mon` 2 and
  // `tm_year` 124 and comes out as "03/05/24".
  return fmt::format("{:02}/{:02}/{:02}", date.tm_mon + 1, date.tm_mday, date.tm_year % 100);
}

/// The account's role on one server. The defaults stand for none.
struct RoleSummary {
  std::string name = "未创建角色";
  std::string combateffectiveness = "0";
  int level = 0;
  int rein = 0;
  int vip = 0;
  std::optional<int> roleimg;
  std::string_view strongestElement = "npoe";
};

RoleSummary readRoleSummary(const Json& answer) {
  // An answer without members means that there is no role on that server, and the defaults of
  // `RoleSummary` say so.
  if (answer.members().empty()) return {};
  constexpr std::string_view kElements[] = {"npoe", "npoo", "npow", "npof"};
  const auto points = [&](std::string_view key) { return answer[key].number().value_or(0); };
  return {.name = answer["name"].text().value_or(""),
          .combateffectiveness = answer["combateffectiveness"].text().value_or("0"),
          .level = answer["level"].toInt().value_or(0),
          .rein = answer["rein"].toInt().value_or(0),
          .vip = answer["vip"].toInt().value_or(0),
          .roleimg = answer["roleimg"].toInt(),
          .strongestElement = std::ranges::max(kElements, {}, points)};
}

/// One row of the list.
class ServerEachPage : public CCSConNode {
 public:
  ServerEachPage() : CCSConNode("server_each_page") { updateUI(nullptr); }

  /// Null hides the row.
  void updateUI(const ServerEntry* server) {
    setVisible(server != nullptr);
    // Refilled rows start without the light, in step with `turnTo`, which forgets the highlighted
    // row.
    refreshTxbg(false);
    if (!server) return;
    const StatusLook look = lookOf(*server);
    name_.setText(server->Name);
    name_.setColor(look.color);
    state_.setImage(ROOT_DIRECTORY + look.image);
  }

  void refreshTxbg(bool on) { light_.setVisible(on); }

 private:
  Label& name_ = control<Label>("tx_server_name_zebtxwd");
  Sprite& state_ = control<Sprite>("Server_State");
  Node& light_ = control("bg_light");
};

/// The server list, under the details of one server and of the account's role on it.
class ServerPage : public CCSNode {
 public:
  using EnterListener = std::function<void(const ServerEntry&)>;

  ServerPage(const Json& server_data, EnterListener listener, Callback closeListener)
      : CCSNode("server_page", kBackdropOpacity),
        servers_(readServerEntries(server_data)),
        listener_(std::move(listener)),
        closeListener_(std::move(closeListener)) {
    closeButton("Btn_Back_to_LoginPage");
    onClick(control("Btn_Login"), [this] { enterGame(); });
    onClick(control("Btn_Up"), [this] { previousPage(); });
    onClick(control("Btn_Down"), [this] { nextPage(); });
    buildRows();
  }

  void updateUI_() override {
    // The page number starts at 0, so this first turn leads to page 1 and fills the rows. With no
    // servers it shows the last-page notice instead, and the number stays 0.
    nextPage();
    const auto last =
        std::ranges::find(servers_, Settings::current().getString("SID"), &ServerEntry::SID);
    showServer(last == servers_.end() ? nullptr : &*last);
    // The "no role" defaults stand in the panel until the answer to `fetchRole` comes.
    showRole({});
    if (shown_) fetchRole();
  }

  void close() override {
    if (isClosed()) return;
    CCSNode::close();
    // Leaving by entering the game must not also report that the list was closed.
    if (!entering_) closeListener_();
  }

 private:
  void buildRows() {
    Node& area = control("Panel_ServerList");
    const int count = static_cast<int>(area.size().height / kRowHeight);
    // An area 430 high holds 5 rows of 80, and the 30 left over make a gap of 30 / 6 = 5. Row 0
    // then lies at y 340 and row 4 at 0, so the first server has the highest place.
    const float gap = (area.size().height - kRowHeight * count) / (count + 1);
    for (int i = 0; i < count; ++i) {
      auto& row = area.add<ServerEachPage>();
      row.setPosition({0, (gap + kRowHeight) * (count - 1 - i)});
      row.onTap([this, i] { chooseRow(i); });
      rows_.push_back(&row);
    }
  }

  void nextPage() {
    // With 5 rows and 12 servers, pages 1 and 2 may be left since 5 and 10 are below 12, but page
    // 3 gives 15 and stops. Exactly 10 servers stop at page 2, so no empty page is reached.
    if (page_ * rows_.size() >= servers_.size()) return app->showNotic("已经是最后一页了");
    turnTo(page_ + 1);
  }

  void previousPage() {
    if (page_ <= 1) return app->showNotic("已经是第一页了");
    turnTo(page_ - 1);
  }

  void turnTo(std::size_t page) {
    page_ = page;
    highlighted_.reset();
    for (std::size_t row = 0; row < rows_.size(); ++row) rows_[row]->updateUI(serverAt(row));
  }

  const ServerEntry* serverAt(std::size_t row) const {
    // With 5 rows, row 3 of page 2 is server 5 * 1 + 3 = 8, counted from 0. Rows past the end of
    // the list get null and are hidden.
    const std::size_t index = rows_.size() * (page_ - 1) + row;
    return index < servers_.size() ? &servers_[index] : nullptr;
  }

  void chooseRow(std::size_t row) {
    // An empty `highlighted_` equals no row, so the first tap on a page goes through. The tapped
    // row must hold a server, because `shown_` is dereferenced below.
    if (row == highlighted_) return;
    if (highlighted_) rows_[*highlighted_]->refreshTxbg(false);
    rows_[row]->refreshTxbg(true);
    highlighted_ = row;

    showServer(serverAt(row));
    if (const auto known = roles_.find(shown_->SID); known != roles_.end()) {
      showRole(known->second);
    } else {
      fetchRole();
    }
  }

  void showServer(const ServerEntry* server) {
    shown_ = server;
    const StatusLook look = server && server->Status ? lookOf(*server) : kNoStatus;
    name_.setText(server ? server->Name : "--");
    status_.setText(fmt::format("状态：{}", look.name));
    status_.setColor(look.color);
    state_.setImage(ROOT_DIRECTORY + look.image);
    opening_.setText("开服时间：" + openingDate(server ? server->Start : std::nullopt));
  }

  void fetchRole() {
    // The server is captured at the time of asking, because the player may choose another before
    // the answer comes. A late answer is still stored under its own id but drawn only if that
    // server is still shown. A failed one stores nothing, so choosing the server again asks again.
    const auto onAnswer = [this, server = shown_](const Result<Json>& answer) {
      if (!answer || isClosed()) return;
      const RoleSummary& role = roles_[server->SID] = readRoleSummary(*answer);
      if (server == shown_) showRole(role);
    };
    app->server.getroleSimpleInfo(Settings::current().getString("UID"), shown_->SID,
                                  whileAlive(onAnswer));
  }

  void showRole(const RoleSummary& role) {
    roleName_.setText(role.name);
    score_.setText(role.combateffectiveness);
    level_.setText(fmt::format("{} 转 {} 级", role.rein, role.level));
    element_.setImage(SNPICON(role.strongestElement));
    vip_.setImage(VIPICON(role.vip));
    portrait_.setVisible(role.roleimg.has_value());
    if (role.roleimg) portrait_.setImage(app->qz.roleIcon(role.roleimg));
  }

  void enterGame() {
    if (entering_) return;
    if (!shown_) return app->showNotic("你还没有选择服务器哟");

    Settings& settings = Settings::current();
    // The choice is saved before the opening check, so a server that is not open yet is still the
    // one preselected next time.
    settings.setString("SEVERNAME", shown_->Name);
    settings.setString("SID", shown_->SID);
    settings.setString("SCID", shown_->Chat);
    settings.flush();
    if (shown_->Status == "ready") return app->showNotic("即将开服,请耐心等待！");

    // Set before the listener runs: it blocks a second tap during the delay and tells `close` to
    // leave the close listener alone.
    entering_ = true;
    after(kCloseDelay, [this] { close(); });
    listener_(*shown_);
  }

  // Constant because `shown_` and the role requests keep pointers to its elements, which a change
  // to the vector could invalidate.
  const std::vector<ServerEntry> servers_;
  EnterListener listener_;
  Callback closeListener_;

  std::vector<ServerEachPage*> rows_;
  /// Counted from 1; 0 while the list is empty.
  std::size_t page_ = 0;
  std::optional<std::size_t> highlighted_;
  /// The server in the top panel, which is the one to enter: the last chosen, else the saved one.
  const ServerEntry* shown_ = nullptr;
  /// By server id.
  std::map<std::string, RoleSummary> roles_;
  bool entering_ = false;

  Label& name_ = control<Label>("tx_user_lastserver_02");
  Label& status_ = control<Label>("tx_Server_Type");
  Label& opening_ = control<Label>("tx_Server_Starttime");
  Sprite& state_ = control<Sprite>("Server_State");
  Sprite& portrait_ = control<Sprite>("Player_ICON");
  Label& roleName_ = control<Label>("Player_PVPName");
  Sprite& vip_ = control<Sprite>("Self_VIP_Level");
  Label& score_ = control<Label>("Self_Score");
  Sprite& element_ = control<Sprite>("Player_NPOX");
  Label& level_ = control<Label>("Player_Reincarnation_Times");
};

}  // namespace

CCSNode& routes::openServerList(const Json& servers, std::function<void(const ServerEntry&)> enter,
                                Callback closed) {
  return showNewPage<ServerPage>(servers, std::move(enter), std::move(closed));
}

}  // namespace vaxo
