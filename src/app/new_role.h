#pragma once

#include <string>

#include "app/my_app.h"

namespace vaxo {

/// The role that is being created. What has not been chosen yet is empty.
struct NewRole {
  std::string name;
  /// The look, "900" to "903".
  std::string rolemodel;
  /// The starting spirit's template, and the key of its element.
  std::string petqzid;
  std::string rolenp;
};

/// It is kept for the run, so a second creation overwrites it field by field.
inline NewRole& new_role() { return app->state<NewRole>(); }

}  // namespace vaxo
