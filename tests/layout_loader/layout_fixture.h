#pragma once

#include <fmt/format.h>

#include "layout_loader/find_node.h"
#include "layout_loader/layout_loader.h"
#include "support/widget_fixture.h"

namespace vaxo {

class LayoutFixture : public WidgetFixture {
 protected:
  /// A visible record. `options` are further JSON members, of which the later win.
  static std::string record(std::string_view classname, std::string_view name,
                            std::string_view options = "",
                            const std::vector<std::string>& children = {}) {
    return fmt::format(
        R"({{"classname":"{}","options":{{"name":"{}","visible":true{}{}}},"children":[{}]}})",
        classname, name, options.empty() ? "" : ",", options, fmt::join(children, ","));
  }

  /// A panel that covers the canvas.
  static std::string screenPanel(const std::vector<std::string>& children) {
    return record("Panel", "root", R"("adaptScreen":true,"anchorPointX":0,"anchorPointY":0)",
                  children);
  }

  LoadedLayout loadFile(std::string_view text) {
    write("pages/page.json", text);
    return LayoutLoader::load("pages/page.json");
  }

  /// Loads the tree and puts it on the screen, in place of the one before.
  Node& open(std::string_view tree, std::string_view textures = "") {
    auto layout = loadFile(fmt::format(R"({{"textures":[{}],"widgetTree":{}}})", textures, tree));
    if (!layout.root) throw std::runtime_error("the layout was refused");
    stage.scene().removeAllChildren();
    return stage.scene().addChild(std::move(layout.root));
  }

  template <class T = Node>
  T& find(std::string_view name) {
    auto* found = dynamic_cast<T*>(findNodeByName(stage.scene(), name));
    if (!found) throw std::runtime_error(fmt::format("no such node of that class: {}", name));
    return *found;
  }
};

}  // namespace vaxo
