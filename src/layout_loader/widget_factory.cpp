/*
 * Turns one layout record into a scene widget. createUINode looks up the record's class name in
 * the kClasses table and calls the creator found there, which reads the record's options and
 * returns a widget that the caller owns. A creator that uses applySize calls it after images and
 * nine-slicing are set, because applySize works from the size the widget already has. The anchor
 * is then set exactly (anchored) or snapped (aligned), while scroll, list and page views are given
 * none here. Records are passed as mutable because createImage rewrites their scale.
 */
#include "layout_loader/widget_factory.h"

#include <algorithm>
#include <array>

#include "engine/scene/color_layer.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/glyph_label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/slider.h"

namespace vaxo::layout {
namespace {

using Widget = std::unique_ptr<Node>;

/// A label whose name holds this mark is outlined, as every button title is.
constexpr std::string_view kOutlineMark = "_zebtxwd";
constexpr float kOutline = 2;
constexpr float kLargestFont = 200;

constexpr auto kEditBoxBackground = "VAXO_ALL/UI_RE/public_empty.png";
constexpr auto kEditBoxFont = "VAXO_ALL/Fonts/UI_Font.TTF";
constexpr float kEditBoxFontSize = 26;

// On the 0 to 255 channel scale, so a panel colour without its own opacity is shown at 100 / 255,
// about 0.39. Scroll and list views pass 255 instead.
constexpr int kPanelColorOpacity = 100;
enum ColorType { kSolid = 1, kGradient = 2 };

/// Snaps an anchor to an edge or the centre on each axis.
Vec2 getAnchorType(Vec2 anchor) {
  // Only exactly 1 and 0.5 survive and anything else becomes 0, so (0.5, 0.9) turns into (0.5, 0).
  const auto snap = [](float value) { return value == 1 || value == 0.5f ? value : 0; };
  return {snap(anchor.x), snap(anchor.y)};
}

Widget anchored(Widget widget, const LayoutNode& record) {
  widget->setAnchor(record.anchor);
  return widget;
}

// Like anchored, but snaps the anchor first. Buttons, check boxes, labels and bitmap font labels
// end this way.
Widget aligned(Widget widget, const LayoutNode& record) {
  widget->setAnchor(getAnchorType(record.anchor));
  return widget;
}

bool ignoresSize(const LayoutNode& record) { return record.options.flag("ignoreSize"); }

// Leaves the widget at its own size when the record says ignoreSize or gives neither width nor
// height. One of the two is enough to go on, and record.size is then handed the widget's current
// size, so anything that changes that size, such as an image, has to be set before this call.
void applySize(Node& widget, const LayoutNode& record) {
  if (ignoresSize(record) || (!record.width && !record.height)) return;
  widget.setSize(record.size(widget.size()));
}

// A record without an opacity counts as 255, which is fully opaque; 51 becomes 0.2.
void applyOpacity(Node& widget, const Options& options) {
  widget.setOpacity(options.channel("opacity", 255) / 255.f);
}

Rect capInsets(const Options& options) {
  const Size size = options.size("capInsetsWidth", "capInsetsHeight");
  return {options.number("capInsetsX", 0), options.number("capInsetsY", 0), size.width,
          size.height};
}

// The style passed in supplies whatever the options lack. A font size of 0 is raised to 1 and one
// of 500 is cut to 200. Only a font named in the options goes through assets.resolve; one that
// comes with the passed style is used as it is.
TextStyle textStyle(const Options& options, LayoutAssets& assets, TextStyle style = {}) {
  if (const auto font = options.text("fontName"); !font.empty()) style.font = assets.resolve(font);
  style.size = std::clamp(options.number("fontSize", style.size), 1.f, kLargestFont);
  return style;
}

Widget createNode(LayoutNode& record, LayoutAssets&) {
  auto node = std::make_unique<Node>();
  applySize(*node, record);
  return anchored(std::move(node), record);
}

Widget createSprite(LayoutNode& record, LayoutAssets&) {
  auto sprite = std::make_unique<Sprite>();
  applySize(*sprite, record);
  applyOpacity(*sprite, record.options);
  return anchored(std::move(sprite), record);
}

// Settles size and scale in one of three ways. Without ignoreSize, the widget itself takes the
// record's size. With it, a plain image is fitted through the record's scale, while a nine-slice
// image leaves both size and scale alone. Whoever applies record.scale must therefore read it
// after this call.
Widget createImage(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  auto image = std::make_unique<Sprite>(assets.transResName(options["fileNameData"]));
  const bool nineSlice = options.flag("scale9Enable");
  if (nineSlice) image->setNineSlice(capInsets(options));

  const Size natural = image->imageSize();
  if (!ignoresSize(record)) {
    applySize(*image, record);
    // Whatever scale the record held is dropped, so the size just applied is not multiplied again.
    record.scale = {1, 1};
  } else if (!nineSlice && !natural.empty()) {
    // The wanted size becomes a factor on top of the scale already there: a width of 200 over a
    // natural 100, with a scale of 1.5, gives 3. The check for an empty natural size keeps this
    // from dividing by zero.
    record.scale.x *= record.size(natural).width / natural.width;
    record.scale.y *= record.size(natural).height / natural.height;
  }
  image->setTouchEnabled(options.flag("touchAble"));
  applyOpacity(*image, options);
  return anchored(std::move(image), record);
}

Widget createButton(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  auto button = std::make_unique<Button>(assets.transResName(options["normalData"]));
  button->setImage(ButtonState::kPressed, assets.transResName(options["pressedData"]));
  button->setImage(ButtonState::kDisabled, assets.transResName(options["disabledData"]));
  if (options.flag("scale9Enable")) button->setNineSlice();
  applyOpacity(*button, options);

  // Only colour and outline are preset, so font and size start from TextStyle's own defaults.
  button->titleLabel().setStyle(
      textStyle(options, assets, {.color = options.color("textColor"), .outline = kOutline}));
  button->setTitle(options.text("text"));
  applySize(*button, record);
  return aligned(std::move(button), record);
}

Widget createLoadingBar(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  auto bar = std::make_unique<LoadingBar>(assets.transResName(options["textureData"]));
  if (options.flag("scale9Enable")) bar->setNineSlice(capInsets(options));
  // Any code other than 1 leaves the bar's initial direction in place.
  if (options.integer("direction", 0) == 1) bar->setDirection(FillDirection::kRightToLeft);
  bar->setPercent(options.number("percent", 100));
  // Set directly and not through applySize, so ignoreSize has no effect on a loading bar.
  bar->setSize(record.size(bar->size()));
  return anchored(std::move(bar), record);
}

Widget createSlider(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  const auto image = [&](std::string_view key) { return assets.transResName(options[key]); };
  auto slider = std::make_unique<Slider>(image("barFileNameData"), image("progressBarData"));
  slider->setThumbImage(ButtonState::kNormal, image("ballNormalData"));
  slider->setThumbImage(ButtonState::kPressed, image("ballPressedData"));
  slider->setThumbImage(ButtonState::kDisabled, image("ballDisabledData"));
  if (options.flag("scale9Enable")) slider->setNineSlice();
  applySize(*slider, record);
  // The slider's anchor is read from the options, with 0 for a missing axis, and not from
  // record.anchor.
  slider->setAnchor(
      getAnchorType({options.number("anchorPointX", 0), options.number("anchorPointY", 0)}));
  slider->setPercent(options.number("percent", 0));
  return slider;
}

void getCheckBoxImages(CheckBox& box, const Options& options, LayoutAssets& assets) {
  const auto image = [&](std::string_view key) { return assets.transResName(options[key]); };
  box.setImage(ButtonState::kNormal, image("backGroundBoxData"));
  box.setImage(ButtonState::kPressed, image("backGroundBoxSelectedData"));
  box.setImage(ButtonState::kDisabled, image("backGroundBoxDisabledData"));
  box.setMarkImages(image("frontCrossData"), image("frontCrossDisabledData"));
}

Widget createCheckBox(LayoutNode& record, LayoutAssets& assets) {
  auto box = std::make_unique<CheckBox>();
  getCheckBoxImages(*box, record.options, assets);
  // ignoreSize governs both steps: without it the box is nine-sliced and may be resized, with it
  // neither happens.
  if (!ignoresSize(record)) box->setNineSlice();
  applySize(*box, record);
  return aligned(std::move(box), record);
}

Widget createLabel(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  const float outline = record.name.find(kOutlineMark) != std::string::npos ? kOutline : 0;
  auto label = std::make_unique<Label>(
      "", textStyle(options, assets, {.color = options.color("color"), .outline = outline}));
  // Clamped before the casts, so an unknown code such as 7 becomes 2 and a negative one 0.
  label->setAlignment(static_cast<HAlign>(std::clamp(options.integer("hAlignment", 0), 0, 2)),
                      static_cast<VAlign>(std::clamp(options.integer("vAlignment", 0), 0, 2)));
  // The text area has options of its own; the record's width and height are not used for a label.
  label->setArea(options.size("areaWidth", "areaHeight"));
  label->setText(options.text("text"));
  return aligned(std::move(label), record);
}

Widget createBitmapFontLabel(LayoutNode& record, LayoutAssets&) {
  const Options& options = record.options;
  // This path reaches the glyph sheet as written, while createCharMapLabel sends its path through
  // assets.resolve.
  const std::string font = Options(options["fileNameData"]).text("path");
  return aligned(std::make_unique<GlyphLabel>(GlyphSheet::fromFontFile(font), options.text("text")),
                 record);
}

Widget createCharMapLabel(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  const std::string image = assets.resolve(Options(options["charMapFileData"]).text("path"));
  // Only the first byte counts. The cast keeps it from going negative where char is signed: byte
  // 0xB0 gives 176, not -80.
  const auto first = static_cast<unsigned char>(options.text("startCharMap")[0]);
  auto label = std::make_unique<GlyphLabel>(
      GlyphSheet::fromCharMap(image, options.size("itemWidth", "itemHeight"), first),
      options.text("stringValue"));
  applySize(*label, record);
  return anchored(std::move(label), record);
}

Widget createEditBox(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  // The box is built at record.size() whatever ignoreSize says. The preset font and size hold only
  // where the options give none.
  auto box = std::make_unique<EditBox>(
      record.size(), textStyle(options, assets, {.font = kEditBoxFont, .size = kEditBoxFontSize}));
  box->setBackground(kEditBoxBackground);
  box->setPlaceholder(options.text("placeHolder", "input words here"));
  const auto maxLength = options["maxLength"].toInt();
  // A limit takes both the flag and a length that converts to a number; otherwise the box keeps
  // its initial one.
  if (options.flag("maxLengthEnable") && maxLength) box->setMaxLength(*maxLength);
  box->setMasked(options.flag("passwordEnable"));
  return anchored(std::move(box), record);
}

// Adds one colour layer, or none when the type is neither solid nor gradient. defaultOpacity is on
// the 0 to 255 scale and stands in for a missing bgColorOpacity.
void addBackgroundColor(Panel& panel, const Options& options, int defaultOpacity, Panel::Fit fit) {
  Widget layer;
  const int type = options.integer("colorType", 0);
  if (type == kSolid) {
    layer = std::make_unique<ColorLayer>(options.color("bgColor"));
  } else if (type == kGradient) {
    layer = std::make_unique<GradientLayer>(
        options.color("bgStartColor"), options.color("bgEndColor"),
        Vec2{options.number("vectorX", 0), options.number("vectorY", -0.5)});
  } else {
    return;
  }
  layer->setOpacity(options.channel("bgColorOpacity", defaultOpacity) / 255.f);
  panel.addBackground(std::move(layer), fit);
}

// An empty name means that there is no image to add. A nine-slice image is stretched over the
// panel, a plain one is centred.
void addBackgroundImage(Panel& panel, const Options& options, std::string image) {
  if (image.empty()) return;
  auto sprite = std::make_unique<Sprite>(std::move(image));
  const bool nineSlice = options.flag("backGroundScale9Enable");
  if (nineSlice) sprite->setNineSlice(capInsets(options));
  panel.addBackground(std::move(sprite), nineSlice ? Panel::Fit::kStretch : Panel::Fit::kCenter);
}

/// Whether a panel's nine-slice background is a frame depends on the file, not on the reference.
std::string panelImage(const Options& options, LayoutAssets& assets) {
  const Json reference = options["backGroundImageData"];
  if (!options.flag("backGroundScale9Enable")) return assets.transResName(reference);
  const std::string path = Options(reference).text("path");
  // Has to come before the prefix is added: a bare "#" would get past the empty check in
  // addBackgroundImage.
  if (path.empty()) return "";
  // With atlases in use, "a.png" becomes "#a.png"; without them the path is resolved to a file.
  return assets.usesAtlases() ? '#' + path : assets.resolve(path);
}

Widget createPanel(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  auto panel = std::make_unique<Panel>(record.size());
  panel->setClips(options.flag("clipAble"));
  // ignoreSize only changes how the colour is fitted; the panel itself is built at record.size()
  // either way.
  addBackgroundColor(*panel, options, kPanelColorOpacity,
                     ignoresSize(record) ? Panel::Fit::kCenter : Panel::Fit::kStretch);
  addBackgroundImage(*panel, options, panelImage(options, assets));
  return anchored(std::move(panel), record);
}

// Callers pass 0 for a missing direction, which like an unknown code yields their own fallback:
// both ways for a scroll view, vertical for a list view.
ScrollDirection scrollDirection(int code, ScrollDirection otherwise) {
  switch (code) {
    case 1:
      return ScrollDirection::kVertical;
    case 2:
      return ScrollDirection::kHorizontal;
    case 3:
      return ScrollDirection::kBoth;
    default:
      return otherwise;
  }
}

Gravity listGravity(int code) {
  // The position in this array is the code found in the layout, so the order must not change: 3
  // gives top. The -1 that createListView passes for a missing gravity, and codes from 5 up, give
  // centre.
  constexpr std::array kByCode{Gravity::kLeft, Gravity::kRight, Gravity::kCenter, Gravity::kTop,
                               Gravity::kBottom};
  return code >= 0 && code < std::ssize(kByCode) ? kByCode[code] : Gravity::kCenter;
}

Widget createScrollView(LayoutNode& record, LayoutAssets& assets) {
  const Options& options = record.options;
  auto view = std::make_unique<ScrollView>(
      record.size(), scrollDirection(options.integer("direction", 0), ScrollDirection::kBoth));
  addBackgroundColor(*view, options, 255, Panel::Fit::kStretch);
  // Goes through transResName even when the image is nine-sliced, where a panel would take the
  // route in panelImage.
  addBackgroundImage(*view, options, assets.transResName(options["backGroundImageData"]));
  view->setBounces(options.flag("bounceEnable"));
  return view;
}

Widget createListView(LayoutNode& record, LayoutAssets&) {
  const Options& options = record.options;
  auto list = std::make_unique<ListView>(
      record.size(), scrollDirection(options.integer("direction", 0), ScrollDirection::kVertical));
  addBackgroundColor(*list, options, 255, Panel::Fit::kStretch);
  list->setGravity(listGravity(options.integer("gravity", -1)));
  list->setBounces(options.flag("bounceEnable"));
  return list;
}

Widget createPageView(LayoutNode& record, LayoutAssets&) {
  return std::make_unique<PageView>(record.size());
}

// Ties a class name to its creator. A plain function pointer is stored, so creators share this
// exact signature even when they have no use for the assets.
struct LayoutClass {
  std::string_view name;
  Widget (*create)(LayoutNode&, LayoutAssets&);
};

// Names are compared whole, so "Label" can't catch "LabelAtlas" and the order of the rows does not
// matter as long as no name occurs twice. A class without a row here yields null from
// createUINode.
constexpr LayoutClass kClasses[] = {
    {"Node", createNode},
    {"Sprite", createSprite},
    {"Scale9Sprite", createSprite},
    {"ImageView", createImage},
    {"Button", createButton},
    {"LoadingBar", createLoadingBar},
    {"Slider", createSlider},
    {"CheckBox", createCheckBox},
    {"LabelBMFont", createBitmapFontLabel},
    {"Label", createLabel},
    {"LabelAtlas", createCharMapLabel},
    {"TextField", createEditBox},
    {"Panel", createPanel},
    {"ScrollView", createScrollView},
    {"ListView", createListView},
    {"PageView", createPageView},
};

}  // namespace

std::unique_ptr<Node> createUINode(LayoutNode& record, LayoutAssets& assets) {
  const auto* found = std::ranges::find(kClasses, record.classname, &LayoutClass::name);
  return found == std::end(kClasses) ? nullptr : found->create(record, assets);
}

}  // namespace vaxo::layout
