/*
 * Builds the scene of a game session and routes server messages to it. The message poll runs from
 * onEnter to onExit and hands each message to announce, which feeds the scrolling band and, for
 * broadcasts, the chat window. Calls about tabs are forwarded to the tab bar. The three overlays
 * stay null on the review server, so their users test the pointer first.
 */
#include <optional>

#include "app/config/chat_markup.h"
#include "app/config/z_order.h"
#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/scenes/back_key.h"
#include "app/scenes/chat_strip.h"
#include "app/scenes/guide_start.h"
#include "app/scenes/marquee.h"
#include "app/scenes/message_poll.h"
#include "app/scenes/tab_bar.h"
#include "app/ui/chat_window.h"

namespace vaxo {
namespace {

/// The scene of a game session: the tab pages, and what stays on the screen above them.
class MainScene final : public MainSceneView {
 public:
  MainScene() {
    // The tab bar exists even after this return, because its member initializer adds it before the
    // constructor body runs.
    if (app->onReviewServer()) return;
    dialoguepage_ = &addChild(routes::makeChatWindow(), MENU_ZORDER);
    foreverLayer_ = &addChild(std::make_unique<ChatStrip>(), MENU_ZORDER + 1);
    horseEffectNode_ = &addChild(std::make_unique<Marquee>(), NOTI_ZORDER);
  }

  void onEnter() override {
    // The lambda holds a bare this, which works because the poll is a member and can't outlive the
    // scene. Entering again replaces a former poll.
    poll_.emplace([this](const ChatMessage& message) { announce(message); });
    if (app->im.isLoad()) joinFamilyChat();
    startNewUserGuideIfDue(*this);
  }

  void onExit() override {
    // The poll goes first, so that no message is announced once the game logic has been released.
    poll_.reset();
    GameLogic::release();
  }

  void onBackKey() override { backKey_.press(); }

  void updataUI() override { tabBar_.refreshDots(); }
  void updataEquipBagReminder() override { tabBar_.refreshBagDot(); }
  void updataBtnImage(TabId tab) override { tabBar_.highlight(tab); }
  Rect getMainSceneBtnRect(TabId tab) const override { return tabBar_.rectOf(tab); }
  void setVisibleTxtNotice(bool visible) override { tabBar_.showReviewNotice(visible); }

  void setVisibleForeverLayer(bool visible) override {
    if (foreverLayer_) foreverLayer_->setVisible(visible);
  }

  void setVisibleHorse(bool visible) override {
    if (horseEffectNode_) horseEffectNode_->setAllowed(visible);
  }

  void setForeverLabelString(const std::string& text) override {
    if (foreverLayer_) foreverLayer_->setText(text);
  }

  void placeChatHandle(std::optional<Vec2> corner) override {
    if (dialoguepage_) dialoguepage_->placeHandle(corner);
  }

 private:
  void joinFamilyChat() {
    // A failed request leaves the family room as it was.
    app->server.requestAPI("familyinfo", whileAlive([](const Result<Json>& family) {
                             if (family) routes::setFamilyChatRoomId((*family)["chatroom"].text());
                           }));
  }

  void announce(const ChatMessage& message) {
    // An absent text or type is passed on as "". An empty line is not queued, since it would still
    // hold the band for its bare travel of 620 points, 6.2 seconds at 100 points a second.
    auto line =
        getRichLabelFromSeverMSG(message.text.value_or(""), message.systype.value_or(""), message);
    if (line && !line->empty() && horseEffectNode_) horseEffectNode_->queue(std::move(*line));
    // This does not depend on the line above: a broadcast that gave no line still reaches the chat
    // window.
    if (message.systype == "broadcast" && dialoguepage_) dialoguepage_->receiveMsg(message);
  }

  TabBar& tabBar_ = addChild(std::make_unique<TabBar>(), MENU_ZORDER);
  // The review server has none of these three.
  ChatWindow* dialoguepage_ = nullptr;
  ChatStrip* foreverLayer_ = nullptr;
  Marquee* horseEffectNode_ = nullptr;

  std::optional<MessagePoll> poll_;
  BackKey backKey_;
};

}  // namespace

std::unique_ptr<MainSceneView> routes::makeMainScene() { return std::make_unique<MainScene>(); }

}  // namespace vaxo
