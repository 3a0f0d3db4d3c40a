/*
 * Runs the login screen, as an account form or a single panel depending on whether the channel has
 * a user plugin. LoginLogic does the actual logging in; it is shared app state, so what it holds
 * of the scene is wrapped in whileAlive. On entry the scene fetches the announcements, shows the
 * board, and only when that is done sets isloginsecne, without which logIn() and registerAccount()
 * ignore taps.
 */
#include <fmt/core.h>

#include "app/controller/login_logic.h"
#include "app/my_app.h"
#include "app/pages/login/register_page.h"
#include "app/pages/login/server_notice.h"
#include "app/routes.h"
#include "app/ui/blink.h"
#include "app/ui/figures.h"
#include "app/ui/msg_box.h"
#include "engine/core/log.h"
#include "engine/scene/label.h"
#include "engine/scene/stage.h"
#include "engine/store/secret_store.h"
#include "engine/store/settings.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

constexpr double kNoticeBoardDelay = 0.5;
constexpr double kLightFade = 0.5;
constexpr double kPromptFade = 0.8;
/// This channel wants its login prompt to stand still.
constexpr std::string_view kSteadyPromptChannel = "800002";

std::string savedUid() { return Settings::current().getString("UID"); }

/// The first scene of a run, and the one that every game session returns to. It offers the account
/// form or, where the channel SDK has a login, one panel to tap.
class LoginScene : public Scene {
 public:
  LoginScene() : Scene("LoginScene") {
    layout_.centreOnScreen();
    bg_player.setVisible(false);
    app->agent.getUserPlugin() ? offerPlatformLogin() : offerForm();

    auto& backdrop = addChild(effectArmature("xunhuanV2"));
    fitFigure(backdrop, size());
    backdrop.play("Animation1");

    logic_.senceVisiable = whileAlive([this](bool visible) { _setTextFieldVisiable(visible); });
  }

  void onEnter() override {
    logic_.endAction();
    app->playBgMusic("login_bg_music");
    // Must come before updateUI_(), which words the account status by whether uid is empty.
    uid = savedUid();
    updateUI_();
  }

  void onExit() override { logic_.endAction(); }

 private:
  template <class T = Node>
  T& tagged(int tag) const {
    // The cast gives null both for a null lookup and for a control of another type, so either ends
    // in the same error. As the members below are filled through this, a layout that doesn't match
    // stops the scene while it is being built.
    auto* control = dynamic_cast<T*>(findNodeByTag(layout_.rootNode(), tag));
    if (!control) throw ProgrammingError(fmt::format("LOAD TAG ERROR -> [{}]", tag));
    return *control;
  }

  void offerForm() {
    layout_.control("Panel_UserTable").setVisible(true);
    ios_username.setText(Settings::current().getString("ACCOUNT"));
    ios_password.setText(SecretStore::current().get("PASSWORD"));
    if (isFormFilled()) hideGuestLogin();

    ios_login.onTap([this] { logIn(); });
    ios_register.onTap([this] { registerAccount(); });
    onClick(ios_guest_login, "confirm", [this] { logInAsGuest(); });
  }

  /// The other two buttons move to the middle of the row.
  void hideGuestLogin() {
    ios_guest_login.setVisible(false);
    // What lies between the login button's right edge and the panel's is the space given up. With
    // edges at 500 and 600 that is 100, and moving the panel right by 50 centres what remains.
    const float freed = ios_login_panel.worldRect().right() - ios_login.worldRect().right();
    ios_login_panel.setPosition(ios_login_panel.position() + Vec2{freed / 2, 0});
  }

  void offerPlatformLogin() {
    login_panel.setVisible(false);
    platform_login_panel.setVisible(true);
    onClick(platform_login_panel, "confirm", [this] { logic_.OnLogin(); });
  }

  void updateUI_() {
    blink(light, kLightFade);
    if (app->PLUGIN_BRAVENTO_ID != kSteadyPromptChannel) blink(platform_login_txt, kPromptFade);

    const char* status =
        uid.empty() ? " 游客登陆系统将为您生成ID\n使用游客登录容易丢失账号,请及时使用平台登录"
                    : " 已获取到您的ID\n使用游客登录容易丢失账号,使用平台登录可立刻绑定当前账号";
    txt_label.setText(fmt::format("账号状态: {}", status));

    app->isloginsecne = false;
    // The fields stay hidden until the board closes, and showNoticeBoard() brings them back.
    _setTextFieldVisiable(false);
    app->server.getAnno(whileAlive([this](const Result<Json>& board) {
      // A failure is only logged and the board step still runs, with empty Json, because its
      // callback is what opens the form for use.
      if (!board) log::info("no announcements: {}", board.error());
      // The board is captured by copy, as the answer is passed by reference and the delay outlasts
      // this callback.
      after(kNoticeBoardDelay, [this, board] { showNoticeBoard(board.value_or(Json())); });
    }));
  }

  void showNoticeBoard(const Json& board) {
    updateNoticeGameStart(board, whileAlive([this] {
                            app->isloginsecne = true;
                            _setTextFieldVisiable(true);
                          }));
  }

  // Hides just the two text fields, not the form around them. LoginLogic can call it too, through
  // senceVisiable.
  void _setTextFieldVisiable(bool visible) {
    ios_username.setVisible(visible);
    ios_password.setVisible(visible);
  }

  bool isFormFilled() const { return !ios_username.text().empty() && !ios_password.text().empty(); }

  void logIn() {
    if (!app->isloginsecne) return;
    if (!isFormFilled()) return app->showNotic("请输入账号密码再登陆");
    logic_.OnLogin(ios_username.text(), ios_password.text());
  }

  void registerAccount() {
    if (!app->isloginsecne) return;
    _setTextFieldVisiable(false);
    // The fields return whether or not the page hands back an account; without one nothing is
    // registered.
    openRegisterPage(whileAlive([this](const std::optional<Credentials>& account) {
      _setTextFieldVisiable(true);
      if (account) logic_.register_(account->username, account->password);
    }));
  }

  // uid was read on entry and can be out of date on a second tap. If the first guest login saved
  // an id while no ACCOUNT is stored, that id is picked up here; with both an id and an ACCOUNT
  // stored, the value from entry stays.
  void logInAsGuest() {
    // A guest login on this scene may have made the saved id, or found it unknown and cleared it.
    if (savedUid().empty() || Settings::current().getString("ACCOUNT").empty()) uid = savedUid();
    // An existing id logs in directly; the warning comes only when there is none to pass on.
    if (!uid.empty()) return logic_.OnAutoLogin(uid);
    confirm(*this, "游客登录的温馨提示:\n你正在选择游客登录,账号较易丢失,你是否依然选择游客登录?",
            [this] { logic_.OnAutoLogin(); });
  }

  /// The account id for a guest login.
  std::string uid;
  LoginLogic& logic_ = app->state<LoginLogic>();
  // Members are initialised in the order declared, and each tagged() below searches this layout,
  // so it has to stay above them.
  CCSConNode& layout_ = add<CCSConNode>("login_scene");

  // The numbers are node tags in the login_scene layout and have to change together with it.
  Node& login_panel = tagged(6410);
  Label& txt_label = tagged<Label>(6417);
  Node& ios_login_panel = tagged(30126);
  EditBox& ios_username = tagged<EditBox>(1741);
  EditBox& ios_password = tagged<EditBox>(1743);
  Node& ios_guest_login = tagged(30128);
  Node& ios_login = tagged(30138);
  Node& ios_register = tagged(30130);
  Node& platform_login_panel = tagged(102573);
  Node& platform_login_txt = tagged(102577);
  Node& light = tagged(149338);
  Node& bg_player = tagged(149337);
};

}  // namespace

std::unique_ptr<Scene> routes::makeLoginScene() { return std::make_unique<LoginScene>(); }

}  // namespace vaxo
