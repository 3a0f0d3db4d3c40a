/*
 * Starts Xvfb, opens two connections to it, and uses them to watch and to act on the game's
 * window. The X server reports the image and sync requests of programs, and onRequest() makes
 * frames of them. Those reports are handled only inside wait(), on the caller's thread, so the
 * count needs no lock but stands still between waits. Clicks, pictures and hiding go through the
 * control connection to the window that is topmost at that moment.
 */
#include "bench/virtual_display.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>

namespace vaxo::bench {
namespace {

using namespace std::chrono_literals;

/// On a screen of this size the game opens at one pixel per point.
constexpr auto kScreen = "1280x1100x24";
/// The shared-memory extension's number for its kind of PutImage.
constexpr int kShmPutImage = 3;

using DisplayHandle = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

DisplayHandle connectTo(const std::string& name) {
  DisplayHandle display(XOpenDisplay(name.c_str()), XCloseDisplay);
  if (!display) throw std::runtime_error("cannot open the display " + name);
  return display;
}

}  // namespace

struct VirtualDisplay::Connection {
  // The recorder connection is given over to the stream of records, so every other request needs a
  // second one.
  explicit Connection(const std::string& name)
      : recorder(connectTo(name)), control(connectTo(name)) {
    int shm = 0, unused = 0;
    XQueryExtension(control.get(), "MIT-SHM", &shm, &unused, &unused);
    const auto shmCode = static_cast<unsigned char>(shm);
    // Programs can send pictures by the core request or through shared memory, and either has to
    // count. An extension's request is known by two numbers, the extension's own, asked for above,
    // and the one within it.
    XRecordRange images{.core_requests = {X_PutImage, X_PutImage},
                        .ext_requests = {{shmCode, shmCode}, {kShmPutImage, kShmPutImage}}};
    // XSync sends this request, which makes it the sign that a program waits for the server.
    XRecordRange syncs{.core_requests = {X_GetInputFocus, X_GetInputFocus}};
    XRecordRange* ranges[] = {&images, &syncs};
    // Only clients that connect after this are recorded. That leaves out both connections here,
    // whose own XSync calls would otherwise end frames.
    XRecordClientSpec clients = XRecordFutureClients;
    context = XRecordCreateContext(control.get(), 0, &clients, 1, ranges, std::size(ranges));
    // The context is made on one connection and enabled on the other, and the server keeps no
    // order between the two. It has to know the context before the next call.
    XSync(control.get(), False);
    if (!XRecordEnableContextAsync(recorder.get(), context, onRequest,
                                   reinterpret_cast<XPointer>(this))) {
      throw std::runtime_error("the X server doesn't record requests");
    }
  }

  // Recording is stopped through control, while both connections are still open: the members are
  // destroyed only after this body.
  ~Connection() {
    XRecordDisableContext(control.get(), context);
    XSync(control.get(), False);
  }

  /// A frame is any number of images, after which the program waits for the server.
  static void onRequest(XPointer connection, XRecordInterceptData* request) {
    auto& self = *reinterpret_cast<Connection*>(connection);
    // The server also sends notices such as the start of recording, which carry no request.
    if (request->category == XRecordFromClient) {
      // The first byte is the request's number. Only images and syncs are asked for, so what isn't
      // a sync is an image.
      const bool isImage = request->data[0] != X_GetInputFocus;
      // Counts the first image after a sync. Image, image, sync, image gives two frames, and
      // further syncs add none.
      if (!std::exchange(self.withinFrame, isImage) && isImage) ++self.frames;
    }
    XRecordFreeData(request);
  }

  /// The topmost window that is shown.
  ::Window window() const {
    ::Window root = 0, parent = 0, shown = 0, *children = nullptr;
    unsigned count = 0;
    // The children come from the bottom of the stack to the top, so the last viewable one is the
    // topmost.
    XQueryTree(control.get(), DefaultRootWindow(control.get()), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      XGetWindowAttributes(control.get(), children[i], &attributes);
      if (attributes.map_state == IsViewable) shown = children[i];
    }
    XFree(children);
    // Also reached after hideWindow(), so click() and picture() throw while the only window is
    // hidden.
    if (!shown) throw std::runtime_error("no window is open");
    return shown;
  }

  int frames = 0;
  bool withinFrame = false;
  DisplayHandle recorder;
  DisplayHandle control;
  XRecordContext context = 0;
};

VirtualDisplay::VirtualDisplay()
    : server_([this] {
        // With -displayfd, Xvfb picks a free display number itself and writes it to the pipe once
        // it is ready. The number 5 would make the name ":5".
        ChildProcess::execute({"Xvfb", "-displayfd", std::to_string(ready_.writingEnd()), "-screen",
                               "0", kScreen, "-nolisten", "tcp"});
      }),
      name_(":" + std::to_string(ready_.await("Xvfb"))),
      connection_(std::make_unique<Connection>(name_)) {}

// Defaulted here, where Connection is complete. The connections are closed before the server's
// process is ended, as members go in reverse order.
VirtualDisplay::~VirtualDisplay() = default;

// Has to be called before SDL is started in the process, as SDL reads its drivers from these
// variables then.
void VirtualDisplay::adopt() const {
  setenv("DISPLAY", name_.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

int VirtualDisplay::frames() const { return connection_->frames; }

void VirtualDisplay::wait(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    // Short steps keep the count up to date on the way. The last step may overrun the end a
    // little.
    std::this_thread::sleep_for(std::min(time, 50ms));
    // The server holds its records back until it has something else to send.
    XSync(connection_->control.get(), False);
    XRecordProcessReplies(connection_->recorder.get());
  }
}

void VirtualDisplay::click(int x, int y) {
  Display* display = connection_->control.get();
  XWarpPointer(display, None, connection_->window(), 0, 0, 0, 0, x, y);
  for (const bool pressed : {true, false}) {
    // Sets the move, the press and the release apart, so that the program can meet each in a frame
    // of its own. The wait also sends what was queued before it.
    wait(50ms);
    XTestFakeButtonEvent(display, Button1, pressed, CurrentTime);
  }
  // No wait follows the release, so it is sent here.
  XSync(display, False);
}

// The part has to lie within the window: X answers one that reaches beyond it with an error.
Bitmap VirtualDisplay::picture(const PixelRect& part) const {
  XImage* image = XGetImage(connection_->control.get(), connection_->window(), part.x, part.y,
                            part.width, part.height, AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("cannot read the window");
  Bitmap bitmap(part.width, part.height);
  std::uint32_t* pixel = bitmap.data();
  for (int y = 0; y < part.height; ++y) {
    // A pixel of a 24-bit screen has no alpha, so it is made opaque: 0x3070c0 becomes 0xff3070c0.
    for (int x = 0; x < part.width; ++x) *pixel++ = XGetPixel(image, x, y) | 0xff000000;
  }
  XDestroyImage(image);
  return bitmap;
}

void VirtualDisplay::hideWindow() {
  XUnmapWindow(connection_->control.get(), connection_->window());
  // Returns only once the server has handled the unmapping, so what is measured next is measured
  // with the window hidden.
  XSync(connection_->control.get(), False);
}

}  // namespace vaxo::bench
