#pragma once

#include <string>

#include "app/ui/ccs_node.h"

namespace vaxo {

class Armature;
class Label;

/// The loading overlay: a looping animation under a title. Callers add it where they need it.
class NetLoading : public CCSNode {
 public:
  explicit NetLoading(std::uint8_t opacity = 255);

  void setTitleString(std::string title);
  /// The backdrop and the remind text start hidden.
  void showBackdrop();
  void setTxtNoticeShow() { txtnotice_.setVisible(true); }

  void show();
  void hide();

 private:
  Node& txtnotice_;
  Label& title_;
  Armature& armature_;
};

}  // namespace vaxo
