/*
 * Bakes small source trees and checks the files and the report that come out. `source` writes
 * below `content`, `run` bakes that folder into `res`, and `baked` reads a result back. Both
 * folders stay in place between the runs of one test, so a later run shows what the baker redoes,
 * keeps, removes or reports again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baker/bake.h"
#include "support/temp_folder.h"

namespace vaxo::baker {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A source that makes `icon.png`, 30 by 20 points, from the given SVG elements.
std::string drawing(const std::string& body) {
  // Single quotes around the SVG let its attributes keep their double quotes.
  return R"({ 'icon.png': '<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)" +
         body + "</svg>' }";
}

std::string emoji(const std::string& glyph) {
  return drawing(R"(<image width="20" height="20" href="emoji:)" + glyph + R"("/>)");
}

class BakerTest : public testing::Test {
 protected:
  void source(const fs::path& file, std::string_view text) { folder.write("content" / file, text); }
  BakeReport run(Fingerprint version = 1) { return bake(content, res, version); }
  // A missing file reads as "absent", so a comparison fails with a clear text.
  std::string baked(const fs::path& file) const { return readFile(res / file).value_or("absent"); }

  /// The width and height in a small PNG file's header.
  std::pair<int, int> pixelSize(const fs::path& file) const {
    // A PNG header stores the width in bytes 16 to 19 and the height in bytes 20 to 23, highest
    // byte first. The last byte alone is enough for sizes below 128.
    const std::string png = baked(file);
    return {png.at(19), png.at(23)};
  }

  // Declared first, because the two paths below are built from it.
  TempFolder folder;
  const fs::path content = folder.path() / "content";
  const fs::path res = folder.path() / "res";
};

TEST_F(BakerTest, PutsEachKindOfSourceInItsPlace) {
  source("layouts/shop/Shop.jsonnet", "{ width: import 'size.libsonnet' }");
  source("layouts/size.libsonnet", "0.1");
  source("tables/PET.jsonnet", "['虎']");
  source("animations/cat.jsonnet", "{ 'animation/cat.ExportJson': [1] }");
  source("art/icon.jsonnet", drawing(""));

  EXPECT_THAT(run().errors, IsEmpty());
  // The subfolder `shop` is dropped from the output's path, and the import is found one folder
  // further up.
  EXPECT_EQ(baked("VAXO_ALL/Shop.json"), R"({"width":0.1})");
  EXPECT_EQ(baked("db/PET.json"), R"(["虎"])");
  EXPECT_EQ(baked("animation/cat.ExportJson"), "[1]");
  EXPECT_EQ(pixelSize("icon.png"), std::pair(30, 20));
  EXPECT_EQ(pixelSize("icon@2x.png"), std::pair(60, 40));
}

TEST_F(BakerTest, DrawsAnEmojiSequenceAsOneGlyphOfItsOwn) {
  std::set<std::string> pictures;
  for (const std::string& text :
       {drawing(""), emoji("🐻"), emoji("🐻‍❄️"), emoji("❄️")}) {
    source("art/icon.jsonnet", text);
    EXPECT_THAT(run().errors, IsEmpty());
    pictures.insert(baked("icon.png"));
  }
  // A sequence drawn as only its first or last part would equal one of the other pictures and
  // leave fewer than four.
  EXPECT_EQ(pictures.size(), 4u);
}

TEST_F(BakerTest, RedoesOnlyWhatAChangeTouches) {
  source("price.libsonnet", "1");
  source("art/a.jsonnet", "{ 'price.json': import 'price.libsonnet', 'fixed.json': 0 }");
  source("tables/B.jsonnet", "2");
  // Two sources make three files: `price.json`, `fixed.json` and `db/B.json`.
  EXPECT_EQ(run().written, 3);
  EXPECT_EQ(run().evaluated, 0);

  source("price.libsonnet", "5");
  const BakeReport report = run();
  EXPECT_EQ(report.evaluated, 1);
  // The source is evaluated as a whole, but `fixed.json` comes out the same and is not written
  // again.
  EXPECT_EQ(report.written, 1);
  EXPECT_EQ(baked("price.json"), "5");

  // A file beside the source comes first in the search for imports.
  source("art/price.libsonnet", "7");
  // No file used before has changed here; the new one only takes precedence, and that must be
  // noticed too.
  run();
  EXPECT_EQ(baked("price.json"), "7");

  fs::remove(res / "fixed.json");
  EXPECT_EQ(run().written, 1);
  // Another version redoes everything, though no source has changed.
  EXPECT_EQ(run(/*version=*/2).written, 3);

  folder.write("res.manifest.json", "{ damaged");
  // An unreadable manifest counts as none, so all three files are written again under the same
  // version.
  EXPECT_EQ(run(/*version=*/2).written, 3);
}

TEST_F(BakerTest, RemovesWhatNoSourceMakesAnyMore) {
  source("art/icon.jsonnet", drawing(""));
  source("art/old.jsonnet", "{ 'moved.json': 1, 'dropped.json': 2 }");
  run();

  fs::remove(content / "art/icon.jsonnet");
  source("art/old.jsonnet", "{}");
  source("art/new.jsonnet", "{ 'moved.json': 1 }");
  EXPECT_THAT(run().errors, IsEmpty());
  // `moved.json` stays because another source makes it now, while both sizes of the icon are gone.
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(res), {}),
              ElementsAre(res / "moved.json"));
}

TEST_F(BakerTest, ReportsAFaultySourceUntilItIsMended) {
  const std::pair<std::string, std::string> faults[] = {
      {"{ 'a.json': error 'out of ink' }", "out of ink"},
      {"import 'nowhere.libsonnet'", "nowhere.libsonnet"},
      {"[]", "must evaluate to an object"},
      {"{ '../outside.json': 1 }", "not a plain path"},
      {"{ 'a.gif': 1 }", "a.gif: no kind of output"},
      {"{ 'icon.png': 1 }", "must be SVG text"},
      {drawing("<g>"), "icon.png: XML"},
      {emoji("虎"), R"(has no "虎")"},
      {emoji("🐻🐻"), R"(has no "🐻🐻")"},
      {"{ 'db/SOUND.json': 2 }", "db/SOUND.json is also made by"},
  };
  // Baked beforehand, so that the last fault claims an output that already has a source.
  source("tables/SOUND.jsonnet", "1");
  run();

  for (const auto& [text, reason] : faults) {
    SCOPED_TRACE(text);
    source("art/faulty.jsonnet", text);
    const auto namesTheFault = ElementsAre(AllOf(HasSubstr("faulty.jsonnet"), HasSubstr(reason)));
    EXPECT_THAT(run().errors, namesTheFault);
    // The second run finds the source unchanged and must still report it.
    EXPECT_THAT(run().errors, namesTheFault);
  }

  source("art/faulty.jsonnet", drawing(""));
  EXPECT_THAT(run().errors, IsEmpty());
  EXPECT_EQ(pixelSize("icon.png"), std::pair(30, 20));
  // The faulty source's 2 never replaced the table's own value.
  EXPECT_EQ(baked("db/SOUND.json"), "1");
}

}  // namespace
}  // namespace vaxo::baker
