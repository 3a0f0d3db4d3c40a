/*
 * Checks the geometry of layouts written with kit.libsonnet once they have been baked, loaded and
 * put on a stage. Each test hands `load` one expression, then asks `rect` for world rectangles by
 * node path, with y growing upwards. The expected values are written in terms of `height`, so the
 * same checks hold on both screens, 960 and 1386.
 */
#include <gmock/gmock.h>

#include "baker/outputs.h"
#include "baker/sources.h"
#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"
#include "engine/render/fonts.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "layout_loader/find_node.h"
#include "layout_loader/layout_loader.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

/// Sends what the kit makes through the loader, on a screen of the parameter's height.
class LayoutKitTest : public testing::TestWithParam<float> {
 protected:
  LayoutKitTest() {
    std::filesystem::create_directory_symlink(Resources::defaultRoot() / "VAXO_ALL",
                                              folder.path() / "VAXO_ALL");
    resources.addSearchPath("VAXO_ALL/");
  }
  ~LayoutKitTest() override { EXPECT_THAT(diagnostics.missing, testing::IsEmpty()); }

  // Uses the baker's own evaluateSource and writeOutput, so the kit, the baker and the loader are
  // tested together. It must run before `rect`, as `root` is null until then.
  void load(const std::string& layout) {
    folder.write("sample.jsonnet",
                 "local ui = import 'kit.libsonnet'; { 'sample.json': " + layout + " }");
    const auto sample = baker::evaluateSource(VAXO_CONTENT, folder.path() / "sample.jsonnet");
    baker::writeOutput(folder.path() / "sample.json", sample.outputs.at("sample.json"));
    root = &stage.scene().addChild(LayoutLoader::load("sample.json").root);
  }

  Rect rect(std::string_view path) const {
    const Node* node = findNodeByPath(*root, path);
    if (!node) throw std::runtime_error("no node " + std::string(path));
    return node->worldRect();
  }

  // The order of the members matters: `resources` is built from the path of `folder`, and `stage`
  // from `height`.
  const float height = GetParam();
  TempFolder folder;
  Diagnostics diagnostics;
  Scheduler scheduler;
  Resources resources{folder.path()};
  Fonts fonts{"Fonts/UI_Font.TTF"};
  TextureCache textures;
  Stage stage{{640, height}};
  Node* root = nullptr;
};

TEST_P(LayoutKitTest, PageKeepsItsEndsBetweenTheChatStripAndTheTabBar) {
  load(R"(ui.page(padding=10, gap=10, children=[
    ui.panel([ui.label('Sum', '12', align='right', width='fill')], name='Head', height=100),
    ui.well([ui.area('Rows')], padding=10),
    ui.row([ui.button('Left', '左', width='fill'),
            ui.button('Right', '右', width='fill') + ui.dot('Dot')], gap=20),
    ui.centerAt(100, 400, ui.icon('coin', 40, 'Free'), keep='center'),
  ]))");

  EXPECT_EQ(rect("Head"), (Rect{10, height - 136, 620, 100}));
  EXPECT_FLOAT_EQ(rect("Head/Sum").right(), 610);
  EXPECT_FLOAT_EQ(rect("Rows").top(), height - 156);
  // On the 960 screen the top is at 804, and 804 - 198 = 606. The height grows in proportion to
  // the screen, to 874.875 at 1386.
  EXPECT_FLOAT_EQ(rect("Rows").height, 606 * height / 960);
  EXPECT_FLOAT_EQ(rect("Rows_Bottom").y, 198);
  EXPECT_EQ(rect("Left"), (Rect{10, 114, 300, 64}));
  EXPECT_EQ(rect("Right"), (Rect{330, 114, 300, 64}));
  EXPECT_TRUE(rect("Right/Dot").contains({630, 178}));
  // 400 down from the top of a 960 screen is y = 560, which is 80 above the middle. That distance
  // is kept, so at 1386 the centre is at 773.
  EXPECT_EQ(rect("Free").center(), (Vec2{100, height / 2 + 80}));
}

TEST_P(LayoutKitTest, DialogStaysCentredWithItsControlsAsChildrenOfTheRoot) {
  load(R"(ui.dialog('标题', height=400, footer=[ui.button('Go', '确定')], children=[
    ui.grid([ui.itemFrame('Icon' + i, 'Frame' + i, size=100) for i in [1, 2, 3]], 2, gap=10),
  ]))");

  // The title plate stands 32 points out of the panel, and the two are centred together.
  const float top = height / 2 + 200 - 16;
  // Two frames and their gap take 210 points, so the first starts at (640 - 210) / 2 = 215 and the
  // second 110 further on.
  EXPECT_EQ(rect("Frame1"), (Rect{215, top - 152, 100, 100}));
  EXPECT_EQ(rect("Frame2"), (Rect{325, top - 152, 100, 100}));
  EXPECT_EQ(rect("Frame3"), (Rect{215, top - 262, 100, 100}));
  EXPECT_EQ(rect("Go"), (Rect{240, top - 400 + 24, 160, 64}));
  EXPECT_TRUE(rect("Btn_Back").contains({620, top}));
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutKitTest, testing::Values(960, 1386));

}  // namespace
}  // namespace vaxo
