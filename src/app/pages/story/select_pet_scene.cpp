/*
 * Lets the player choose one of the spirits in kSpirits and then asks for the role to be created.
 * choose() keeps the introduction, the marked button and the pet figure in step with chosen_.
 * next_() requires a choice, writes the pet and element into the shared new_role(), and calls
 * CreateRole once the player confirms. The name and look are already in new_role() by then, put
 * there by the role scene that leads here.
 */
#include <array>

#include <fmt/core.h>

#include "app/controller/login_logic.h"
#include "app/new_role.h"
#include "app/pages/story/creation_scene.h"
#include "app/ui/blink.h"
#include "app/ui/figures.h"
#include "app/ui/msg_box.h"
#include "app/ui/rich_label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

// A row's index ties it to its choice button, its icon and its neighbours in the circle of
// strengths, so moving a row changes all three.
struct Spirit {
  int QZID;
  std::string_view ElementKey;
  std::string_view name;
  Color color;
  std::string_view stat;
  std::string_view statIcon;
  double statIconScale;
};

/// Each beats the next, and the last beats the first.
constexpr std::array<Spirit, CreationScene::kChoiceCount> kSpirits{{
    {20046, "npoe", "地精灵", Color::rgb(0x05ee11), "的防御力", "public_060.png", 0.9},
    {20047, "npoo", "水精灵", Color::rgb(0x0b7dff), "的生命值", "public_061.png", 0.8},
    {20049, "npof", "火精灵", Color::rgb(0xff0505), "的攻击力", "public_059.png", 0.9},
    {20048, "npow", "风精灵", Color::rgb(0xfff904), "的敏捷力", "public_062.png", 0.9},
}};

constexpr float kIconScale = 0.8f;
constexpr double kGlowSeconds = 0.5;

RichMarkup introOf(std::size_t index) {
  static constexpr int kFontSize = 26;
  constexpr Color kStatColor = Color::rgb(0xff9900);
  const auto plain = [](std::string_view text) { return sizeRun(text, kFontSize); };
  const auto named = [](std::size_t which) {
    // The remainder closes the circle: for the last row, index 3, the next is 4 % 4 = 0, the first
    // row.
    const Spirit& spirit = kSpirits[which % kSpirits.size()];
    return colorRun(spirit.name, spirit.color, kFontSize);
  };

  const Spirit& spirit = kSpirits[index];
  // The predecessor is reached by adding the size before taking off one, which keeps the unsigned
  // index from going below zero. For index 0 that is 0 + 4 - 1 = 3, so the line reads wind beats
  // earth beats water.
  return plain("恭喜您已选择") + named(index) + plain("：") + plain("可增加5%") +
         colorRun(spirit.stat, kStatColor, kFontSize) +
         imageRun(ROOT_DIRECTORY + std::string(spirit.statIcon), spirit.statIconScale) +
         named(index + kSpirits.size() - 1) + plain("克制==>") + named(index) + plain("克制==>") +
         named(index + 1);
}

RichLabel& addIntroLabel(Node& panel) {
  const Size room = panel.size();
  auto& label =
      panel.addChild(RichLabel::create({.text = "选择一种自然精灵来守护自己吧！",
                                        .fontSize = 25,
                                        .dimensions = {room.width - 46, room.height - 30}}));
  label.setPosition({20, room.height - 15});
  return label;
}

/// The new role's first pet, which also decides its element.
class SelectPetScene : public CreationScene {
 public:
  SelectPetScene() : CreationScene("SelectPetScene", "select_pet_scene") {
    blink(layout_.control("bg_light"), kGlowSeconds);
    for (int index = 0; index < kChoiceCount; ++index) {
      // Layout names count from 1 and rows from 0, so row 0 fills Image_01.
      auto& icon = layout_.control<Sprite>(fmt::format("Image_0{}", index + 1));
      icon.setImage(app->qz.getImageByQZ(kSpirits[index].QZID));
      icon.setScale(kIconScale);
    }
    offerChoices("BTN_Select_Pet_0", [this](int index) { choose(index); });
    onClick(layout_.control("Btn_NextStep"), [this] { next_(); });
  }

  void onEnter() override { talk("creatPlayer_choosePet"); }

 private:
  void choose(int index) {
    // An empty chosen_ equals no index, so the first tap always gets through, while a second tap
    // on the same spirit doesn't rebuild the figure.
    if (chosen_ == index) return;
    chosen_ = index;
    intro_.setLabelString(introOf(index));
    markChoice(index);
    figureBox_.removeAllChildren();
    figureBox_.addChild(petFigure(kSpirits[index].QZID)).setAnchor(anchor::kBottomLeft);
  }

  void next_() {
    if (!chosen_) return app->showNotic("请选择你喜欢的宠物~");
    const Spirit& spirit = kSpirits[*chosen_];
    // Both values are stored before the player confirms. If the dialog is declined they stay in
    // new_role(), and the next press overwrites them.
    new_role().petqzid = std::to_string(spirit.QZID);
    new_role().rolenp = spirit.ElementKey;
    confirm(*this, "您确定创建人物吗?", [] { app->state<LoginLogic>().CreateRole(); });
  }

  // These initialisers run after the base class has set up layout_ and before the constructor
  // body.
  RichLabel& intro_ = addIntroLabel(layout_.control("Intro_bg"));
  Node& figureBox_ = layout_.control("Panel_173");
  std::optional<int> chosen_;
};

}  // namespace

void enterSelectPetScene() { app->enterScene(std::make_unique<SelectPetScene>()); }

}  // namespace vaxo
