#pragma once

#include "game/shell/widgets/popup.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

class MapView;

// A map's entry, which starts the walk there.
class MapBase : public ui::Button {
 public:
  MapBase(ui::Widget& parent, std::string name, int mapCode);

  void AutoMove();

  const int mapCode;
  // Marks the map on which the character stands.
  ui::Panel here{*this, "mark", ui::kHidden};

 private:
  ui::Text t_MapName{*this, "t_MapName"};
  ui::Text t_Npc{*this, "t_Npc"};
};

// A theme's entry, which unfolds into its maps.
class ThemeBase : public ui::Panel {
 public:
  ThemeBase(ui::Widget& parent, std::string name, MapView& view, int themeCode);

  void Open();
  void Close();
  void MarkCurrentMap();

 private:
  ui::Button header;
  ui::Image icon{header, "image"};
  ui::Text t_ThemeName{header, "t_ThemeName"};
  ui::Panel background_ON{header, "mark", ui::kHidden};
  ui::Panel here{header, "here", ui::kHidden};
  // Its fill is the share of its full height.
  ui::Image layoutElement{*this, "fold", ui::kHidden};
  ui::List<MapBase> content{layoutElement, "maps"};
};

// The list of all themes and their maps, which slides in from the left.
class MapView : public ui::Panel {
 public:
  MapView();

  void ThemeViewOpen();
  void ThemeViewClose();
  // Unfolds that theme and folds the one that was open; the open one itself only folds.
  void ThemeViewSelect(int themeCode);

 private:
  bool on = false;
  // Whether a theme is unfolded, and which.
  bool mapViewInit = false;
  int currentMapView = 0;
  engine::Tween openAnim, closeAnim;

  BlurController mapViewBlur{*this, "background"};
  ui::Panel mapViewPopup{*this, "popup"};
  ui::Button outside{*this, "outside", [this] { ThemeViewClose(); }};
  ui::Button closeButton{*this, "close", [this] { ThemeViewClose(); }};
  ui::List<ThemeBase> themeViewList{*this, "themes"};
};

}  // namespace game
