#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/engine/owner.h"

namespace game {

// The close operations of the open windows, newest last, for the back key. A window pushes its close when it
// opens and pops it in that close:
//
//   BackStack::PushBackStack(this, &Shop::Close);
//   BackStack::NormalPopBackStack(this, &Shop::Close);
//
// Entries may repeat, and they go with their object.
class BackStack {
 public:
  // One operation of one object. Two are equal when they name the same of both.
  class DisableDelegate {
   public:
    template <class Window, class Base>
    DisableDelegate(Window* window, void (Base::*close)())
        : window_(window),
          operation_(std::bit_cast<Operation>(close)),
          call_([window, close] { (window->*close)(); }) {}

    bool operator==(const DisableDelegate& other) const {
      return window_ == other.window_ && operation_ == other.operation_;
    }

   private:
    friend class BackStack;
    using Operation = std::array<std::uintptr_t, 2>;

    engine::Handle<engine::Owner> window_;
    Operation operation_;
    engine::Action call_;
  };

  static void PushBackStack(DisableDelegate close);
  // Removes the oldest equal entry, if there is one.
  static void NormalPopBackStack(const DisableDelegate& close);
  // Runs the newest entry, which removes itself.
  static void EscapePopBackStack();
  static int Count();

  static void PushBackStack(auto* window, auto close) { PushBackStack({window, close}); }
  static void NormalPopBackStack(auto* window, auto close) { NormalPopBackStack({window, close}); }

 private:
  static std::vector<DisableDelegate>& Entries();

  std::vector<DisableDelegate> backStack;
};

}  // namespace game
