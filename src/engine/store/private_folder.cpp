/*
 * Creates folders and files for their owner alone, and takes group and other permissions from what
 * a folder already holds.
 */
#include "engine/store/private_folder.h"

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace vaxo {

namespace fs = std::filesystem;

namespace {

constexpr auto kOthers = fs::perms::group_all | fs::perms::others_all;

void keepFromOthers(const fs::path& path) {
  std::error_code notOurs;
  // The error is dropped so that one entry whose mode can't be changed doesn't end the walk.
  fs::permissions(path, kOthers, fs::perm_options::remove | fs::perm_options::nofollow, notOurs);
}

}  // namespace

void makePrivateFolder(const fs::path& folder) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  keepFromOthers(folder);
  std::error_code unreadable;
  for (fs::recursive_directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
       entry.increment(unreadable)) {
    if (!entry->is_symlink()) keepFromOthers(entry->path());
  }
}

void createPrivateFile(const fs::path& file) {
  // Without O_TRUNC, a file that already exists keeps its content, and also its mode.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace vaxo
