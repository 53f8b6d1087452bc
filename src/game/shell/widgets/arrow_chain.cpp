#include "game/shell/widgets/arrow_chain.h"

namespace game {

AutoArrow::AutoArrow(ui::Widget& parent, std::string name, float time)
    : Panel(parent, std::move(name), ui::kHidden), time(time) {
  onShown = [this] { Start(LightNext()); };
}

engine::Routine AutoArrow::LightNext() {
  co_await engine::Seconds(time);
  if (nextArrow) nextArrow->Restart();
}

ArrowInit::ArrowInit(ui::Widget& parent, std::string name, int arrows, float secondsEach)
    : List(parent, std::move(name)) {
  for (int i = 0; i < arrows; ++i) Add(secondsEach);
  for (int i = 0; i < arrows; ++i) (*this)[i].nextArrow = &(*this)[(i + 1) % arrows];
  onShown = [this] {
    for (int i = 0; i < size(); ++i) (*this)[i].SetActive(i == 0);
  };
}

}  // namespace game
