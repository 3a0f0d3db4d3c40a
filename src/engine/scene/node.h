#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/scene/action.h"
#include "engine/scene/touch.h"

namespace vaxo {

class Painter;

/// What a node shows, for those who read the screen without looking at it.
struct NodeContent {
  std::string_view kind;
  std::optional<std::string> text;
  std::optional<std::string> image;
  std::optional<float> percent;
  std::optional<std::vector<std::string>> images;
  /// The node speaks for its children, which are not listed.
  bool whole = false;
};

/// A box in the scene graph. A parent owns its children, which are placed from its bottom-left
/// corner and share its transform, opacity and visibility.
class Node : public Owner {
 public:
  Node() = default;
  explicit Node(Size size) : size_(size) {}
  virtual ~Node();

  // The tree.

  template <class T>
  T& addChild(std::unique_ptr<T> child) {
    T& added = *child;
    adopt(std::move(child));
    return added;
  }
  template <class T>
  T& addChild(std::unique_ptr<T> child, int zOrder) {
    child->setZOrder(zOrder);
    return addChild(std::move(child));
  }
  /// Makes a child in place.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return addChild(std::make_unique<T>(std::forward<Args>(args)...));
  }

  /// Ends this node and all below it: their callbacks, timers and actions are dropped at once.
  /// Their memory stays until the frame ends, so a node may do this in its own callback.
  void removeFromParent();
  void removeAllChildren();
  /// Takes the node out of its parent alive, to be added elsewhere.
  std::unique_ptr<Node> detach();

  Node* parent() const { return parent_; }
  /// In the order in which they were added.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// By z-order; those below 0 are drawn before this node itself.
  const std::vector<Node*>& childrenInDrawingOrder() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder);

  // Geometry.

  /// Where the anchor stands in the parent.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { change(position_, position); }
  /// The point that is positioned, scaled and turned about, in fractions of the size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { change(anchor_, anchor); }
  Size size() const { return size_; }
  virtual void setSize(Size size) { change(size_, size); }
  /// A negative scale mirrors.
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { change(scale_, scale); }
  void setScale(float scale) { setScale({scale, scale}); }
  /// Clockwise, in degrees.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { change(rotation_, degrees); }
  /// In degrees; a positive x leans the top to the right.
  void setSkew(Vec2 degrees) { change(skew_, degrees); }

  Affine toParent() const;
  Affine toWorld() const;
  Vec2 worldToLocal(Vec2 point) const;
  /// The bounding box in the parent's coordinates, and on the canvas.
  Rect boundingBox() const { return toParent().apply(Rect::of(size_)); }
  Rect worldRect() const { return toWorld().apply(Rect::of(size_)); }

  // Appearance.

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  /// True when it is in the running scene, and it and all its ancestors are visible.
  bool isShown() const;
  /// From 0 to 1.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity) { change(opacity_, opacity); }
  /// Whether children are drawn and touched only within this node's box.
  bool clips() const { return clips_; }
  void setClips(bool clips) { change(clips_, clips); }

  /// Draws the node and all below it.
  void render(const Painter& parentPainter) const;
  virtual NodeContent content() const { return {"Node"}; }

  // Change over time.

  /// Actions go on while the node is hidden, and end with it.
  void runAction(const Action& action);
  void stopAllActions();
  bool hasActions() const { return !actions_.empty(); }
  /// Expires when the actions are stopped.
  Watch actionsWatch() const { return actionsOwner_.watch(); }

  // Touches.

  /// Adds a listener for a touch that goes down and comes up on the node, and enables touches. The
  /// listener goes with the node, so it may capture the node and its ancestors.
  void onTap(Callback listener);
  /// The same for the moment at which the finger goes down.
  void onTouchDown(Callback listener);
  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  /// Whether a touch does something here: the node listens for it, or is a control that acts by
  /// itself. A backdrop that only keeps touches from what is beneath doesn't.
  virtual bool answersTouches() const;
  /// Whether a touch that it takes is kept from the nodes beneath. It is, unless told otherwise.
  bool swallowsTouches() const { return swallowsTouches_; }
  void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

 protected:
  /// Draws the node's own content, in its own coordinates.
  virtual void draw(const Painter&) const {}
  /// Asks for a new frame after a change to what `draw` draws.
  void invalidate() const;
  template <class T>
  void change(T& property, const T& value) {
    if (property == value) return;
    property = value;
    invalidate();
  }

  /// Makes a data member part of this node, which renders it in `draw`. A part stands in this
  /// node's coordinates but is no child: lookups, touches and readers of the screen pass it by.
  void attachPart(Node& part) { part.parent_ = this; }

  /// While this is on, `onFrame` is called with the seconds since its last call: in every frame
  /// while the node is shown, and some ten times a second while it isn't.
  void setAnimating(bool animating);
  virtual void onFrame(double /*seconds*/) {}

  /// Whether a touch at this canvas point is on the node.
  virtual bool hitTest(Vec2 point) const;
  /// A node that captures also gets the touches that its descendants swallow, as a list must to
  /// scroll from its buttons. It calls `Stage::claimTouch` once the gesture is its own.
  virtual bool capturesTouches() const { return false; }
  /// Overriders that want `onTap` and `onTouchDown` to work call these first.
  virtual void onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled() {}
  /// A turn of the wheel over the node or a descendant, positive away from the player. Returns
  /// whether it was used.
  virtual bool onWheel(float /*notches*/) { return false; }

 private:
  friend class Stage;
  friend class TouchDispatcher;

  struct RunningAction {
    ActionRun run;
    double lastStep;
  };

  void adopt(std::unique_ptr<Node> child);
  void end();
  /// Steps actions and `onFrame` up to the given frame time. Returns whether more is to come.
  bool animate(double now);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  mutable std::vector<Node*> drawingOrder_;
  std::string name_;
  int tag_ = 0;
  int zOrder_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Vec2 skew_;
  float opacity_ = 1;
  bool visible_ = true;
  bool clips_ = false;

  std::vector<std::shared_ptr<RunningAction>> actions_;
  Owner actionsOwner_;
  /// The frame time of the last `onFrame`, while it is wanted.
  std::optional<double> lastFrame_;
  bool listedAsAnimated_ = false;

  bool touchEnabled_ = false;
  bool swallowsTouches_ = true;
  Signal<> tapped_;
  Signal<> touchedDown_;
};

}  // namespace vaxo
