#pragma once

#include "platform/ui/widget.h"

namespace engine {
class Object;
}

namespace ui {

class Text : public Widget {
 public:
  Text(Widget& parent, std::string name, Initially initially = Initially::Shown);

  std::string text;
  // Whether <color=...> and <size=...> are understood. It must be off for anything another player wrote.
  bool markup = true;
};

class Image : public Widget {
 public:
  Image(Widget& parent, std::string name, Initially initially = Initially::Shown);

  // A picture's name, such as "icon/broadsword/steel". A bar needs none.
  std::string picture;
  // The share that is drawn, 0 to 1.
  float fill = 1;
};

// A widget that takes input.
class Control : public Widget {
 public:
  bool interactable = true;
  // Interactable, and not within anything inert.
  bool Usable() const;

 protected:
  using Widget::Widget;
};

class Button : public Control {
 public:
  Button(Widget& parent, std::string name, Action onClick = {}, Initially initially = Initially::Shown);

  // A press is always followed by a release, also when the button is hidden meanwhile.
  Action onClick, onPress, onRelease;
  bool held() const { return held_; }

  void Press();
  // With the pointer still on the button this is a click too.
  void Release(bool inside);

 private:
  void OnVisibilityChanged() override;

  bool held_ = false;
};

class Toggle;

// Toggles of which at most one is on.
class ToggleGroup : public engine::Tracked {
 public:
  void Add(Toggle& toggle);
  // The position, in the order of adding, of the one that is on; -1 for none.
  int selected() const;

  // Whether a tap on the one that is on switches it off.
  bool allowNone = false;

 private:
  friend class Toggle;
  std::vector<engine::Handle<Toggle>> toggles_;
};

class Toggle : public Control {
 public:
  Toggle(Widget& parent, std::string name, std::function<void(bool)> onChanged = {});

  std::function<void(bool)> onChanged;
  bool on() const { return on_; }
  void Set(bool on) { Change(on, true); }
  void SetSilently(bool on) { Change(on, false); }

  void Tap();

 private:
  friend class ToggleGroup;
  void Change(bool on, bool notify);

  bool on_ = false;
  engine::Handle<ToggleGroup> group_;
};

// Its value always lies within its limits.
class Slider : public Control {
 public:
  Slider(Widget& parent, std::string name, std::function<void(float)> onChanged = {});

  std::function<void(float)> onChanged;
  bool wholeNumbers = false;
  float value() const { return value_; }
  float minimum() const { return minimum_; }
  float maximum() const { return maximum_; }
  void Set(float value);
  void SetSilently(float value);
  // Calls `onChanged` when the new limits move the value.
  void SetLimits(float minimum, float maximum);

 private:
  float value_ = 0, minimum_ = 0, maximum_ = 1;
};

class Input : public Control {
 public:
  Input(Widget& parent, std::string name, Action onChanged = {});

  std::string text;
  // In characters; 0 is no limit.
  int limit = 0;
  bool password = false;
  // `onSubmit` is the enter key.
  Action onChanged, onSubmit;

  // Replaces the text as the player would.
  void Type(std::string typed);
  void Submit();
};

class Dropdown : public Control {
 public:
  Dropdown(Widget& parent, std::string name, std::function<void(int)> onChanged = {});

  std::vector<std::string> options;
  int value = 0;
  std::function<void(int)> onChanged;

  void Choose(int index);
};

class Joystick : public Control {
 public:
  Joystick(Widget& parent, std::string name);

  bool held() const { return held_; }
  // x is right and y is up; no longer than 1.
  Vec2 axis() const { return axis_; }

  void Move(Vec2 axis);
  void Release();

 private:
  void OnVisibilityChanged() override { Release(); }

  bool held_ = false;
  Vec2 axis_{};
};

class ColorPicker : public Control {
 public:
  ColorPicker(Widget& parent, std::string name, std::function<void(Color)> onChanged = {});

  Color color;
  std::function<void(Color)> onChanged;

  void Pick(Color picked);
};

// Shows the world as a camera of its own sees it.
class Viewport : public Control {
 public:
  Viewport(Widget& parent, std::string name);

  // The object that carries the camera.
  engine::Handle<engine::Object> camera;
  // The pointer's movement, in canvas pixels.
  std::function<void(Vec2)> onDrag;

  void Drag(Vec2 movement);
};

class Video : public Widget {
 public:
  Video(Widget& parent, std::string name);

  // A file of the built-in content.
  std::string source;
  bool playing = false;
  // Set by the window once the source can play.
  bool prepared = false;
};

}  // namespace ui
