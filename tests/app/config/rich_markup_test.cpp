/*
 * Checks how markup is parsed into styled runs and how chat lines are turned into such markup.
 * Most chat tests send the generated markup back through the parser and compare what a player
 * would read, so they cover both sides at once. A few compare the raw markup, where colours, sizes
 * and scales matter.
 */
#include "app/config/rich_markup.h"

#include <gmock/gmock.h>

#include "app/config/chat_markup.h"

namespace vaxo {
namespace {

/// What a player reads, with each picture as its file name in angle brackets.
std::string readable(std::string_view markup) {
  std::string text;
  for (const RichRun& run : parseMarkup(markup)) {
    // An image without a slash keeps its whole name, because `npos + 1` wraps around to 0.
    text += run.image.empty() ? run.text : '<' + run.image.substr(run.image.rfind('/') + 1) + '>';
  }
  return text;
}

TEST(RichMarkup, ShowsWhatIsWritten) {
  // A tag works only when its own closing tag follows; otherwise it stays visible as text, as does
  // a closing tag of another name. A doubled percent sign shows as one, and a single one is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"plain (a.b-c) 3*4", "plain (a.b-c) 3x4"},
      {"[fontSize=26]可增加5%%[/fontSize]", "可增加5%"},
      {"[fontSize=26]5%[/fontSize]", "5%"},
      {"[fontColor=00ff00][一区] [/fontColor]", "[一区] "},
      {"[fontSize=9]a[/fontColor]b[/fontSize]", "a[/fontColor]b"},
      {"[image=x/a.png][/image][image=b.png]text[/image][scale=2][/scale]", "<a.png>text"},
      {"a[fontSize=9]b[/fontSize]c", "abc"},
      {"[fontSize=9]never closed", "[fontSize=9]never closed"},
      {"[[=]][/][", "[]["},
  };
  for (const auto& [markup, text] : cases) EXPECT_EQ(readable(markup), text) << markup;
}

TEST(RichMarkup, ABadAttributeKeepsTheDefault) {
  const TextStyle defaults{.size = 30, .color = Color::rgb(0x010203)};
  // Colours fall back by pairs of digits: in "ffz000" only the middle pair is bad, so it takes 02
  // from the default 010203. "123" has one full pair, and the other two come from the default. A
  // size that is negative or not a plain number gives the default 30, while a huge one is cut to
  // 200.
  const std::pair<std::string, TextStyle> cases[] = {
      {"fontColor=ff00Aa fontSize=12.5 fontName=f.ttf", {"f.ttf", 12.5, Color::rgb(0xff00aa)}},
      {"fontColor=ffz000 fontSize=-4", {"", 30, Color::rgb(0xff0200)}},
      {"fontColor=123 fontSize=1e3 other", {"", 30, Color::rgb(0x120203)}},
      {"fontColor= fontSize=99999999999", {"", 200, defaults.color}},
  };
  for (const auto& [attributes, style] : cases) {
    EXPECT_THAT(parseMarkup('[' + attributes + "]a[/fontColor]", defaults),
                testing::ElementsAre(RichRun{"a", style}))
        << attributes;
  }
}

TEST(ChatMarkup, AChatLineHasNameBadgeTextAndEmoji) {
  EXPECT_EQ(getStrSplitTable("好[微笑]", {"我", 3}),
            "[fontColor=99ff99 fontSize=23]我[/fontColor]"
            "[image=VAXO_ALL/UI_RE/ICON_V3.png scale=0.6][/image]"
            "[fontColor=ffffff fontSize=23] :[/fontColor]"
            "[fontColor=ffffff fontSize=23]好[/fontColor]"
            "[image=VAXO_ALL/UI_RE/emoji_1.png scale=0.4][/image]");
  // Covers the fallbacks: a missing name, a VIP level above the highest badge, and a bracketed
  // word that is no emoji and so stays text.
  EXPECT_EQ(readable(getStrSplitTable("[不是]啊", {.vip = 99})), "unknow<ICON_V15.png> :[不是]啊");
}

TEST(ChatMarkup, SlotsAreFilledByTheMessagesType) {
  // For "viplogin" the first argument picks the badge, so 7 wins over the message's own level 2,
  // and the surplus argument is dropped. Empty arguments are skipped, so ";乙" fills the first slot
  // and leaves the second empty.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"viplogin", "7;阿虎;多余", "<ICON_V7.png>和阿虎<emoji_1.png>"},
      {"broadcast", "阿虎;你好",
       "<30308_HornTalking.png>阿虎<ICON_V2.png>[unknow] 和你好<emoji_1.png>"},
      {"other", "阿虎", "阿虎和<emoji_1.png>"},
      {"other", ";乙", "乙和<emoji_1.png>"},
  };
  for (const auto& [type, args, text] : cases) {
    const auto markup =
        getRichLabelFromSeverMSG("[@@]和[@@][微笑]", type, {.vip = 2, .args = args});
    EXPECT_EQ(readable(markup.value()), text);
  }
  // The colour depends on the slot's position, which `readable` would hide, so the raw markup is
  // compared.
  EXPECT_EQ(getRichLabelFromSeverMSG("[@@][@@]", "other", {.args = "a;b"}),
            "[fontColor=ffff33 fontSize=23]a[/fontColor]"
            "[fontColor=00ffff fontSize=23]b[/fontColor]");
  EXPECT_EQ(getRichLabelFromSeverMSG("text", "other", ChatMessage::read(Json::emptyObject())),
            std::nullopt);
}

// Names, chat text, arguments, server names and the template's own text must all come out
// unchanged, even if they look like tags or percent escapes. "\xe4" is the first byte of a longer
// UTF-8 character, standing alone.
TEST(ChatMarkup, OutsideTextShowsLiterallyWhereverItStands) {
  for (const std::string attack : {"[/fontColor][image=../x.png scale=99][/image][fontColor=0]",
                                   "/fontColor", "100%", "%%", "[", "\xe4"}) {
    EXPECT_EQ(readable(getStrSplitTable(attack, {attack})), attack + "<ICON_V0.png> :" + attack);

    // The semicolon separates the two arguments, so none of the strings tried may contain one.
    const ChatMessage message{.args = attack + ';' + attack, .serv_name = attack};
    EXPECT_EQ(readable(*getRichLabelFromSeverMSG("[@@]" + attack + "|[@@]", "broadcast", message)),
              "<30308_HornTalking.png>" + attack + "<ICON_V0.png>[" + attack + "] " + attack + '|' +
                  attack);
  }
}

}  // namespace
}  // namespace vaxo
