/*
 * Checks audio with SDL drivers chosen through the environment, one that doesn't exist and the
 * silent dummy. What matters is which calls are recorded and which files are reported as missing,
 * not what is heard.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/call_record.h"
#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

using testing::ElementsAre;

TEST(Audio, WithoutADeviceStillRecordsCallsAndReportsMissingFiles) {
  const Resources resources;
  const Diagnostics diagnostics;
  CallRecord record;
  // Must be set before Audio is constructed, since SDL picks its driver when audio is opened.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio audio(true);

  audio.playMusic("sounds/main_page_music.wav", true);
  audio.playEffect("sounds/absent.wav");
  EXPECT_THAT(diagnostics.missing, ElementsAre("sounds/absent.wav"));
  EXPECT_EQ(
      record.take().at(0).json(),
      R"({"target":"audio","method":"playMusic","args":["sounds/main_page_music.wav",true]})");
}

TEST(Audio, ADevicePlaysBakedFilesAndReportsBrokenOnes) {
  const TempFolder folder;
  folder.write("broken.wav", "RIFF nonsense");
  std::filesystem::copy(Resources::defaultRoot() / "sounds/lucky.wav", folder.path());
  const Resources resources(folder.path());
  const Diagnostics diagnostics;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio audio(true);

  audio.playMusic("lucky.wav", true);
  audio.pauseMusic();
  // Starts music anew while the earlier track is paused.
  audio.playMusic("lucky.wav", false);
  const EffectHandle first = audio.playEffect("lucky.wav");
  // Asks for more effects at once than there are channels, so some find none free.
  for (int moreThanChannels = 0; moreThanChannels < 40; ++moreThanChannels) {
    audio.playEffect("lucky.wav");
  }
  audio.unloadEffect("lucky.wav");
  // The effect was unloaded before this, so the handle may refer to a sound that is gone. Playing
  // the file again afterwards has to load it anew.
  audio.stopEffect(first);
  audio.playEffect("lucky.wav");
  audio.preloadEffect("broken.wav");
  EXPECT_THAT(diagnostics.missing, ElementsAre("broken.wav"));
}

}  // namespace
}  // namespace vaxo
