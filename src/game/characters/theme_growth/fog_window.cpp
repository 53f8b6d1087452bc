/*
 * Draws the theme growth window and passes its taps on to the manager. `FOGManager` holds the
 * current theme, the previewed level, the pending experience and the cost; `FOGWindow::Refresh`
 * reads them, so they must be up to date before it is called. A tap on an unlocked list row goes
 * to `ThemeSelect`, and the buttons bound in the constructor go to `AutoBatch`, `LevelUp` and
 * `Close`.
 */
#include "game/characters/theme_growth/fog_window.h"

#include <fmt/core.h>

#include "game/characters/level/level_system.h"
#include "game/characters/theme_growth/fog_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/map_db.h"

namespace game {
namespace {

constexpr float kThemeFadeSeconds = 0.5f, kMenuSeconds = 0.2f, kFadeOutSeconds = 0.1f;
const ui::Vec2 kMenuAway{-1145, 46};

int MapThemeCount() { return static_cast<int>(MapDB::instance().mapThemes.size()); }

}  // namespace

FOGMenu::FOGMenu(ui::Widget& parent, std::string name, int id)
    : Button(parent, std::move(name), [this] { Selected(); }), id(id), isNew(id >= MapThemeCount()) {}

bool FOGMenu::Unlocked() const {
  return LevelSystem::instance().level >= FOGManager::Theme(id).conditionLevel;
}

void FOGMenu::Refresh() {
  const mapTheme& theme = FOGManager::Theme(id);
  background.picture = theme.background;
  icon_.picture = theme.icon;
  t_Name.text = fmt::format("{}  <color=#AFDBD6>Lv {}</color>", theme.name, theme.level);
  t_ConditionLevel.text = Localize("FOG_20", theme.conditionLevel);
  t_Name.SetActive(Unlocked());
  levelLock.SetActive(!Unlocked());
}

void FOGMenu::Selected() {
  if (!Unlocked()) return Toast(isNew ? "FOG_21" : "FOG_20", FOGManager::Theme(id).conditionLevel);
  FOGManager::instance().ThemeSelect(id);
  AudioManager::instance().AudioPlay(UIManager::buttonSound);
}

FOGWindow::FOGWindow(FOGManager& manager)
    : popup(Windows(), "themeGrowth", "characters/ThemeGrowth.qml", ui::kHidden),
      manager_(manager),
      autoBatch_(popup, "autoBatch", [&manager] { manager.AutoBatch(); }),
      levelUp_(popup, "levelUp", [&manager] { manager.LevelUp(); }),
      close_(popup, "close", [&manager] { manager.Close(); }) {}

// Rows are added until there is one more than the map themes: with 5 themes the codes 0 to 4 are
// theirs and 5 is the extra one. Later calls only redraw the rows.
void FOGWindow::Refresh() {
  while (menuList.size() <= MapThemeCount()) menuList.Add(menuList.size());
  for (FOGMenu& menu : menuList) {
    menu.Refresh();
    menu.selectFrame.SetActive(menu.id == manager_.currentTheme);
  }
  const mapTheme& theme = FOGManager::Theme(manager_.currentTheme);
  theme_Icon.picture = theme.icon;
  t_Name.text = Localize("FOG_10", theme.name);
  t_Descript.text = Localize("FOG_11", theme.name, AbilityName(theme.fog_info.at(0).ability_Type));
  LevelRefresh(theme);
  AbilityRefresh(theme);
  t_ConsomeGold.text = GameSystem::Comma_Set(manager_.goldCount);
}

void FOGWindow::LevelRefresh(const mapTheme& theme) {
  const int next = manager_.nextLevel;
  t_Level.text = fmt::format("Lv {}", theme.level);
  // The gain is shown only if the preview is higher: level 3 with next 5 gives `(+2)`.
  if (next > theme.level) t_Level.text += fmt::format("<color=#00E00A>(+{})</color>", next - theme.level);
  t_PrevLevel.text = Localize("FOG_12", theme.level);
  t_NextLevel.text = Localize("FOG_12", next);

  // The bar stays full when no row follows the previewed level: with 10 rows, from level 9 on.
  expBar.fill = 1;
  if (next + 1 >= std::ssize(theme.fog_info)) return;
  // Experience is a running total, so the row's own threshold is taken off: 120 plus 30 pending,
  // between thresholds of 100 and 300, fills (150 - 100) / 200 = 0.25.
  const int start = theme.fog_info.at(next).condition_Exp;
  expBar.fill = static_cast<float>(theme.exp + manager_.expCounts - start) /
                static_cast<float>(theme.fog_info[next + 1].condition_Exp - start);
}

void FOGWindow::AbilityRefresh(const mapTheme& theme) {
  const Item_Ability_Type kind = theme.fog_info.at(0).ability_Type;
  // A level beyond the sheet's rows adds nothing while the sheet lacks them.
  const auto bonusAt = [&](int level) {
    if (level >= std::ssize(theme.fog_info)) return AbilityName(kind);
    return AbilityName(kind) + " " +
           ItemDB::OptionValueLocalization(Code(kind), theme.fog_info.at(level).abilityValue);
  };
  prevAbilityIcon.picture = nextAbilityIcon.picture = AbilityIcon(kind);
  t_PrevAbility.text = bonusAt(theme.level);
  t_NextAbility.text = bonusAt(manager_.nextLevel);
}

void FOGWindow::FadeThemeIn() {
  theme_.KillTweens();
  theme_.alpha = 0;
  theme_.To(theme_.alpha, 1, kThemeFadeSeconds).RealTime();
}

// Both tweens run side by side, and the popup is hidden after 0.1 seconds while the menu slides on
// until 0.2. Each puts its property back at its end, ready for the next opening. `then` runs once
// the popup is hidden.
void FOGWindow::FadeOut(ui::Action then) {
  To(menuGO.offset, kMenuAway, kMenuSeconds).RealTime().OnComplete([this] { menuGO.offset = {}; });
  To(popup.alpha, 0, kFadeOutSeconds).RealTime().OnComplete([this, then = std::move(then)] {
    popup.Hide();
    popup.alpha = 1;
    then();
  });
}

}  // namespace game
