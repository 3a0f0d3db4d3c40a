/*
 * Checks what the stores for settings and secrets leave on disk, with which permissions, and how
 * they cope with damage. A value is written through one object and read through another on the
 * same folder, except where the folder can't be written, so it must have been through the files.
 * This needs the writer to be destroyed first: a temporary is at the end of its statement, a named
 * one at the end of its block.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/secret_store.h"
#include "engine/store/settings.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

namespace fs = std::filesystem;

constexpr auto kPassword = "tiger-密码-42";

std::string contentOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Settings, KeepsEveryKindAcrossRunsWithoutAFlush) {
  const TempFolder home;
  const fs::path profile = home.path() / "new" / "profile";
  {
    Settings settings(profile);
    EXPECT_EQ(settings.getString("name"), "");
    EXPECT_EQ(settings.getInt("time"), 0);
    EXPECT_FALSE(settings.getBool("on"));
    // The quote would end the literal if the value were pasted into the text of an SQL statement.
    settings.setString("name", "一区'); DROP TABLE settings;--");
    // Digits must stay text: taken for a number, they would come back as 7.
    settings.setString("id", "007");
    // This is more than 32 bits can hold.
    settings.setInt("time", 1798286914000);
    settings.setBool("on", true);
    settings.setBool("off", true);
    settings.flush();
    // This write comes after the flush, so the destructor has to save it; were it lost, the next
    // run would read the flushed true.
    settings.setBool("off", false);
  }
  const Settings settings(profile);
  EXPECT_EQ(settings.getString("name"), "一区'); DROP TABLE settings;--");
  EXPECT_EQ(settings.getString("id"), "007");
  EXPECT_EQ(settings.getInt("time"), 1798286914000);
  EXPECT_TRUE(settings.getBool("on"));
  EXPECT_FALSE(settings.getBool("off"));
}

TEST(Settings, AFlushedWriteSurvivesAKill) {
  const TempFolder home;
  const auto writeAndDie = [&] {
    Settings settings(home.path());
    settings.setInt("step", 100);
    settings.flush();
    // No destructor runs on SIGKILL, so the flush alone can have saved the 100. EXPECT_EXIT runs
    // this in a child process, and the parent then reads the same folder.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Settings(home.path()).getInt("step"), 100);
}

TEST(Settings, ADamagedFileIsSetAside) {
  const TempFolder sound;
  Settings(sound.path()).setInt("step", 1);
  std::string torn = contentOf(sound.path() / "settings.db");
  // The first half stays intact, so the file still begins as a real database does, unlike the one
  // of 500 question marks.
  std::fill(torn.begin() + std::ssize(torn) / 2, torn.end(), 'x');

  for (const std::string& damaged : {std::string(500, '?'), torn}) {
    const TempFolder home;
    home.write("settings.db", damaged);
    Settings(home.path()).setInt("step", 2);
    EXPECT_EQ(Settings(home.path()).getInt("step"), 2);
    EXPECT_EQ(contentOf(home.path() / "settings.db.damaged"), damaged);
  }
}

TEST(Stores, LastForTheRunWhereTheProfileCannotBeWritten) {
  const TempFolder home;
  home.write("file", "");
  // The profile's path is a plain file, so no folder can be made there, not even by root, whom
  // permission bits wouldn't stop.
  Settings settings(home.path() / "file");
  SecretStore secrets(home.path() / "file", false);
  settings.setInt("step", 3);
  settings.flush();
  secrets.set("PASSWORD", kPassword);
  EXPECT_EQ(settings.getInt("step"), 3);
  EXPECT_EQ(secrets.get("PASSWORD"), kPassword);
}

// symlink_status reports on a link itself, where status would report on its target.
fs::perms modeOf(const fs::path& path) { return fs::symlink_status(path).permissions(); }

TEST(Stores, KeepTheProfileFromOtherUsers) {
  constexpr auto kFolder = fs::perms::owner_all;
  constexpr auto kFile = fs::perms::owner_read | fs::perms::owner_write;
  const TempFolder home;

  // A new profile, and the files that the stores make in it.
  const fs::path fresh = home.path() / "new/profile";
  Settings(fresh).setInt("step", 1);
  SecretStore(fresh, false).set("PASSWORD", kPassword);
  EXPECT_EQ(modeOf(fresh), kFolder);
  for (const auto& entry : fs::recursive_directory_iterator(fresh)) {
    EXPECT_EQ(modeOf(entry), entry.is_directory() ? kFolder : kFile) << entry.path();
  }

  // An old profile that others could read is tightened on start, and a link is left alone.
  const fs::path old = home.path() / "old";
  fs::create_directories(old / "logs");
  std::ofstream(old / "logs/day.txt") << "uid";
  std::ofstream(home.path() / "elsewhere.txt") << "not the profile's";
  fs::create_symlink(home.path() / "elsewhere.txt", old / "link");
  for (const fs::path& path : {old, old / "logs", old / "logs/day.txt"}) {
    // The bits are added explicitly, since the umask may have withheld them when the files were
    // made.
    fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  }
  // The mode depends on the umask, so it is noted rather than assumed. chmod follows links, so
  // tightening the link by its path would change this file.
  const auto linkedMode = modeOf(home.path() / "elsewhere.txt");

  Settings settings(old);
  EXPECT_EQ(modeOf(old), kFolder);
  EXPECT_EQ(modeOf(old / "logs"), kFolder);
  EXPECT_EQ(modeOf(old / "logs/day.txt"), kFile);
  EXPECT_EQ(modeOf(old / "settings.db"), kFile);
  EXPECT_EQ(modeOf(home.path() / "elsewhere.txt"), linkedMode);
}

TEST(SecretStore, SealsSecretsInFilesThatOnlyTheUserCanRead) {
  const TempFolder home;
  SecretStore(home.path(), false).set("PASSWORD", kPassword);
  EXPECT_EQ(SecretStore(home.path(), false).get("PASSWORD"), kPassword);

  ASSERT_TRUE(fs::exists(home.path() / "secrets/device.key"));
  for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
    if (!entry.is_regular_file()) continue;
    EXPECT_THAT(contentOf(entry), Not(testing::HasSubstr("tiger")));
    EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }

  SecretStore(home.path(), false).set("PASSWORD", "");
  EXPECT_EQ(SecretStore(home.path(), false).get("PASSWORD"), "");
}

TEST(SecretStore, DamageLosesTheSecretButNotTheStore) {
  for (const char* file : {"secrets/device.key", "secrets/PASSWORD.sealed"}) {
    for (const std::size_t size : {3, 32, 60}) {
      const TempFolder home;
      SecretStore(home.path(), false).set("PASSWORD", kPassword);
      home.write(file, std::string(size, 'x'));
      // Damage reads as an empty secret rather than as an error, and the next set has to work even
      // where the device key is the damaged file.
      EXPECT_EQ(SecretStore(home.path(), false).get("PASSWORD"), "");
      SecretStore(home.path(), false).set("PASSWORD", "new");
      EXPECT_EQ(SecretStore(home.path(), false).get("PASSWORD"), "new");
    }
  }
}

TEST(SecretStore, FallsBackToTheFileWhereNoKeyringAnswers) {
  const TempFolder home;
  // The D-Bus session address now names a socket that isn't there. It stays set for the rest of
  // the process.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  SecretStore(home.path(), true).set("PASSWORD", kPassword);
  EXPECT_EQ(SecretStore(home.path(), true).get("PASSWORD"), kPassword);
}

}  // namespace
}  // namespace vaxo
