#include "game/shell/login/name_entry.h"

#include "game/shell/loading/loading_manager.h"

namespace game {

NameEntry::NameEntry(ui::Widget& parent, std::string name, std::string layout, ui::Action onOK,
                     ui::Action onCancel)
    : PopupController_Blur(parent, std::move(name), std::move(layout)),
      ok(*this, "ok", std::move(onOK)),
      cancel(*this, "cancel", std::move(onCancel)) {
  // The busy overlay stops fingers, but not the enter key.
  input.onSubmit = [this] {
    if (on && !LoadingManager::instance().on) ok.onClick();
  };
}

void NameEntry::OpenEmpty() {
  input.text.clear();
  Open();
}

}  // namespace game
