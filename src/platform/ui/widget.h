#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/owner.h"

// Widgets are plain state. The window shows whatever their fields say, and calls their input operations.
namespace ui {

using engine::Action;
using engine::Color;
using engine::Vec2;

enum class Kind {
  Canvas,
  Panel,
  Text,
  Image,
  Button,
  Toggle,
  Slider,
  Input,
  Dropdown,
  List,
  Joystick,
  ColorPicker,
  Viewport,
  Video
};

// Passed last to a constructor for a widget that starts switched off.
enum class Initially { Shown, Hidden };
inline constexpr Initially kHidden = Initially::Hidden;

// A node of the interface tree. It belongs to whatever has it as a member, and leaves the tree when that
// goes.
class Widget : public engine::Owner {
 public:
  ~Widget() override;

  Kind kind() const { return kind_; }
  // Unique among its siblings: layouts and paths use it.
  const std::string& name() const { return name_; }
  // The names from the window down to this widget, such as "bag/side/blacksmith/menu/pages/reinforce/normal".
  // Canvases are left out.
  std::string Path() const;
  Widget* parent() const { return parent_; }
  // In drawing order.
  const std::vector<Widget*>& children() const { return children_; }
  Widget* Child(std::string_view name) const;
  void SetParent(Widget& parent);
  // Draws it after its siblings.
  void Raise();

  // Its own switch, and whether that and the switches of all ancestors are on.
  bool active() const { return active_; }
  bool visible() const { return visible_; }
  // Switching off stops the routines of this widget and of all below it.
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  // Off, then on: starts its animation anew.
  void Restart();
  // How often it has become visible, so that a layout notices a restart within one frame.
  int showings() const { return showings_; }

  // Alpha, scale, offset and rotation apply to its children too.
  float alpha = 1;
  // White leaves the layout's own colours.
  Color tint;
  Vec2 scale{1};
  // From its laid-out place, in pixels of the 1920x1080 canvas; y grows downwards.
  Vec2 offset{};
  // Degrees, clockwise.
  float rotation = 0;

  // Neither it nor its children take input: for a window that is still on screen while it closes.
  bool inert = false;

  // Called when it becomes visible, and when it stops being so.
  Action onShown, onHidden;

 protected:
  Widget(Kind kind, Widget* parent, std::string name, Initially initially = Initially::Shown);
  virtual void OnVisibilityChanged() {}

 private:
  friend class ListBase;
  void Attach(Widget& parent);
  void Detach();
  void UpdateVisible();
  void MarkVisible(std::vector<engine::Handle<Widget>>& changed);
  void ExpireAll();

  Kind kind_;
  bool active_;
  bool visible_;
  int showings_ = 0;
  std::string name_;
  Widget* parent_ = nullptr;
  std::vector<Widget*> children_;
};

// A group of widgets, or a piece of decoration that is only shown and hidden.
class Panel : public Widget {
 public:
  Panel(Widget& parent, std::string name, Initially initially = Initially::Shown);
  // With a layout of its own: a QML file, named from src/desktop/qml, that fills the area of `parent`.
  Panel(Widget& parent, std::string name, std::string layout, Initially initially = Initially::Shown);

  std::string layout;
  // While visible it takes all input from whatever is drawn before it. It is raised whenever it is shown.
  bool blocking = false;
  // Its layout is made while it is still hidden, a little in each frame, so that its first showing is as
  // quick as the later ones. For large windows that are opened soon.
  bool early = false;

 protected:
  void OnVisibilityChanged() override;
};

// A root of the tree, as large as the screen. Canvases are drawn by ascending `order`.
class Canvas : public Widget {
 public:
  Canvas(std::string name, int order);
  ~Canvas() override;

  const int order;
  // A disabled canvas is neither drawn nor touched, but its widgets stay as they are.
  bool enabled = true;
  // Its panels are windows: the one shown last is drawn over the others, whichever of them opened it.
  bool stacksWindows = false;
};

}  // namespace ui
