#include "game/shell/widgets/tap_menu.h"

#include "game/shell/hub.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDistance = 300;

}  // namespace

void TapMenuGroup::TapSelect(TapMenu& tab) {
  std::erase(tapMenus, nullptr);
  for (const engine::Handle<TapMenu>& other : std::vector(tapMenus)) {
    if (!other) continue;
    // Several tabs may share one page, which must stay up when it is the selected tab's.
    const bool pageStays = other->panel == tab.panel;
    if (other->panel) other->panel->SetActive(pageStays);
    other->SetSelected(other == &tab);
  }
}

TapMenu::TapMenu(TapMenuGroup& group, std::string name, ui::Widget* panel, ui::Action function)
    : TapMenu(group, std::move(name), &group, panel, std::move(function)) {}

TapMenu::TapMenu(ui::Widget& parent, std::string name, TapMenuGroup* group, ui::Widget* panel,
                 ui::Action function)
    : Button(parent, std::move(name), [this] { Select(kFade); }),
      group(group),
      panel(panel),
      function(std::move(function)) {
  if (group) group->tapMenus.push_back(this);
}

void TapMenu::SetSelected(bool selected) {
  if (panel) on = selected;
  mark.SetActive(selected);
  if (selected && function) function();
}

bool TapMenu::Admits() const {
  return true;  // UNBUILT
}

void TapMenu::Select(int animationCode) {
  if (!Admits() || !group) return;
  group->TapSelect(*this);
  if (!panel || (animationCode != kSlide && animationCode != kFade)) return;

  entrance_.Complete();
  panel->alpha = 0;
  entrance_ = panel->Sequence().RealTime().Then(panel->To(panel->alpha, 1, kFadeSeconds));
  if (animationCode == kSlide)
    entrance_.With(panel->From(panel->offset, {-kSlideDistance, 0}, kSlideSeconds));
}

}  // namespace game
