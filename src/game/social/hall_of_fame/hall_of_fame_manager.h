#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/hub/main_menu.h"
#include "game/social/profile/other_character.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

class PlayerViewManager;

// One figure of the gallery: an honoured character's model, its place in Roman numerals and its names. A tap
// opens that account's profile.
class HallOfFameCharacter : public ui::Button {
 public:
  // One place of the chart.
  struct HallOfFameCharacterData {
    std::string nickname, gamerIndate, characterIndate;
    OtherCharacter characterData;
    // From 1, by the chart's rows; a skipped row keeps its number.
    int number = 0;
  };

  HallOfFameCharacter(ui::Widget& parent, std::string name, PlayerViewManager& view);

  void Refresh();
  void CharacterViewSet();
  void DetailOpen();

  std::optional<HallOfFameCharacterData> hallOfFameCharacterData;
  PlayerViewManager& viewManager;
  ui::Viewport characterView{*this, "view"};
  ui::Text t_Nickname{*this, "t_Nickname"};
  ui::Text t_Number{*this, "t_Number"};
};

// The hall of fame: the operators' chart of honoured players, three figures a page. social/HallOfFame.qml
// lays it out.
class HallOfFameManager : public engine::Manager<HallOfFameManager> {
 public:
  static constexpr int kFigures = 3;
  static constexpr char kChart[] = "154407";
  // A chart read this long ago is read again at the next opening.
  static constexpr std::int64_t kReloadMilliseconds = 10 * 60 * 1000;

  HallOfFameManager();
  ~HallOfFameManager() override;

  void Open();
  void Close();
  void NextPage();
  void PrevPage();
  void CharacterDataLoad();
  void PageButtonRefresh();
  // The profile has closed: while the gallery is open its figures show again.
  void ProfileClosed();
  // The profile has opened over the gallery.
  void ProfileOpened();

  MenuEntry entry{"hallOfFame", [this] { Open(); }};
  ui::Panel popup;
  ui::Panel characterViews{popup, "figures"};
  ui::List<HallOfFameCharacter> characters{characterViews, "characters"};
  ui::Button nextButton{popup, "next", [this] { NextPage(); }};
  ui::Button prevButton{popup, "prev", [this] { PrevPage(); }};
  ui::Button closeButton{popup, "close", [this] { Close(); }};

  std::vector<HallOfFameCharacter::HallOfFameCharacterData> characterDatas;
  int page = 0;
  // On the device's clock; none before the first successful read.
  std::optional<std::int64_t> lastLoadTime;

 private:
  void ReadChart(const backend::Reply& reply);
  void ReadPage(const backend::Reply& reply, const std::vector<int>& places);
  void Show();

  std::vector<PlayerViewManager*> views_;
  // The page whose figures are shown.
  int shownPage_ = 0;
};

}  // namespace game
