/*
 * Feeds an edit box keys, typed text and compositions, and checks its text, look and signals. The
 * fixture's constructor taps the box, so a test starts with the focus on it and an empty text.
 * text() gives what has been confirmed, while content().text gives what is shown, with the
 * composition or the mask.
 */
#include "engine/widgets/edit_box.h"

#include "support/widget_fixture.h"

namespace vaxo {
namespace {

class EditBoxTest : public WidgetFixture {
 protected:
  EditBoxTest() {
    box.setPosition({200, 100});
    tap({290, 100});
  }

  EditBox& box = show<EditBox>(Size{200, 40});
};

TEST_F(EditBoxTest, EditsAtTheCaret) {
  int changes = 0;
  box.changed.connect(box, [&] { ++changes; });
  ASSERT_EQ(stage.focus(), &box);

  // There is nothing before the caret, so this counts as no change. The four changes are the
  // typing, the Backspace on 三, the Delete of 一 and the "a".
  box.onEditKey(EditKey::kBackspace);
  box.onTextInput("一二三四");
  box.onEditKey(EditKey::kLeft);
  box.onEditKey(EditKey::kBackspace);
  box.onEditKey(EditKey::kHome);
  box.onEditKey(EditKey::kDelete);
  EXPECT_EQ(box.text(), "二四");

  tap({130, 100});
  box.onTextInput("a");
  EXPECT_EQ(box.text(), "二a四");
  EXPECT_EQ(changes, 4);
}

TEST_F(EditBoxTest, TypingReplacesASelectionWithinTheLimit) {
  const std::pair<std::string, std::string> cases[] = {
      {"新名字", "新名字"}, {"一二三四五六", "一二三四"}, {"", ""},
      {"a\r\n\tb", "ab"},   {"a\xff", "a\uFFFD"},
  };
  // The limit counts characters, not bytes: 一二三四 takes 12 bytes in UTF-8. "old!" fills it already,
  // so the selection has to go before the typed text is measured.
  box.setMaxLength(4);
  for (const auto& [typed, kept] : cases) {
    box.setText("old!");
    box.onEditKey(EditKey::kSelectAll);
    box.onTextInput(typed);
    EXPECT_EQ(box.text(), kept);
  }
}

TEST_F(EditBoxTest, ACompositionShowsButCountsOnlyOnceConfirmed) {
  box.onTextInput("你");
  box.onComposition("hao");
  // During a composition this key must not reach the confirmed text, or 你 would be deleted.
  box.onEditKey(EditKey::kBackspace);
  EXPECT_EQ(box.content().text, "你hao");
  EXPECT_EQ(box.text(), "你");

  box.onTextInput("好");
  EXPECT_EQ(box.content().text, "你好");
}

TEST_F(EditBoxTest, AMaskedBoxGivesAwayOnlyTheLength) {
  box.setMasked(true);
  box.setText("abc");
  const Bitmap first = picture();
  box.setText("密码字");

  EXPECT_EQ(box.content().text, "***");
  EXPECT_TRUE(picture() == first);
}

TEST_F(EditBoxTest, TheEndOfALongTextStaysInView) {
  // The spaces are far wider than the box, whose right edge is at 300, so the mark typed after
  // them shows at 282 if the view has followed the caret.
  box.onTextInput(std::string(1500, ' '));
  const Color empty = colorAt(282, 100);
  box.onTextInput("■");
  EXPECT_NE(colorAt(282, 100), empty);
}

TEST_F(EditBoxTest, ReturnEndsTheEditingAndTheBlinking) {
  int returns = 0;
  box.returned.connect(box, [&] { ++returns; });
  box.onEditKey(EditKey::kEnter);

  EXPECT_EQ(returns, 1);
  EXPECT_EQ(stage.focus(), nullptr);
  EXPECT_EQ(scheduler.timerCount(), 0u);
}

}  // namespace
}  // namespace vaxo
