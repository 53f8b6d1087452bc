/*
 * Mirrors a widget for QML and carries input back to it. Sync takes a fresh Look, compares it with
 * the stored one and raises moved, changed or both; once QML has asked for the child model, Sync
 * keeps that current too. Input goes the other way: methods such as press and slide hand a closure
 * to Post, which queues it on the Screen instead of touching the widget during the QML call. The
 * widget may vanish in the meantime, so Sync and Post test the handle.
 */
#include "desktop/bridge/widget_state.h"

#include "desktop/bridge/bridge.h"
#include "desktop/bridge/widget_model.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace desktop {
namespace {

Look WithMotionOf(const Look& source, Look look) {
  look.alpha = source.alpha;
  look.scale = source.scale;
  look.offset = source.offset;
  look.rotation = source.rotation;
  return look;
}

}  // namespace

WidgetState::WidgetState(Bridge& bridge, ui::Widget* widget, Role role, QObject* parent)
    : QObject(parent), bridge_(bridge), widget_(widget), role_(role) {
  Sync();
}

QAbstractItemModel* WidgetState::childModel() {
  if (!children_) {
    // Set before SyncChildren, which fills the model through this member.
    children_ = new WidgetModel(bridge_, this);
    SyncChildren();
  }
  return children_;
}

void WidgetState::Sync() {
  if (!widget_) return;
  // Also while hidden, so that no delegate outlives its widget.
  if (children_) SyncChildren();
  // Most windows are closed most of the time, and nothing else of theirs is worth comparing.
  if (!shown && !widget_->visible()) return;
  Look now = LookOf(*widget_);
  if (role_ == Role::AtRest) {
    // A default Look supplies the resting values, since the host already applies the real ones and
    // they would otherwise count twice.
    now = WithMotionOf({}, now);
    now.blocking = false;
  }
  if (now == look()) return;
  // The old look with the new motion differs from the old look just when the motion changed; the
  // next line swaps the parts to test everything else. Both must run before the stored look is
  // overwritten.
  const bool hasMoved = WithMotionOf(now, look()) != look();
  const bool hasChanged = WithMotionOf(look(), now) != look();
  static_cast<Look&>(*this) = std::move(now);
  if (hasMoved) Q_EMIT moved();
  if (hasChanged) Q_EMIT changed();
}

void WidgetState::SyncChildren() {
  if (!widget_) return;
  if (widget_->kind() == ui::Kind::List) return children_->FollowByPosition(widget_->children());
  std::vector<ui::Widget*> pages = widget_->children();
  std::erase_if(pages, [](const ui::Widget* child) { return LayoutOf(*child).empty(); });
  children_->FollowByIdentity(pages);
}

template <class T, class Input>
void WidgetState::Post(Input input, bool always) {
  // The type is tested now, which lets the queued closure use static_cast. The closure holds its
  // own handle and not `this`, so it can run after this state is gone, and it tests the handle and
  // the reach at that moment.
  if (bridge_.probing() || !dynamic_cast<T*>(widget_.get())) return;
  ui::Screen* screen = bridge_.screen();
  screen->Post([screen, widget = widget_, input, always] {
    if (widget && (always || screen->Obstacle(*widget).empty())) input(static_cast<T&>(*widget));
  });
}

void WidgetState::press() {
  // While the Bridge is probing, a press reports the widget it hit and does nothing to it.
  if (bridge_.probing()) return bridge_.NoteProbed(widget_.get());
  Post<ui::Button>([](ui::Button& button) { button.Press(); });
}

void WidgetState::release(bool inside) {
  // A window that opened over a held button takes the click away, but not the release.
  Post<ui::Button>(
      [inside](ui::Button& button) { button.Release(inside && ui::TheScreen().Obstacle(button).empty()); },
      true);
  // Post drops input meant for another type, so the calls for a Button and a Toggle can stand side
  // by side.
  if (inside) Post<ui::Toggle>([](ui::Toggle& toggle) { toggle.Tap(); });
}

void WidgetState::slide(float share) {
  // A share of 0.25 on a slider from 20 to 60 sets 30.
  Post<ui::Slider>(
      [share](ui::Slider& slider) { slider.Set(std::lerp(slider.minimum(), slider.maximum(), share)); });
}

void WidgetState::type(const QString& typed) {
  // Noting what the field holds makes the next comparison correct it, should the game refuse or clear the
  // text.
  text = typed;
  Post<ui::Input>([typed](ui::Input& input) { input.Type(typed.toStdString()); });
}

void WidgetState::submit() {
  Post<ui::Input>([](ui::Input& input) { input.Submit(); });
}

void WidgetState::choose(int option) {
  Post<ui::Dropdown>([option](ui::Dropdown& dropdown) { dropdown.Choose(option); });
}

void WidgetState::steer(float right, float up) {
  Post<ui::Joystick>([right, up](ui::Joystick& joystick) { joystick.Move({right, up}); });
}

void WidgetState::letGo() {
  // Passing true lets the stick go even when something has come to cover it; otherwise the release
  // would be dropped.
  Post<ui::Joystick>([](ui::Joystick& joystick) { joystick.Release(); }, true);
}

void WidgetState::pick(const QColor& picked) {
  Post<ui::ColorPicker>([picked](ui::ColorPicker& picker) {
    picker.Pick({picked.redF(), picked.greenF(), picked.blueF()});
  });
}

void WidgetState::drag(float right, float down) {
  Post<ui::Viewport>([right, down](ui::Viewport& viewport) { viewport.Drag({right, down}); });
}

void WidgetState::markPrepared() {
  // Set at once and not queued, so it takes effect while probing as well.
  if (auto* video = dynamic_cast<ui::Video*>(widget_.get())) video->prepared = true;
}

}  // namespace desktop
