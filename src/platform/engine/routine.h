#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// A flow that waits and goes on in later frames:
//
//   engine::Routine Blink() {
//     lamp.Show();
//     co_await engine::Seconds(0.5f);
//     co_await FadeOut();  // another routine, to its end
//   }
//   blinking = Start(Blink());
//
// Calling the function only prepares the routine; `Owner::Start` runs it up to its first wait. Write routines
// as member functions that take their arguments by value: references and lambda captures do not live through
// a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct BackToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    BackToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume();

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A started routine or timer. It reads as true until that has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool running() const;
  explicit operator bool() const { return running(); }
  // A routine that stops itself runs on to its next wait, and ends there.
  void Stop();

 private:
  std::shared_ptr<RoutineState> state_;
};

// What a routine can wait for. Every wait lasts at least until the next frame.
struct Wait {
  bool realTime = false;
  double seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {true, 0}; }
inline Wait Seconds(double seconds) { return {false, seconds}; }
inline Wait RealSeconds(double seconds) { return {true, seconds}; }

// Goes on at once when the condition already holds. Capture only `this`, references and plain numbers: GCC 12
// destroys other captures twice inside a `co_await` expression.
Routine Until(std::function<bool()> condition);

}  // namespace engine
