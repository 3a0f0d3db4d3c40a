#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace vaxo {

enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter, kSelectAll };

/// A node that the keyboard can type into, while it has the focus (`Stage::setFocus`).
class TextTarget : public Node {
 public:
  /// Typed, pasted or confirmed in the input method. It may be any bytes.
  virtual void onTextInput(std::string_view text) = 0;
  /// What the input method has put together so far; empty when it is done.
  virtual void onComposition(std::string_view text) = 0;
  virtual void onEditKey(EditKey key) = 0;
  virtual void onFocusChanged(bool focused) = 0;
};

}  // namespace vaxo
