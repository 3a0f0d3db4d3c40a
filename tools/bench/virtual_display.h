#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "bench/child_process.h"
#include "engine/render/bitmap.h"

namespace vaxo::bench {

/// An X server without a screen or a GPU, and the person in front of it. It expects one window.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// The value for DISPLAY.
  const std::string& name() const { return name_; }

  /// For a child process: its windows open here, its sound is mixed as usual but goes nowhere,
  /// and it stays away from the desktop's keyring.
  void adopt() const;

  /// The frames that programs have sent so far. They are counted among the requests that reach
  /// the X server, so those sent to a hidden window count too.
  int frames() const;
  /// Lets real time pass, counting frames.
  void wait(std::chrono::milliseconds time);

  /// Places are in the window's pixels, from its top left.
  void click(int x, int y);
  Bitmap picture(const PixelRect& part) const;
  /// Unmaps the window, as minimising does.
  void hideWindow();

 private:
  struct Connection;

  ReadyPipe ready_;
  ChildProcess server_;
  std::string name_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace vaxo::bench
