/*
 * Holds back a server save until requests have stopped for a while. Live objects are listed in one
 * shared vector, through which the static calls reach them.
 */
#include "game/save/delayed_save.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"

namespace game {
namespace {

std::vector<DelayedSave*>& All() { return engine::Use<std::vector<DelayedSave*>>(); }

}  // namespace

DelayedSave::DelayedSave(double seconds) : seconds_(seconds) { All().push_back(this); }

// The list holds raw pointers, so an object must leave it before it dies.
DelayedSave::~DelayedSave() { std::erase(All(), this); }

void DelayedSave::Request() {
  // Without this an earlier wait would fire too. With 5 seconds, requests at 0 and 3 give one save
  // at 8.
  Stop();
  waiting_ = After(seconds_, [] {
    Debug::Log("서버 저장");
    DataManager::instance().CurrentCharacterSave(false);
  });
}

bool DelayedSave::AnyPending() { return std::ranges::any_of(All(), &DelayedSave::pending); }

void DelayedSave::StopAll() { std::ranges::for_each(All(), &DelayedSave::Stop); }

}  // namespace game
