#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "app/controller/main_scene_view.h"
#include "app/model/player_host.h"
#include "app/ui/tab_page.h"
#include "engine/core/json.h"
#include "engine/core/type_map.h"

namespace vaxo {

/// One game session, from a role record until the main scene is left. It keeps the player model
/// current and switches the tab pages. Whatever must not reach the next account belongs to it:
/// state through `state`, deferred work through `whileAlive`.
class GameLogic final : public PlayerHost {
 public:
  /// Starts a session, which is `app->game_logic` from then on, and enters the main scene.
  static void init(const Json& roleRecord);
  /// Ends the session and all that it holds. The main scene calls this when it is left.
  static void release();

  /// Shows a tab page, without touching the tab bar's highlight. `data` goes to the page.
  void ShowPage(TabId tab, bool data = false);
  std::optional<TabId> getLastPage() const { return lastPage_; }
  /// A tab page that has been made in this session, or null.
  TabPage* page(TabId tab) const;
  MainSceneView& main_scene() const { return *mainScene_; }

  /// Tells the page on show and the tab bar that the player's data changed.
  void refreshCurrentPage(bool afterFight = false);
  /// Fetches the role record and takes it into the player model. `done` is dropped with the
  /// session.
  void refreshRoleData(Reply<> done = {}, bool afterFight = false);
  /// Rises with every change of the player's data.
  std::int64_t data_version() const { return dataVersion_; }
  /// Rises with every role record that the session takes in, as it does after each fight.
  std::int64_t record_version() const { return recordVersion_; }
  /// Raised after each such change, for pop-ups that must follow the model.
  Signal<> dataChanged;

  /// A feature's own state for this session.
  template <class T>
  T& state() {
    return states_.get<T>();
  }

 private:
  void start(const Json& roleRecord);
  /// Takes a fetched record into the player model.
  void updatePlayerData(const Json& roleRecord, bool afterFight);
  /// Gives the session a new model of the record, and stops hearing the one before.
  void replacePlayer(const Json& roleRecord);
  TabPage* ensurePage(TabId tab);
  void playMusicOf(TabId tab) const;
  void getLeaveGain(Callback done);
  /// The program went to the background, and came back.
  void leave_() const;
  void back_();

  void showNotic(const std::string& text) override;
  void showArrNotic(const std::vector<NoticeLine>& lines) override;
  void refetchRole() override { refreshRoleData(); }
  void bumpDataVersion() override { ++dataVersion_; }

  MainSceneView* mainScene_ = nullptr;
  /// The main scene owns them.
  std::map<TabId, TabPage*> pages_;
  std::optional<TabId> lastPage_;
  std::int64_t dataVersion_ = 0;
  std::int64_t recordVersion_ = 0;
  /// Owns the listener on the current model, so that a replaced model is no longer heard.
  Owner modelListener_;
  TypeMap states_;
};

}  // namespace vaxo
