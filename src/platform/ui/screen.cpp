/*
 * Keeps the canvases in drawing order, finds widgets on them and gathers the input of each frame.
 * One walk over the enabled canvases decides which widgets are exposed, and both the list of
 * reachable controls and the explanation of an obstacle rest on it. Input is queued as actions and
 * takes effect when the next frame begins.
 */
#include "platform/ui/screen.h"

#include <algorithm>

#include "platform/ui/controls.h"

namespace ui {
namespace {

// Follows a path such as "window/close" one name at a time, and gives null as soon as a name has
// no child.
Widget* Descend(Widget& from, std::string_view path) {
  const std::size_t slash = path.find('/');
  Widget* child = from.Child(path.substr(0, slash));
  return child && slash != path.npos ? Descend(*child, path.substr(slash + 1)) : child;
}

void CollectExposed(Widget& widget, std::vector<Widget*>& exposed) {
  if (!widget.active()) return;
  // A blocking panel covers all that was collected before it, its own ancestors included. What the
  // walk meets later lies above it and is added as usual.
  if (widget.kind() == Kind::Panel && static_cast<Panel&>(widget).blocking) exposed.clear();
  exposed.push_back(&widget);
  for (Widget* child : widget.children()) CollectExposed(*child, exposed);
}

}  // namespace

void Screen::Add(Canvas& canvas) {
  // A canvas goes behind those of equal order in the list, so among equals the one added last is
  // on top.
  canvases_.insert(std::ranges::upper_bound(canvases_, canvas.order, {}, &Canvas::order), &canvas);
}

Widget* Screen::Find(std::string_view path) const {
  // Paths start below the canvas and do not name it. The canvas with the lowest order wins when
  // several have the path.
  for (Canvas* canvas : canvases_) {
    if (Widget* found = Descend(*canvas, path)) return found;
  }
  return nullptr;
}

std::vector<Widget*> Screen::Exposed() const {
  std::vector<Widget*> exposed;
  for (Canvas* canvas : canvases_) {
    if (canvas->enabled) CollectExposed(*canvas, exposed);
  }
  return exposed;
}

// Explains why a widget cannot be used; an empty text means that nothing is in the way. Hidden
// ancestors and disabled canvases come first, as they give a more exact reason than absence from
// the exposed widgets.
std::string Screen::Obstacle(const Widget& widget) const {
  for (const Widget* above = &widget; above; above = above->parent()) {
    if (!above->active()) return above->Path() + " is hidden";
    const auto* canvas = dynamic_cast<const Canvas*>(above);
    if (canvas && !canvas->enabled) return "the canvas " + canvas->name() + " is disabled";
  }
  if (const auto* control = dynamic_cast<const Control*>(&widget); control && !control->Usable()) {
    return widget.Path() + " is disabled";
  }
  const std::vector<Widget*> exposed = Exposed();
  if (std::ranges::find(exposed, &widget) != exposed.end()) return {};
  // Once a blocking panel has emptied the list, the front is the last such panel.
  return exposed.empty() ? "it is on no canvas" : "it lies under " + exposed.front()->Path();
}

std::vector<Control*> Screen::ReachableControls() const {
  std::vector<Control*> controls;
  for (Widget* widget : Exposed()) {
    if (auto* control = dynamic_cast<Control*>(widget); control && control->Usable())
      controls.push_back(control);
  }
  return controls;
}

void Screen::PostBackKey() {
  Post([this] { backPressed_ = true; });
}

void Screen::PostTouch(Vec2 position) {
  Post([this, position] { touch_ = position; });
}

// The empty action has no effect of its own, but its presence in the queue makes `anyInput_` true.
void Screen::PostKey() {
  Post([] {});
}

void Screen::BeginFrame() {
  // The state of the previous frame must be cleared before the actions run, because they set it
  // anew. Of several touches in one frame the last one stays.
  backPressed_ = false;
  touch_.reset();
  anyInput_ = !posted_.empty();
  // Takes the queue away first, so an action posted while these run waits for the next frame.
  for (const Action& input : std::exchange(posted_, {})) engine::Guard(input);
}

}  // namespace ui
