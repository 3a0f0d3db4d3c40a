/*
 * Plays a newcomer's opening: the story clips, the talks, the choice of a look and a spirit, then
 * the first steps of the guide. It begins with a guest login and no sample role, since these
 * screens belong to a role's creation. Each stage waits for a node of the next one, and talks are
 * followed by the speaker's name.
 */
#include <fmt/core.h>

#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr int kClipCount = 8;
/// By then a clip has made its point.
constexpr double kSecondsIntoClip = 3.4;
constexpr double kSecondsToType = 4;

void watchStory(Tour& tour, Driver& game) {
  game.waitForText("载入动画中(6");
  tour.shot("story_loading");
  game.waitUntil([&] { return !game.has("loading_bar"); });
  for (int clip = 1; clip <= kClipCount; ++clip) {
    // The clip nodes have two digits and the pictures one: clip 3 waits for Opening_03 and is
    // saved as story_clip_3.
    const std::string name = fmt::format("Opening_{:02}", clip);
    game.waitFor(name);
    game.wait(kSecondsIntoClip);
    tour.shot(fmt::format("story_clip_{}", clip));
  }
}

// Taps the talk onward until the speaker's name is on the screen, then waits for the line to
// finish typing. If the name is already there, nothing is tapped, so a speaker must be asked for
// in the order of the talk.
void readOnTo(Driver& game, const std::string& speaker) {
  while (!game.has(byText(speaker))) game.tap("talking_page");
  game.wait(kSecondsToType);
}

}  // namespace

/// A newcomer's way from the opening story to the first step of the guide.
void tourStory(Tour& tour) {
  Driver& game = tour.start();
  logInAsGuest(game);
  watchStory(tour, game);

  game.waitFor("talking_page");
  readOnTo(game, "光明精灵王");
  tour.shot("story_talk_light_king");
  readOnTo(game, "黑暗精灵王");
  tour.shot("story_talk_dark_king");
  skipTutorial(game);
  game.wait(8);
  game.tap("BTN_ToAfter_Player");
  game.tap("Btn_RandomPlayName");
  tour.shot("story_look");
  // The name is random, so it is read before the page is left; the next talk is recognised by it
  // as the speaker.
  const std::string name = game.textOf("PlayerName");
  game.tap("Btn_NextStep");

  game.waitFor("talking_page");
  readOnTo(game, name);
  tour.shot("story_talk_role");
  skipTutorial(game);
  game.tap("BTN_Select_Pet_02");
  tour.shot("story_spirit");
  game.tap("Btn_NextStep");
  game.tap(Selector("Btn_Confirm").in("msg_box"));

  game.waitFor("talking_page");
  readDialogue(game);
  game.wait(0.3);
  tour.shot("story_guide_pointing");

  tapHighlight(game);
  tapHighlight(game);
  readDialogue(game);
  tour.shot("story_guide_talents");
}

}  // namespace vaxo
