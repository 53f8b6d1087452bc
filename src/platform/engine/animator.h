#pragma once

#include "platform/engine/animator_controller.h"
#include "platform/engine/object.h"

namespace engine {

// Runs a controller (docs/art.md): it keeps the state and the time, and fires the clips' events. Poses are
// the view's business, so without a screen none is computed. With a controller that has no transitions it is
// a plain clip player. Switching it off returns it to its first state; parameters stay.
class Animator : public Component {
 public:
  using Handler = std::function<void(const ClipEvent&)>;
  // A place in a clip.
  struct Cursor {
    const AnimatorState* state = nullptr;
    double time = 0;  // fraction of the clip
  };

  Animator() = default;
  explicit Animator(std::string_view controller) { SetController(controller); }

  // Starts the controller's first state. Parameters that were set keep their values.
  void SetController(std::string_view name);
  // `controller` must outlive this animator.
  void SetController(const AnimatorController& controller);
  const AnimatorController* controller() const { return controller_; }

  // What an event does; one without a handler is ignored. An event fires once each time its clip passes it,
  // at any speed, during the animator's own turn in the frame.
  void On(std::string event, Handler handler);
  void On(std::string event, Action action);

  // Starts the state from its beginning, also when it is the current one. An unknown name throws.
  void Play(std::string_view state, float fade = 0.1f);
  bool HasState(std::string_view state) const { return controller_ && controller_->FindState(state) >= 0; }
  // Empty without a controller.
  std::string_view stateName() const { return current_.state ? current_.state->name : std::string_view(); }
  bool InState(std::string_view state) const { return stateName() == state; }

  // A parameter that was never set is 0.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  // The picture is `current`, blended with `previousWeight` of `previous`.
  const Cursor& current() const { return current_; }
  const Cursor& previous() const { return previous_; }
  float previousWeight() const { return fadeLeft_ > 0 ? fadeLeft_ / fade_ : 0; }

  float speed = 1;  // below 0 counts as 0
  bool realTime = false;

 private:
  void OnFrame() override;
  void OnDisabled() override;
  void Enter(int state, float fade);
  void Advance(double seconds);
  bool FireDueEvents();
  bool Leaves(const AnimatorTransition& transition) const;
  double NextExit() const;
  bool TakeTransition(bool atExit);

  const AnimatorController* controller_ = nullptr;
  std::vector<AnimatorParameter> parameters_;
  std::vector<std::pair<std::string, Handler>> handlers_;
  Cursor current_, previous_;
  int stateIndex_ = 0;
  int entries_ = 0;  // tells a running event loop that its state was left
  std::size_t nextEvent_ = 0;
  float fade_ = 0;
  float fadeLeft_ = 0;
};

}  // namespace engine
