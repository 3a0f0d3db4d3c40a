#pragma once

#include <string>
#include <string_view>

#include "app/model/pet.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Button;
class Label;

/// A place of the pet workshop that holds one pet: its picture button, and a label below that
/// gives the pet's level or says what belongs there. It keeps only the pet's GUID.
class WorkshopSlot {
 public:
  /// The label is the button's name followed by "_Level".
  WorkshopSlot(const CCSConNode& page, std::string_view button, std::string emptyCaption);

  void fill(const Pet& pet);
  void empty();
  void setVisible(bool visible);

  /// Empty while the slot holds no pet.
  const Guid& pet() const { return pet_; }
  bool filled() const { return !pet_.empty(); }
  Button& button() const { return button_; }

 private:
  Button& button_;
  Label& label_;
  std::string emptyCaption_;
  Guid pet_;
};

}  // namespace vaxo
