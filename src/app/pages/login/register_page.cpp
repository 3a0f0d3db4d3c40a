/*
 * Collects an account name and a password typed twice, and hands them to the listener once they
 * pass the checks. A tap on the login button runs `finish_`, which stops at the first failed
 * check, shows a notice and leaves the page open. Success and the close button both end in
 * `closeWith`, with the credentials or with nothing.
 */
#include "app/pages/login/register_page.h"

#include "app/config/text_helpers.h"
#include "app/controller/login_logic.h"
#include "app/my_app.h"
#include "app/ui/ccs_node.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

constexpr std::size_t kLongestCredential = 16;

bool canBeRegistered(const std::string& text) {
  return isWellFormedCredential(text) && text.size() <= kLongestCredential;
}

class RegisterPage : public CCSNode {
 public:
  using Listener = std::function<void(const std::optional<Credentials>&)>;

  explicit RegisterPage(Listener listener) : CCSNode("register"), listener_(std::move(listener)) {
    control("Btn_Login").onTap([this] { finish_(); });
    control("Btn_Close").onTap([this] { closeWith(std::nullopt); });
  }

 private:
  void finish_() {
    const Credentials typed{username.text(), password.text()};
    // The mismatch is tested first and empties both password boxes, since nothing tells which one
    // holds the slip. The later refusals leave the typed text in place.
    if (typed.password != password_chk.text()) {
      password.setText("");
      password_chk.setText("");
      return app->showNotic("两次输入的密码不一致");
    }
    if (!canBeRegistered(typed.username)) return app->showNotic("8~16位字母与数字组合的账号");
    if (!canBeRegistered(typed.password)) return app->showNotic("8~16位字母与数字组合的密码");
    if (findCharSensitiveWord(typed.username)) return app->showNotic("账号包含敏感词汇");
    closeWith(typed);
  }

  void closeWith(const std::optional<Credentials>& outcome) {
    listener_(outcome);
    close();
  }

  Listener listener_;
  EditBox& username = control<EditBox>("Login_UserName");
  EditBox& password = control<EditBox>("Login_Password");
  EditBox& password_chk = control<EditBox>("Login_Password_check");
};

}  // namespace

void openRegisterPage(RegisterPage::Listener listener) {
  showNewPage<RegisterPage>(std::move(listener));
}

}  // namespace vaxo
