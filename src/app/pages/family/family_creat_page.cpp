// Founding a family: its name, its protection code and its guardian fairy, for 1000 diamonds.

#include <algorithm>

#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/fairy_pictures.h"
#include "app/pages/family/family_state.h"
#include "app/pages/family/family_texts.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

// Holds only for a role that has never been reincarnated.
constexpr int kFoundingLevel = 40;
// The confirmation text names the same 1000 and has to follow any change.
constexpr std::int64_t kFoundingPrice = 1000;
constexpr int kLongestName = 6;

/// The first rule that a founding breaks, or nothing.
std::optional<std::string_view> foundingRefusal(const std::string& name, const std::string& pin,
                                                std::optional<FamilyFairy> fairy) {
  // The order of the checks decides which message a player sees when several rules are broken, as
  // only the first one is reported.
  const Player& player = *app->player;
  // Level 39 without a reincarnation is refused, while level 5 with one reincarnation passes.
  if (player.level < kFoundingLevel && player.reincarnation < 1) return "创建家族要求等级达到40级";
  if (name.empty()) return "请先输入家族名字";
  if (pin.empty()) return "家族保护码不能为空！";
  // size() counts bytes, so two Chinese characters of three bytes each in UTF-8 also make 6; they
  // are left to the next check.
  if (pin.size() != 6) return "家族保护码为6位数";
  if (!isLettersAndDigits(pin)) return "家族保护码只能是数字或字母";
  if (!fairy) return "请先选择你的家族精灵！";
  if (charlen(name) > kLongestName) return "家族名字最长6个字！";
  if (findSensitiveWord(name)) return "家族名字包含敏感词汇！";
  return std::nullopt;
}

// Gathers the inputs and the chosen fairy, has foundingRefusal() judge them, asks for confirmation
// and then sends. On success the new record goes into the shared state and the page closes itself.
class FamilyCreatPage final : public CCSNode {
 public:
  explicit FamilyCreatPage(Callback founded)
      : CCSNode("family_creat_page", kDimmed), founded_(std::move(founded)) {
    closeButton("Btn_Back");
    onClick(bright_, [this] { chooseFamilyFairy(FamilyFairy::kBright); });
    onClick(dark_, [this] { chooseFamilyFairy(FamilyFairy::kDark); });
    onClick(control("Btn_Create"), [this] { serverForCreat_(); });
    control<EditBox>("Input_Pin").setMasked(true);
  }

  // Draws the state before any choice, with both pictures gray; chooseFamilyFairy() draws the
  // choice.
  void updateUI_() override {
    tip_.setText("记得先选择家族守护精灵吧");
    control<Label>("Count_Value").setText(std::to_string(app->player->dcoin));
    bright_.setAllImages(FAIRYIMAGE::gray);
    dark_.setAllImages(FAIRYIMAGE::gray);
  }

  // Ignored while the founding is under way, so the page can't be closed between the request and
  // its answer.
  void close() override {
    if (!isBusy_) CCSNode::close();
  }

 private:
  void chooseFamilyFairy(FamilyFairy fairy) {
    // An empty optional never equals a fairy, so the first choice always gets through and only a
    // repeated one is skipped.
    if (fairy_ == fairy) return;
    fairy_ = fairy;
    const bool isBright = fairy == FamilyFairy::kBright;
    tip_.setText(isBright ? "您已选择光明精灵，光明精灵能给你带来光明"
                          : "您已选择黑暗精灵，黑暗精灵能给你带来黑暗");
    bright_.setAllImages(isBright ? FAIRYIMAGE::of(FamilyFairy::kBright) : FAIRYIMAGE::gray);
    dark_.setAllImages(isBright ? FAIRYIMAGE::gray : FAIRYIMAGE::of(FamilyFairy::kDark));
  }

  void serverForCreat_() {
    const std::string name = control<EditBox>("Input_Name").text();
    const std::string pin = control<EditBox>("Input_Pin").text();
    if (const auto refusal = foundingRefusal(name, pin, fairy_)) {
      return app->showNotic(std::string(*refusal));
    }
    // The name and the code are copied into the handler, so the texts that were checked are the
    // texts that are sent. The fairy is not copied; send() reads it from fairy_.
    const auto confirmed = whileAlive([this, name, pin](MsgBox::Choice choice) {
      // The balance is read at the moment of confirming: 999 diamonds send nothing, 1000 are
      // enough.
      if (choice != MsgBox::Choice::kConfirm || app->player->dcoin < kFoundingPrice) return;
      send(name, pin);
    });
    showNewPage<MsgBox>(MsgBox::Options{
        .msg = "你是否确认花费1000钻石用来创建家族？", .listener = confirmed, .money = true});
  }

  void send(const std::string& name, const std::string& pin) {
    if (app->player->busy()) return;
    isBusy_ = true;
    // Dereferencing fairy_ relies on foundingRefusal() having turned away an empty choice and on
    // nothing resetting it later.
    app->player->serverForFamilyCreat(name, pin, std::string(FAIRYIMAGE::value(*fairy_)),
                                      whileAlive([this](const Result<Json>& answer) {
                                        // Has to come before close() below, which does nothing
                                        // while this is set.
                                        isBusy_ = false;
                                        if (!answer) return app->showNotic(answer.error());
                                        app->player->dcoin -= kFoundingPrice;
                                        // Stored before founded_ runs, so that the callback
                                        // already finds the new family in the shared state.
                                        FamilyState::current().SelfFamilyInfo =
                                            FamilyInfoRecord::read(*answer);
                                        if (founded_) founded_();
                                        close();
                                      }));
  }

  Callback founded_;
  Button& bright_ = control<Button>("Btn_Bright");
  Button& dark_ = control<Button>("Btn_Dark");
  Label& tip_ = control<Label>("Tip_Fairy");
  // Empty until the first tap on a picture, which is how foundingRefusal() knows that none was
  // chosen.
  std::optional<FamilyFairy> fairy_;
  bool isBusy_ = false;
};

}  // namespace

void routes::openFamilyFounding(Callback founded) {
  showNewPage<FamilyCreatPage>(std::move(founded));
}

}  // namespace vaxo
