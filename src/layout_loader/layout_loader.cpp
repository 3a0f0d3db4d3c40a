/*
 * Reads a layout file and builds its node tree. `load` turns the JSON into records, has
 * `prettyJson` settle the relative sizes, and lets `generateUINode` build nodes from the root
 * down. For each record that function creates the node, places the child records by the node's
 * size, and only then builds the children and hands them to `addToParent`, which puts them where
 * that kind of parent keeps its contents.
 */
#include "layout_loader/layout_loader.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "layout_loader/child_layout.h"
#include "layout_loader/widget_factory.h"

namespace vaxo {
namespace layout {
namespace {

constexpr int kPageTag = 10001;

/// Shows the record's frame and mirrors it, where the kind of widget can.
void applyImageOptions(Node& node, const Options& options) {
  const bool flipX = options.flag("flipX");
  const bool flipY = options.flag("flipY");
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
    if (const auto frame = options.text("fileName"); !frame.empty()) sprite->setImage('#' + frame);
    sprite->setFlipped(flipX, flipY);
  } else if (auto* button = dynamic_cast<Button*>(&node)) {
    button->setFlipped(flipX, flipY);
  }
}

void addToParent(Node& parent, std::unique_ptr<Node> child, const LayoutNode& record) {
  // The special views are tested before the general `ScrollView`, whose branch would otherwise
  // take them too.
  if (auto* list = dynamic_cast<ListView*>(&parent)) {
    if (record.classname == "Button") child->setSwallowsTouches(false);
    // Read before the call, since `child` could already be moved from when the other argument is
    // worked out.
    const Size room = child->size();
    list->addItem(std::move(child), room);
  } else if (auto* pages = dynamic_cast<PageView*>(&parent)) {
    // Each record gets a page of its own, and the position that `generateUINode` gave the child is
    // replaced.
    Node& page = pages->addPage();
    page.setTag(kPageTag);
    page.addChild(std::move(child)).setPosition({});
  } else if (auto* view = dynamic_cast<ScrollView*>(&parent)) {
    view->container().addChild(std::move(child));
  } else {
    parent.addChild(std::move(child));
  }
}

/// `offset` leads from the parent's bottom left to its anchor, from which the file measures.
std::unique_ptr<Node> generateUINode(LayoutNode& record, Vec2 offset, LayoutAssets& assets) {
  auto node = createUINode(record, assets);
  // The record's children are dropped with it, while its siblings are still built.
  if (!node) {
    log::warn("{}: \"{}\" is of the unknown class \"{}\"", assets.file(), record.name,
              record.classname);
    return nullptr;
  }
  // Has to come before the loop below, as it changes the child records' positions, from which
  // their nodes are then placed.
  modifyPanelChildPos_(record, node->size());

  node->setName(record.name);
  // Under a parent of 200 by 100 with its anchor at 0.5, 0.5 the offset is 100, 50, so a record at
  // -30, 10 ends up at 70, 60.
  node->setPosition(record.position + offset);
  applyImageOptions(*node, record.options);
  node->setRotation(record.options.number("rotation", 0));
  // Multiplied, so that a scale the node already has from `createUINode` isn't lost: 2 on the node
  // and 0.5 in the record give 1.
  node->setScale({record.scale.x * node->scale().x, record.scale.y * node->scale().y});
  node->setVisible(record.options.flag("visible"));
  node->setZOrder(record.zOrder.value_or(0));
  node->setTag(record.options.integer("tag", 0));

  const Vec2 childOffset{node->anchor().x * node->size().width,
                         node->anchor().y * node->size().height};
  for (LayoutNode& childRecord : record.children) {
    auto child = generateUINode(childRecord, childOffset, assets);
    if (child) addToParent(*node, std::move(child), childRecord);
  }

  // Done once after all the children are in, not for each of them.
  if (auto* list = dynamic_cast<ListView*>(node.get())) {
    list->reload();
  } else if (auto* view = dynamic_cast<ScrollView*>(node.get())) {
    if (view->direction() == ScrollDirection::kVertical) view->scrollToTop();
  }
  return node;
}

}  // namespace
}  // namespace layout

LoadedLayout LayoutLoader::load(std::string_view path) {
  const auto file = Resources::current().readJson(path);
  if (!file) return {};
  // Has to live until the nodes are built, as relative image names are looked up through the
  // folder it adds.
  layout::LayoutAssets assets(path, (*file)["textures"]);

  // `nodeTree` wins if a file has both. With neither, `readLayoutTree` fails.
  const Json tree = (*file)["nodeTree"].present() ? (*file)["nodeTree"] : (*file)["widgetTree"];
  auto root = layout::readLayoutTree(tree);
  if (!root) {
    log::warn("{} {}", path, root.error());
    return {};
  }
  layout::prettyJson(*root, canvasSize());

  const Size design = layout::Options(*file).size("designWidth", "designHeight");
  // An unknown class at the root gives a null node, though the size is still filled in.
  return {layout::generateUINode(*root, {}, assets),
          root->options.flag("adaptScreen") ? canvasSize() : design};
}

}  // namespace vaxo
