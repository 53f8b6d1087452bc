#include "game/shell/widgets/back_stack.h"

#include <algorithm>

#include "platform/engine/app.h"

namespace game {

std::vector<BackStack::DisableDelegate>& BackStack::Entries() {
  std::vector<DisableDelegate>& entries = engine::Use<BackStack>().backStack;
  std::erase_if(entries, [](const DisableDelegate& entry) { return !entry.window_; });
  return entries;
}

void BackStack::PushBackStack(DisableDelegate close) { Entries().push_back(std::move(close)); }

void BackStack::NormalPopBackStack(const DisableDelegate& close) {
  std::vector<DisableDelegate>& entries = Entries();
  if (const auto oldest = std::ranges::find(entries, close); oldest != entries.end()) entries.erase(oldest);
}

void BackStack::EscapePopBackStack() {
  if (Entries().empty()) return;
  const engine::Action close = Entries().back().call_;
  close();
}

int BackStack::Count() { return static_cast<int>(Entries().size()); }

}  // namespace game
