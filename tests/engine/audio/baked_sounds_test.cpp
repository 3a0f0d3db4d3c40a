/*
 * Checks the sound files that db/AUDIO.json names, reading each as raw 16-bit samples behind a
 * header of fixed length. The first test measures loudness, both ends and length of each file; the
 * second follows the keys used by three game tables back into the audio table. Entries under
 * GuideMask sit one level deeper, so the first test lifts them up beside the others.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "engine/core/resources.h"

namespace vaxo {
namespace {

constexpr std::size_t kHeaderBytes = 44;
constexpr int kChannels = 2;
// Counts the values of both channels, 44100 a second. Being a double, it keeps the fraction when a
// sample count is divided by it.
constexpr double kSamplesPerSecond = 22050 * kChannels;

class BakedSounds : public testing::Test {
 protected:
  /// The interleaved samples of an audio table entry's file; none when it is missing.
  std::vector<std::int16_t> samplesOf(const Json& entry) const {
    const std::string file = resources.read(entry["path"].text().value_or("")).value_or("");
    // A missing file has become an empty string and ends here too. The check also keeps the
    // subtraction below from wrapping around.
    if (file.size() <= kHeaderBytes) return {};
    std::vector<std::int16_t> samples((file.size() - kHeaderBytes) / 2);
    std::memcpy(samples.data(), &file[kHeaderBytes], samples.size() * 2);
    return samples;
  }

  Resources resources;
  Json audio = resources.readJson("db/AUDIO.json").value();
};

TEST_F(BakedSounds, EveryFileIsAudibleAndUnclippedAndEndsWithoutAClick) {
  auto entries = audio.members();
  std::erase_if(entries, [](const auto& entry) { return entry.first == "GuideMask"; });
  // An empty group would add nothing to the loop and pass unnoticed.
  ASSERT_GT(audio["GuideMask"].size(), 0u);
  for (const auto& voice : audio["GuideMask"].members()) entries.push_back(voice);

  for (const auto& [key, entry] : entries) {
    SCOPED_TRACE(key);
    const auto samples = samplesOf(entry);
    ASSERT_FALSE(samples.empty());
    const int peak = std::ranges::max(samples);
    // The peak is the largest positive sample; it has to lie above 2047 and below about 22937.
    EXPECT_GT(peak, INT16_MAX / 16);
    EXPECT_LT(peak, INT16_MAX * 0.7);
    // A loop's end meets its start; any other sound starts and ends in silence.
    EXPECT_LT(std::abs(samples[0] - samples[samples.size() - kChannels]), peak / 10);
    // Only an explicit false marks music; an entry without the field counts as a sound. Music has
    // to last longer than 30 seconds, and a sound must not.
    const bool isMusic = entry["isSound"].present() && !entry["isSound"].flag();
    EXPECT_EQ(samples.size() / kSamplesPerSecond > 30, isMusic);
  }
}

TEST_F(BakedSounds, EveryKeyThatATableNamesIsThere) {
  struct Use {
    const char* table;
    const char* field;
    const char* prefix;
    bool isSound;
  };
  for (const Use& use : {Use{"db/PET.json", "ATTSOUND", "", true},
                         Use{"db/SKILLS.json", "SOUNDTYPE", "SkillSound_", true},
                         Use{"db/MAP.json", "MAPISLANDICON", "", false}}) {
    const auto rows = resources.readJson(use.table).value().members();
    EXPECT_FALSE(rows.empty()) << use.table;
    for (const auto& [id, row] : rows) {
      // The key is the prefix and the field's text, so a SOUNDTYPE of 3 looks up SkillSound_3. A
      // row without the field looks up the bare prefix.
      const Json entry = audio[use.prefix + row[use.field].text().value_or("")];
      EXPECT_TRUE(entry.present() && entry["isSound"].flag() == use.isSound) << use.table << id;
    }
  }
}

}  // namespace
}  // namespace vaxo
