/*
 * Shows the announcements kept in the app's `Announcements` state, one tab at a time. The login
 * path stores the server's answer there before it opens the page; the in-game route opens the page
 * on what is already stored. Each change of tab goes through `refreshShowMsg`, which marks the
 * entry as seen, shows its text and redraws buttons and dots. The marks live in the shared state,
 * so they outlast the page.
 */
#include "app/pages/login/server_notice.h"

#include "app/config/config.h"
#include "app/my_app.h"
#include "app/pages/login/announcements.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace vaxo {
namespace {

constexpr std::array<std::string_view, kNoticeTabs> kTabButtons{
    "Btn_Message_01", "Btn_Message_01_0", "Btn_Message_01_1"};
constexpr std::array<std::string_view, kNoticeTabs> kRedDots{"Reminder_01", "Reminder_02",
                                                             "Reminder_03"};

constexpr Size kScrollBarSize{15, 300};
constexpr Rect kScrollBarInsets{0, 30, 27, 390};

/// The notice board: one announcement to a tab, with a red dot on those not seen yet.
class ServerNotice : public CCSNode {
 public:
  explicit ServerNotice(Callback closed = {})
      : CCSNode("server_notice_message_page", kDimmed), closed_(std::move(closed)) {
    closeButton("Btn_Back_to_HandBookPage");
    for (std::size_t tab = 0; tab < kNoticeTabs; ++tab) {
      onClick(control(kTabButtons[tab]), [this, tab] {
        if (tab != shownTab_) refreshShowMsg(tab);
      });
    }
    scroll_.setScrollBar(ROOT_DIRECTORY + "main_009.png", kScrollBarSize, kScrollBarInsets);
    text_.setArea({text_.size().width, 0});
    text_.setAnchor({0, 0});
    text_.setPosition({0, 0});
  }

  void updateUI_() override { refreshShowMsg(shownTab_); }

  void close() override {
    // The callback runs before the base class closes the page, and the `isClosed` test keeps a
    // second call from running it again.
    if (!isClosed() && closed_) closed_();
    CCSNode::close();
  }

 private:
  void refreshShowMsg(std::size_t index) {
    shownTab_ = index;
    auto& list = app->state<Announcements>().NoticeMsg;
    // Marking comes before the dots are drawn below, so the dot of the tab being opened goes out
    // in the same pass.
    if (list) (*list)[index].hideRe = true;
    if (const auto text = list ? (*list)[index].msg : Announcement().msg) showText(*text);

    for (std::size_t tab = 0; tab < kNoticeTabs; ++tab) {
      const char* image = tab == index ? "public_070_over.png" : "public_071_up.png";
      control<Button>(kTabButtons[tab]).setAllImages(ROOT_DIRECTORY + image);
      control(kRedDots[tab]).setVisible(list && !(*list)[tab].hideRe);
    }
  }

  void showText(const std::string& text) {
    text_.setText(text);
    // The parent takes its size from the label, so this has to follow `setText`; before it, the
    // size would be that of the previous text.
    text_.parent()->setSize(text_.size());
    scroll_.scrollToTop();
  }

  Callback closed_;
  std::size_t shownTab_ = 0;
  ScrollView& scroll_ = control<ScrollView>("ScrollView_Msg");
  Label& text_ = control<Label>("Server_Message");
};

}  // namespace

void updateNoticeGameStart(const Json& noticemsg, Callback closed) {
  app->state<Announcements>().update(noticemsg);
  showNewPage<ServerNotice>(std::move(closed));
}

void routes::openNoticeBoard() { showNewPage<ServerNotice>(); }

bool routes::hasUnseenNotice() { return app->state<Announcements>().hasUnseen(); }

}  // namespace vaxo
