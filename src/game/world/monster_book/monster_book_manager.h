#pragma once

#include "game/characters/widgets/growth_window.h"
#include "game/shell/hub/main_menu.h"
#include "platform/ui/list.h"

namespace game {

struct Enemy;

// A theme's tab.
class MonsterBookMenu : public ui::Button {
 public:
  MonsterBookMenu(ui::Widget& parent, std::string name, int id);

  void Selected();
  // Counts a reward that has become claimable, or one that was claimed.
  void ChangeAlertCount(int change);

  const int id;
  int alertCount = 0;
  ui::Panel selectFrame{*this, "mark", ui::kHidden};

 private:
  ui::Text t_Name{*this, "label"};
  ui::Image icon{*this, "image"};
  ui::Panel alert{*this, "alert", ui::kHidden};
};

// An enemy's entry.
class MonsterBookSlot : public ui::Panel {
 public:
  MonsterBookSlot(ui::Widget& parent, std::string name, Enemy& enemy);

  void Refresh();
  void RewardButton();
  void AutoMoveButton();

  Enemy& enemy_Info;
  Flourish rewardEffect{*this, "rewardEffect"};

 private:
  ui::Text t_Name{*this, "t_Name"};
  ui::Image icon{*this, "image"};
  ui::Text t_KillCountTitle{*this, "t_KillCountTitle"};
  ui::Text t_KillCount{*this, "t_KillCount"};
  ui::Text t_CompleteOption{*this, "t_CompleteOption"};
  ui::Image monsterBar{*this, "monsterBar"};
  ui::Text t_MonsterBar{*this, "t_MonsterBar"};
  ui::Button rewardButton{*this, "reward", [this] { RewardButton(); }};
  ui::Button walkButton{*this, "walk", [this] { AutoMoveButton(); }};
  ui::Panel complete{*this, "check"};
};

// The window that lists the kills of each kind of enemy, a theme at a time. The counting is `EnemyDB`'s.
class MonsterBookManager : public engine::Manager<MonsterBookManager> {
 public:
  MonsterBookManager();

  void Open();
  void Close();
  void ThemeSelect(int code);
  void MainMenuAlertRefresh();
  void RefreshThemeBar();

  int currentThemeView = 0;
  FadingWindow monsterBookPanel;
  ui::List<MonsterBookMenu> menuList{monsterBookPanel, "themes"};

 private:
  void OnCreated() override;
  void ListEnemies();

  // Whether a theme has been shown.
  bool init = false;
  MenuEntry entry{"monsterBook", [this] { Open(); }};
  ui::Button closeButton{monsterBookPanel, "close", [this] { Close(); }};
  ui::Text t_ThemeTitle{monsterBookPanel, "t_ThemeTitle"};
  ui::Image themeBar{monsterBookPanel, "themeBar"};
  ui::Text t_ThemeBar{monsterBookPanel, "t_ThemeBar"};
  ui::List<MonsterBookSlot> monsterSlotList{monsterBookPanel, "enemies"};
};

}  // namespace game
