/*
 * Loads small JSON pages and checks the node tree that comes out: which widget each class becomes,
 * its place, look and images, how lookups walk the tree, and what happens to broken or absurd
 * input. Most tests hand a record to open, which throws if the loader gives no root and otherwise
 * swaps the new tree in for the last one. Tests that need the layout's size or expect a refusal
 * call loadFile instead.
 */
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "layout_fixture.h"

namespace vaxo {
namespace {

using Loader = LayoutFixture;

struct ClassCase {
  std::string classname;
  /// Added to a box of 80 x 60 points at (100, 200).
  std::string options;
  std::string_view kind;
  Rect rect;
};

// The default anchor is the centre, so 80 x 60 at (100, 200) starts at (60, 170). Button, Slider
// and the scrolling views start at (100, 200) instead, whatever anchor the options name; only the
// Button with ignoreSize heeds it, its top edge at 200 for an anchor of 1. That case also shows
// that red.png measures 40 x 20. An ImageView uses scaleX only with ignoreSize: 80 x 2 = 160 wide,
// or 40 x 2 = 80 when scale9Enable is on too.
const ClassCase kClassCases[] = {
    {"Node", R"("anchorPointX":0.25)", "Node", {80, 170, 80, 60}},
    {"Node", R"("ignoreSize":true)", "Node", {100, 200, 0, 0}},
    {"Sprite", R"("scaleX":2)", "Image", {20, 170, 160, 60}},
    {"Scale9Sprite", R"("rotation":0)", "Image", {60, 170, 80, 60}},
    {"ImageView", R"("fileNameData":{"path":"red.png"},"scaleX":2)", "Image", {60, 170, 80, 60}},
    {"ImageView",
     R"("fileNameData":{"path":"red.png"},"scaleX":2,"ignoreSize":true)",
     "Image",
     {20, 170, 160, 60}},
    {"ImageView",
     R"("fileNameData":{"path":"red.png"},"scaleX":2,"ignoreSize":true,"scale9Enable":true)",
     "Image",
     {60, 190, 80, 20}},
    {"Button", R"("anchorPointX":0.3,"anchorPointY":0.7)", "Button", {100, 200, 80, 60}},
    {"Button",
     R"("normalData":{"path":"red.png"},"anchorPointY":1,"ignoreSize":true)",
     "Button",
     {80, 180, 40, 20}},
    {"LoadingBar", R"("textureData":{"path":"red.png"})", "LoadingBar", {60, 170, 80, 60}},
    {"Slider", R"("barFileNameData":{"path":"red.png"})", "Slider", {100, 200, 80, 60}},
    {"CheckBox", R"("backGroundBoxData":{"path":"red.png"})", "CheckBox", {60, 170, 80, 60}},
    {"Label", R"("text":"字","areaWidth":50,"areaHeight":30)", "Label", {75, 185, 50, 30}},
    {"LabelBMFont", R"("text":"11","fileNameData":{"path":"f.fnt"})", "Label", {92, 195, 16, 10}},
    {"LabelAtlas",
     R"("stringValue":"012","charMapFileData":{"path":"red.png"},"itemWidth":10,"itemHeight":20,
        "startCharMap":"0","ignoreSize":true)",
     "Label",
     {85, 190, 30, 20}},
    {"TextField", R"("ignoreSize":true)", "EditBox", {60, 170, 80, 60}},
    {"Panel", R"("colorType":2,"clipAble":true)", "Panel", {60, 170, 80, 60}},
    {"ScrollView", R"("anchorPointX":1)", "ScrollView", {100, 200, 80, 60}},
    {"ListView", R"("colorType":1)", "ListView", {100, 200, 80, 60}},
    {"PageView", R"("anchorPointX":1)", "PageView", {100, 200, 80, 60}},
};

TEST_F(Loader, EachClassBecomesItsWidgetInItsPlace) {
  write("pages/f.fnt", R"({"image":"red.png","glyphs":{"1":[0,0,8,10]}})");
  for (const auto& [classname, options, kind, rect] : kClassCases) {
    const Node& node =
        open(record(classname, "it", R"("x":100,"y":200,"width":80,"height":60,)" + options));
    EXPECT_EQ(node.content().kind, kind) << classname;
    EXPECT_EQ(node.worldRect(), rect) << classname << ' ' << options;
  }
}

TEST_F(Loader, TheSizeIsTheDesignsUnlessTheRootAdapts) {
  const auto sizeWith = [&](const std::string& root) {
    // Both trees are in the file: nodeTree is used unless it is null, and only then does the
    // adapting widgetTree decide the size.
    return loadFile(R"({"designWidth":300,"designHeight":200,"widgetTree":)" + screenPanel({}) +
                    R"(,"nodeTree":)" + root + "}")
        .size;
  };
  EXPECT_EQ(sizeWith(record("Panel", "root")), (Size{300, 200}));
  EXPECT_EQ(sizeWith("null"), stage.canvas());
}

TEST_F(Loader, ChildrenAreMeasuredFromTheParentsAnchorAndTakeTheDefaults) {
  // The parent's anchor lies at (100, 50) of its 200 x 100 box, so x = 10 and a missing y give
  // (110, 50). The unknown class drops out together with its child, which leaves two children.
  const Node& root =
      open(record("ImageView", "root", R"("width":200,"height":100,"scale9Enable":true)",
                  {R"({"classname":"Node","options":{"x":10}})",
                   record("Unheard", "lost", "", {record("Node", "lost too")}),
                   record("Node", "given", R"("ZOrder":0,"tag":5)")}));

  ASSERT_EQ(root.children().size(), 2u);
  const Node& bare = find("unknow node");
  EXPECT_EQ(bare.position(), (Vec2{110, 50}));
  EXPECT_FALSE(bare.visible());
  EXPECT_EQ(bare.zOrder(), 3);
  EXPECT_EQ(find("given").zOrder(), 0);
}

TEST_F(Loader, TextsGetTheClientsLook) {
  open(screenPanel({
      record("Label", "Name_zebtxwd_2", R"("colorG":0,"colorB":0)"),
      record("Label", "Name"),
      record("Button", "Ok", R"("text":"确定","fontSize":30)"),
      record("TextField", "Password",
             R"("text":"unused","passwordEnable":true,"maxLengthEnable":true,"maxLength":3)"),
  }));
  // colorR is left out and counts as full, hence red. A label's outline hangs on its name here,
  // while a button title gets 2 without that.
  EXPECT_EQ(find<Label>("Name_zebtxwd_2").style(), (TextStyle{.color = kRed, .outline = 2}));
  EXPECT_EQ(find<Label>("Name").style().outline, 0);
  EXPECT_EQ(find<Button>("Ok").titleLabel().style(), (TextStyle{.size = 30, .outline = 2}));

  auto& box = find<EditBox>("Password");
  EXPECT_EQ(box.text(), "");
  EXPECT_EQ(box.placeholder(), "input words here");
  // Six letters are cut to the maximum of three, and the content shows stars for them.
  box.onTextInput("secret");
  EXPECT_EQ(box.content().text, "***");
}

TEST_F(Loader, ImagesComeFromTheFilesFolderOrAnAtlas) {
  writeImage("pages/beside.png", kBlue);
  write("pages/sheet.plist", R"({"image":"red.png","frames":{"frame":[0,0,12,12]}})");
  open(screenPanel({
           record("ImageView", "file", R"("fileNameData":{"path":"beside.png"})"),
           record("ImageView", "atlas", R"("fileNameData":{"path":"frame","resourceType":1})"),
           record("Panel", "panel", R"("x":300,"y":300,"width":100,"height":100,
               "backGroundScale9Enable":true,"backGroundImageData":{"path":"frame"})"),
       }),
       R"("sheet.plist")");

  EXPECT_EQ(find<Sprite>("file").image(), "pages/beside.png");
  EXPECT_EQ(find("atlas").size(), (Size{12, 12}));
  // The panel spans 250 to 350, so this point near its corner is red only if the 12 x 12 frame was
  // stretched. The frame was found in the atlas without a resourceType.
  EXPECT_EQ(colorAt(345, 345), kRed);
  // Loading a page must not turn its folder into a general search path.
  EXPECT_FALSE(resources.resolve("beside.png"));
}

TEST_F(Loader, ScrollingViewsWrapTheirChildren) {
  const std::string view = R"("width":200,"height":300,"direction":1,"gravity":1)";
  const std::string box = R"("x":33,"y":44,"width":100,"height":50)";
  Node& root = open(screenPanel({
      record("ListView", "list", view, {record("Panel", "a", box), record("Button", "b", box)}),
      record("ScrollView", "scroll", view, {record("Panel", "c", box)}),
      record("PageView", "pages", view, {record("Panel", "d", box), record("Panel", "e", box)}),
  }));

  // List items stack down from the top edge at 300 and ignore their own x and y: b comes second,
  // at 300 - 2 x 50 = 200, and on the right, at 200 - 100 = 100.
  EXPECT_EQ(find("b").worldRect(), (Rect{100, 200, 100, 50}));
  EXPECT_FALSE(find("b").swallowsTouches());
  // Here x holds, 33 - 50 = -17, but the child's top is brought to the view's top edge at 300.
  EXPECT_EQ(find("c").worldRect(), (Rect{-17, 250, 100, 50}));
  // Each page is a wrapper as wide as the view, 200; e has its centre on the lower left corner of
  // the second one.
  EXPECT_EQ(find("e").worldRect().center(), (Vec2{200, 0}));
  EXPECT_EQ(find("e").parent()->tag(), 10001);
  for (const auto* path : {"list/b", "scroll/c", "root/pages/e"}) {
    EXPECT_NE(findNodeByPath(root, path), nullptr) << path;
  }
}

TEST_F(Loader, EachLookupHasItsOwnOrder) {
  Node& root = open(screenPanel({
      record("Node", "box", "", {record("Node", "twin", R"("tag":7,"x":1)")}),
      record("Node", "twin", R"("tag":7,"x":2)"),
      record("Node", "twin", R"("x":3)"),
  }));
  // Tags are searched depth first, so the twin inside box is met first; names go level by level,
  // so the nearer twin wins; a path takes the last of equal siblings and may begin with the root's
  // own name.
  EXPECT_EQ(findNodeByTag(root, 7)->position().x, 1);
  EXPECT_EQ(findNodeByName(root, "twin")->position().x, 2);
  EXPECT_EQ(findNodeByPath(root, "twin")->position().x, 3);
  EXPECT_EQ(findNodeByPath(root, "root/box/twin")->position().x, 1);
  EXPECT_EQ(findNodeByPath(root, "box/nobody"), nullptr);
}

TEST_F(Loader, ABrokenFileGivesNoRoot) {
  const std::string crowd = screenPanel(std::vector<std::string>(6000, "{}"));
  // Wrong syntax, a wrong type, an unknown class at the root, too many children and extreme
  // nesting must all end as a null root and not as an exception.
  const std::string files[] = {
      "",
      "[]",
      R"({"widgetTree":{"classname":"Panel")",
      R"({"widgetTree":7})",
      R"({"widgetTree":{"classname":"Unheard"}})",
      R"({"widgetTree":)" + crowd + "}",
      std::string(100'000, '['),
  };
  for (const auto& file : files) EXPECT_EQ(loadFile(file).root, nullptr) << file.substr(0, 50);
  EXPECT_EQ(LayoutLoader::load("nowhere.json").root, nullptr);
}

TEST_F(Loader, AbsurdOptionsDoNoHarm) {
  const char* keys[] = {
      "x",          "width",      "height",       "scaleX",         "anchorPointY",
      "rotation",   "ZOrder",     "opacity",      "fontSize",       "areaWidth",
      "hAlignment", "percent",    "direction",    "gravity",        "itemWidth",
      "itemHeight", "maxLength",  "capInsetsX",   "capInsetsWidth", "vectorX",
      "text",       "normalData", "scale9Enable", "layoutParameter"};
  // 1e308 overflows a float, and 1e-30 slips past a test for zero but still makes a poor divisor.
  for (const auto* value : {"1e308", "-1e308", "1e-30", "0", R"("text")", "[{}]"}) {
    for (const auto& each : kClassCases) {
      std::string options = each.options;
      for (const auto* key : keys) options += fmt::format(R"(,"{}":{})", key, value);
      open(record(each.classname, "it", options, {record(each.classname, "inner", options)}));
      // Nothing is compared: the test holds if loading, dragging and drawing get through every
      // tree.
      drag({1, 1}, {50, 50});
      stage.render();
    }
  }
  diagnostics.missing.clear();
}

}  // namespace
}  // namespace vaxo
