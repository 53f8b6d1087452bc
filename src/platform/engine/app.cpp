#include "platform/engine/app.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <atomic>
#include <chrono>

#include "platform/engine/scheduler.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

constexpr double kLongestCatchUp = 0.5;
constexpr std::size_t kFaultsKept = 100;

thread_local App* current = nullptr;

std::int64_t SystemClock() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int NewTypeIndex() {
  static std::atomic<int> count;
  return count++;
}

void ThrowMissing(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(fmt::format("there is no {} here", name ? name.get() : type.name()));
}

App::Scope::Scope(App& app) : previous_(std::exchange(current, &app)) {}
App::Scope::~Scope() { current = previous_; }

App::App() : App(Options{}) {}

App::App(Options options)
    : options_(std::move(options)),
      random_(options_.seed),
      scheduler_(std::make_unique<Scheduler>()),
      world_(std::make_unique<World>()) {
  if (!options_.wallClock) options_.wallClock = SystemClock;
  if (!options_.log) options_.log = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
}

App::~App() {
  {
    const Scope scope(*this);
    *scheduler_ = {};
    world_->Abandon();
    while (!owned_.empty()) {
      auto [typeIndex, object] = std::move(owned_.back());
      owned_.pop_back();
      object.reset();
      Slot(typeIndex) = nullptr;
    }
  }
  if (current == this) current = nullptr;
}

App& App::Current() {
  if (current == nullptr) ThrowMissing(typeid(App));
  return *current;
}

App* App::CurrentOrNull() { return current; }

void App::MakeCurrent() { current = this; }

void App::Step() {
  if (quit_) return;
  const Scope scope(*this);
  ++frame_;
  deltaTime_ = kStep * timeScale;
  gameTime_ += deltaTime_;

  world_->RunFirstFrames();
  TellServices(&Service::BeginFrame);
  world_->RunFrame();
  scheduler_->Step();
  world_->RunLateFrame();
  TellServices(&Service::AfterLogic);
  world_->DestroyDoomed();
  world_->ChangeScenes([this] { return std::ranges::any_of(services_, &Service::HoldsScene); });
  TellServices(&Service::EndFrame);
}

int App::Advance(double seconds) {
  unspentTime_ = std::min(unspentTime_ + seconds, kLongestCatchUp);
  int steps = 0;
  for (; unspentTime_ + kTimeTolerance >= kStep && !quitRequested_; unspentTime_ -= kStep, ++steps) Step();
  return steps;
}

void App::Pause() {
  const Scope scope(*this);
  world_->TellPaused();
  TellServices(&Service::EndFrame);
  TellServices(&Service::Pause);
}

void App::Resume() {
  const Scope scope(*this);
  TellServices(&Service::Resume);
  world_->TellResumed();
  TellServices(&Service::EndFrame);
}

void App::Quit() {
  if (std::exchange(quit_, true)) return;
  const Scope scope(*this);
  world_->Quit();
  TellServices(&Service::EndFrame);
  TellServices(&Service::Quit);
}

void App::ReportFault() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  Log("Fault: " + what);
  if (faults.size() == kFaultsKept) faults.erase(faults.begin());
  faults.push_back(std::move(what));
}

void*& App::Slot(int typeIndex) {
  if (typeIndex >= std::ssize(slots_)) slots_.resize(typeIndex + 1);
  return slots_[typeIndex];
}

void App::TellServices(void (Service::*event)()) {
  // By index: a service may bring another into being.
  for (std::size_t i = 0; i < services_.size(); ++i) Guard([&] { (services_[i]->*event)(); });
}

}  // namespace engine
