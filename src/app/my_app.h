#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/notice.h"
#include "app/jukebox.h"
#include "app/model/qz_manager.h"
#include "app/model/server_connect.h"
#include "app/notices.h"
#include "app/tools/im_module.h"
#include "app/tools/sdk_interface.h"
#include "engine/core/type_map.h"

namespace vaxo {

class BattleLogic;
class GameLogic;
class Player;
class Scene;

/// The tutorials, of which one runs at a time.
enum class GuideKind { kNewUser = 1, kArena, kSmelt, kLuckCard, kCreatePlayer = 100 };

/// The application object: what lasts for the whole run, and the way to the running game session.
class MyApp : public Owner, public Jukebox {
 public:
  /// Becomes the global `app` and brings up the channel SDK. The platform must be running.
  MyApp(const Endpoint& loginServer, const Endpoint& messageServer);
  ~MyApp();

  void run() { showLoginScene(); }
  void enterScene(std::unique_ptr<Scene> scene);
  /// Ends the game session, if there is one.
  void showLoginScene();

  /// A banner of one line.
  void showNotic(const std::string& message, NoticeLevel level = APP_NOTIC_RED);
  /// A floating block of coloured lines, with a sound. `index` lowers its z-order.
  void showArrNotic(const std::vector<NoticeLine>& lines,
                    NoticeOrder order = NoticeOrder::kFirstOnTop, int index = 0);

  /// Whether the entered server is the one on which app stores review the game.
  bool onReviewServer() const;
  /// In review mode parts of the game are hidden.
  bool ReviewMode() const { return isVerify || onReviewServer(); }

  /// A feature's own state for the whole run. What belongs to one account goes in
  /// `GameLogic::state` instead.
  template <class T>
  T& state() {
    return states_.get<T>();
  }

  SdkInterface agent;
  /// The sales channel's id; empty when it can't be read.
  const std::string PLUGIN_BRAVENTO_ID;
  ServerConnect server;
  QZManager qz;
  IMModule im;

  /// The running game session and its parts; all null outside one. The player model may be
  /// replaced after any fight, so never keep it.
  std::shared_ptr<GameLogic> game_logic;
  std::shared_ptr<Player> player;
  BattleLogic* battle = nullptr;

  /// The tutorial that is running.
  std::optional<GuideKind> guidType;
  /// The new-user guide's last battle step is due.
  bool showLast = false;
  /// While set, the battle loop shows no result notices.
  bool hideMsgStr = false;
  /// The entered server's review flag.
  bool isVerify = false;
  /// The opening story has been shown in this run.
  bool SHOWSTORY = false;
  /// The login form may react to its buttons: the notice board is not in the way.
  bool isloginsecne = true;

 private:
  void onSessionLost();

  NoticeBanners banners_;
  TypeMap states_;
};

extern MyApp* app;

}  // namespace vaxo
