/*
 * Drives a window of tabs, one per map theme, and of entries, one per enemy found on the chosen
 * theme's maps. Choosing a tab rebuilds the entries when the theme changes and otherwise only
 * refreshes their figures. Each tab counts the rewards that wait in its theme, and any count above
 * zero lights the entry in the main menu. Entries and enemies point at each other, which lets a
 * kill update its entry while the window is open.
 */
#include "game/world/monster_book/monster_book_manager.h"

#include "game/characters/totals/ability_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/map_manager.h"
#include "platform/text/number.h"

namespace game {
namespace {

void ShowResearch(ui::Image& bar, ui::Text& label, int kills, int enemies) {
  // The bar is full at `kResearchKills` for each enemy counted, so three enemies need three times
  // that. A theme without enemies shows 0 instead of dividing by zero.
  bar.fill =
      enemies > 0 ? static_cast<float>(kills) / static_cast<float>(enemies * Enemy::kResearchKills) : 0;
  label.text = text::Fixed(bar.fill * 100, 2) + "%";
}

}  // namespace

MonsterBookMenu::MonsterBookMenu(ui::Widget& parent, std::string name, int id)
    : Button(parent, std::move(name), [this] { Selected(); }), id(id) {
  const mapTheme& theme = MapDB::instance().mapThemes.at(id);
  t_Name.text = theme.name;
  icon.picture = theme.icon;
}

void MonsterBookMenu::Selected() { MonsterBookManager::instance().ThemeSelect(id); }

void MonsterBookMenu::ChangeAlertCount(int change) {
  alertCount += change;
  alert.SetActive(alertCount > 0);
  MonsterBookManager::instance().MainMenuAlertRefresh();
}

MonsterBookSlot::MonsterBookSlot(ui::Widget& parent, std::string name, Enemy& enemy)
    : Panel(parent, std::move(name)), enemy_Info(enemy) {
  enemy.slot = this;
  t_Name.text = enemy.name;
  icon.picture = enemy.image;
  t_KillCountTitle.text = Localize("MonsterBook_0", enemy.name);
  // The bonus is stored in tenths: 25 stands for 2.5.
  t_CompleteOption.text =
      Localize("MonsterBook_2", text::ToText(static_cast<float>(enemy.completeOption) * 0.1f));
}

void MonsterBookSlot::Refresh() {
  const int kills = enemy_Info.kill_Count;
  t_KillCount.text = GameSystem::Comma_Set(kills) + " / " + GameSystem::Comma_Set(Enemy::kResearchKills);
  ShowResearch(monsterBar, t_MonsterBar, kills, 1);
  rewardButton.SetActive(enemy_Info.RewardWaits());
  walkButton.SetActive(!enemy_Info.RewardWaits());
  complete.SetActive(enemy_Info.survey_Reward);
}

void MonsterBookSlot::RewardButton() {
  EnemyDB::instance().Reward(*this, enemy_Info.id);
  Refresh();
  AbilityManager::instance().SetAll();
}

void MonsterBookSlot::AutoMoveButton() {
  MapManager::instance().AutoMove(enemy_Info.id, true);
  MonsterBookManager::instance().Close();
}

MonsterBookManager::MonsterBookManager()
    : monsterBookPanel(Windows(), "monsterBook", "world/MonsterBook.qml") {}

void MonsterBookManager::OnCreated() {
  while (menuList.size() < std::ssize(MapDB::instance().mapThemes)) menuList.Add(menuList.size());
  // The tabs must exist by now, because `AlertPlus` adds to the tab of the enemy's theme. This
  // pass counts the rewards that were already waiting at the start.
  EnemyDB& table = EnemyDB::instance();
  for (const Enemy& enemy : table.enemys) table.AlertPlus(enemy.id);
}

void MonsterBookManager::Open() {
  if (monsterBookPanel.on) return;
  CloseMainMenu();
  monsterBookPanel.Open();
  ThemeSelect(0);
  BackStack::PushBackStack(this, &MonsterBookManager::Close);
}

void MonsterBookManager::Close() {
  monsterBookPanel.Close();
  BackStack::NormalPopBackStack(this, &MonsterBookManager::Close);
}

void MonsterBookManager::ThemeSelect(int code) {
  // `currentThemeView` starts at 0, so without `init` the first opening, which asks for theme 0,
  // would never build the list.
  if (!init || code != currentThemeView) {
    menuList[currentThemeView].selectFrame.Hide();
    menuList[code].selectFrame.Show();
    currentThemeView = code;
    init = true;
    ListEnemies();
  }
  for (MonsterBookSlot& slot : monsterSlotList) slot.Refresh();
  RefreshThemeBar();
}

void MonsterBookManager::ListEnemies() {
  const mapTheme& theme = MapDB::instance().mapThemes.at(currentThemeView);
  t_ThemeTitle.text = Localize("MonsterBook_3", theme.name);
  monsterSlotList.Clear();
  for (const Map* map : theme.maps) {
    for (const int id : map->enmeys) {
      Enemy& enemy = EnemyDB::instance().enemys.at(id);
      // An enemy that lives on several maps of the theme has its slot after the first, so it is
      // listed once. This needs `slot` to be empty again once the old entries are gone.
      if (!enemy.slot) monsterSlotList.Add(enemy);
    }
  }
  monsterSlotList.ScrollTo(0);
}

void MonsterBookManager::RefreshThemeBar() {
  int kills = 0;
  for (const MonsterBookSlot& slot : monsterSlotList) kills += slot.enemy_Info.kill_Count;
  ShowResearch(themeBar, t_ThemeBar, kills, monsterSlotList.size());
}

void MonsterBookManager::MainMenuAlertRefresh() {
  bool waiting = false;
  for (const MonsterBookMenu& tab : menuList) waiting |= tab.alertCount > 0;
  entry.SetAlert(waiting);
}

}  // namespace game
