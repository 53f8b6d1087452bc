#pragma once

#include "game/shell/settings/level_taps.h"
#include "game/shell/settings/localized_drop_down.h"
#include "platform/engine/object.h"

namespace game {

// The tab of push notices and language.
class AlertSetting : public engine::Component {
 public:
  explicit AlertSetting(ui::Widget& pages);

  void PushButton(int level);
  // Asks first. The change then leads back to character select.
  void LanguageSetting(int code);
  void LanguageSettingCancel() { languageCode = prevLanguageCode; }
  void LanguageSettingOK();
  void SettingSave();

  // 1 is on.
  int push_level = 0;
  int languageCode = 0;
  int prevLanguageCode = 0;
  ui::Panel page;
  LevelTaps pushTaps{page, "push", 2, [this](int level) { PushButton(level); }};

 private:
  void OnFirstFrame() override;
  void ShowLanguage();

  LocalizedDropDown languages{page, "language", [this](int code) { LanguageSetting(code); }};
};

}  // namespace game
