#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/random.h"

namespace engine {

class Scheduler;
class World;

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kStep = 1.0 / kFramesPerSecond;

// A run-wide part of an App that takes part in the frame: the save store, the backend client, the screen.
class Service {
 public:
  virtual ~Service() = default;

  // Before any component runs: deliver input and replies.
  virtual void BeginFrame() {}
  // After components, tweens and routines, while everything destroyed in this frame still exists.
  virtual void AfterLogic() {}
  // After destruction and scene changes. It also follows the callbacks of a pause, a resume and the quit.
  virtual void EndFrame() {}
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void Quit() {}
  // While true, a scene load that replaces all scenes waits.
  virtual bool HoldsScene() const { return false; }
};

int NewTypeIndex();
template <class T>
int TypeIndex() {
  static const int index = NewTypeIndex();
  return index;
}
[[noreturn]] void ThrowMissing(const std::type_info& type);

// One running game. It owns everything, so that several can live in one process.
class App {
 public:
  struct Options {
    std::uint64_t seed = 1;
    // Milliseconds since 1970 in UTC, as the device's clock has it. By default the system's.
    std::function<std::int64_t()> wallClock;
    // Receives each console line. By default they go to the standard error.
    std::function<void(std::string_view)> log;
  };

  // Makes an App the current one of this thread for as long as the scope lasts.
  class Scope {
   public:
    explicit Scope(App& app);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    App* previous_;
  };

  App();
  explicit App(Options options);
  App(const App&) = delete;
  // Runs no callback: without `Quit` first, this is what a crash does to the game.
  ~App();

  // The App being stepped. Throws when there is none.
  static App& Current();
  // The same, or null outside any App, as on a server's own threads.
  static App* CurrentOrNull();
  // Makes this the current App until another is made current; for hosts and tests, which call in between
  // frames.
  void MakeCurrent();

  // Runs one frame.
  void Step();
  // Runs the frames that `seconds` of real time have made due, and returns how many. Time beyond half a
  // second is dropped, so that a stall is not followed by a long rush.
  int Advance(double seconds);
  void Pause();
  void Resume();
  // Asks the host to call `Quit` after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Tells every component, ends the scenes, then tells the services. Later steps do nothing.
  void Quit();

  std::int64_t frame() const { return frame_; }
  double realTime() const { return static_cast<double>(frame_) * kStep; }
  double gameTime() const { return gameTime_; }
  double deltaTime() const { return deltaTime_; }
  std::int64_t utcMilliseconds() const { return options_.wallClock(); }
  // Scales game time from the next frame on; 0 freezes it.
  float timeScale = 1;

  Random& random() { return random_; }
  World& world() { return *world_; }
  Scheduler& scheduler() { return *scheduler_; }

  void Log(std::string_view line) const { options_.log(line); }
  // Logs the exception being handled, and keeps its text.
  void ReportFault();
  // The most recent faults. Tests expect none, or clear those they provoked.
  std::vector<std::string> faults;

  // Hands the App a run-wide object, to be found as a `T`. These are deleted in reverse order, after all
  // scenes.
  template <class T>
  T& Provide(std::shared_ptr<T> object) {
    Slot(TypeIndex<T>()) = object.get();
    if constexpr (std::is_base_of_v<Service, T>) services_.push_back(object.get());
    owned_.push_back({TypeIndex<T>(), object});
    return *object;
  }
  template <class T>
  T* Find() {
    return static_cast<T*>(Slot(TypeIndex<T>()));
  }
  // Where the one object of a type is noted.
  void*& Slot(int typeIndex);

 private:
  void TellServices(void (Service::*event)());

  Options options_;
  Random random_;
  std::int64_t frame_ = 0;
  double gameTime_ = 0;
  double deltaTime_ = kStep;
  double unspentTime_ = 0;
  bool quitRequested_ = false;
  bool quit_ = false;
  std::vector<void*> slots_;
  std::vector<std::pair<int, std::shared_ptr<void>>> owned_;
  std::vector<Service*> services_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<World> world_;
};

// The current App's one `T`: a service, or any other state that lasts for the run. A type that needs no
// arguments is made on first use; any other must have been provided.
template <class T>
T& Use() {
  App& app = App::Current();
  if (T* found = app.Find<T>()) return *found;
  if constexpr (std::is_default_constructible_v<T>) {
    return app.Provide(std::make_shared<T>());
  } else {
    ThrowMissing(typeid(T));
  }
}

// Runs `action`; an exception from it is reported as a fault and goes no further.
template <class F>
void Guard(F&& action) {
  try {
    action();
  } catch (...) {
    App::Current().ReportFault();
  }
}

// The clocks of the current App.
inline float DeltaTime() { return static_cast<float>(App::Current().deltaTime()); }
inline double GameTime() { return App::Current().gameTime(); }
inline double RealTime() { return App::Current().realTime(); }
inline std::int64_t FrameCount() { return App::Current().frame(); }
inline std::int64_t UtcMilliseconds() { return App::Current().utcMilliseconds(); }
inline float TimeScale() { return App::Current().timeScale; }
inline void SetTimeScale(float scale) { App::Current().timeScale = scale; }

}  // namespace engine
