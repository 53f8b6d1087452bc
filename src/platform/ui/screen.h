#pragma once

#include <memory>
#include <optional>

#include "platform/engine/app.h"
#include "platform/ui/widget.h"

namespace ui {

class Control;

// The canvases of one App, and the player's input to them. Input is posted, and applied at the start of the
// next frame, so that whatever it causes belongs to that frame.
class Screen : public engine::Service {
 public:
  // In drawing order.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  // The widget at a path such as "bag/side/blacksmith/menu/pages/reinforce/normal", or null.
  Widget* Find(std::string_view path) const;
  // Why a finger could not use this widget; empty when it could.
  std::string Obstacle(const Widget& widget) const;
  std::vector<Control*> ReachableControls() const;

  void Post(Action input) { posted_.push_back(std::move(input)); }
  void PostBackKey();
  // Any press, at its place on the canvas; and any other key.
  void PostTouch(Vec2 position);
  void PostKey();

  // What happened in this frame.
  bool backPressed() const { return backPressed_; }
  const std::optional<Vec2>& touch() const { return touch_; }
  bool anyInput() const { return anyInput_; }

  // Gives the fixed labels of layouts their text. Raise `language` to have them all asked for again.
  std::function<std::string(std::string_view slug)> translate;
  int language = 0;
  // Called for every click of a button or toggle, before its own action.
  Action onTap;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  // Deletes the widget at the end of the frame.
  void Discard(std::unique_ptr<Widget> widget) { discarded_.push_back(std::move(widget)); }

 private:
  void BeginFrame() override;
  void AfterLogic() override { discarded_.clear(); }
  // The visible widgets from the topmost blocking panel on, in drawing order.
  std::vector<Widget*> Exposed() const;

  std::vector<Canvas*> canvases_;
  std::vector<Action> posted_;
  std::vector<std::unique_ptr<Widget>> discarded_;
  std::optional<Vec2> touch_;
  bool backPressed_ = false;
  bool anyInput_ = false;
};

inline Screen& TheScreen() { return engine::Use<Screen>(); }

}  // namespace ui
