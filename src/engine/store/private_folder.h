#pragma once

#include <filesystem>

namespace vaxo {

/// Makes the folder and any missing parents, and leaves it, and all that it holds, readable by
/// its owner alone. A profile holds the account id that the entry request trusts, so it is kept
/// like a password. Links are left as they are. Fails as `create_directories` does.
void makePrivateFolder(const std::filesystem::path& folder);

/// Creates an empty file of mode 0600 where none is, so that what writes into it later (and
/// SQLite's side files, which take the database's mode) starts private.
void createPrivateFile(const std::filesystem::path& file);

}  // namespace vaxo
