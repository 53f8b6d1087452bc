/*
 * Builds the list of themes and maps, and runs its opening, folding and closing. MapView adds one
 * ThemeBase per row of `mapThemes`, and each of those adds a MapBase for every map of its theme. A
 * tap on a theme's header goes back up to MapView, which keeps at most one theme unfolded; a tap
 * on a map hands its code to MapManager and closes the view. A theme's code doubles as its
 * position in the list, so the two must stay equal.
 */
#include "game/world/maps/map_view.h"

#include "game/shell/hub.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr float kVeilSeconds = 0.15f;
constexpr float kSlideSeconds = 0.2f;
const ui::Vec2 kSlidOut{-272, 0};
constexpr ui::Color kFoldedColor{0.9f, 0.9f, 0.9f, 1};

std::string NpcNames(const Map& map) {
  if (map.npcCodes.empty()) return Localize("Map_112");
  std::vector<std::string> names;
  for (const int code : map.npcCodes) names.push_back(NpcDB::instance().npcs.at(code).name);
  return text::Join(names, ", ");
}

}  // namespace

MapBase::MapBase(ui::Widget& parent, std::string name, int mapCode)
    : Button(parent, std::move(name), [this] { AutoMove(); }), mapCode(mapCode) {
  const Map& map = MapDB::instance().maps.at(mapCode);
  t_MapName.text = map.name;
  t_Npc.text = NpcNames(map);
}

void MapBase::AutoMove() {
  MapManager& maps = MapManager::instance();
  // MapManager::AutoMove only stops a walk that is under way, so an older walk must be ended first
  // for this one to start.
  maps.StopAutoMove();
  maps.AutoMove(mapCode, false);
  maps.ThemeViewClose();
}

ThemeBase::ThemeBase(ui::Widget& parent, std::string name, MapView& view, int themeCode)
    : Panel(parent, std::move(name)),
      header(*this, "header", [&view, themeCode] { view.ThemeViewSelect(themeCode); }) {
  const mapTheme& theme = MapDB::instance().mapThemes.at(themeCode);
  icon.picture = theme.icon;
  t_ThemeName.text = theme.name;
  for (const Map* map : theme.maps) content.Add(map->id);
  Close();
}

void ThemeBase::Open() {
  t_ThemeName.tint = engine::kWhite;
  background_ON.Show();
  layoutElement.Show();
  To(layoutElement.fill, 1, kSlideSeconds);
}

void ThemeBase::Close() {
  // Stops the unfolding begun by Open, which would otherwise go on raising `fill` after it is set
  // to 0 below.
  KillTweens();
  t_ThemeName.tint = kFoldedColor;
  background_ON.Hide();
  layoutElement.Hide();
  layoutElement.fill = 0;
}

void ThemeBase::MarkCurrentMap() {
  // Hidden first and shown again on a match, so that a folded theme still tells that the character
  // is inside it.
  here.Hide();
  for (MapBase& entry : content) {
    entry.here.SetActive(entry.mapCode == MapManager::instance().currentMapCode);
    if (entry.here.active()) here.Show();
  }
}

MapView::MapView() : Panel(Windows(), "mapView", "world/MapView.qml", ui::kHidden) { blocking = true; }

void MapView::ThemeViewOpen() {
  if (on || DungeonManager::instance().currentDungeonType != DungeonType::없음) return;
  // Fills the list on the first opening; later ones find it complete and add nothing.
  while (themeViewList.size() < std::ssize(MapDB::instance().mapThemes)) {
    themeViewList.Add(*this, themeViewList.size());
  }
  for (ThemeBase& theme : themeViewList) theme.MarkCurrentMap();

  // Finishes a closing that is still running, so that its callback hides the panel now and not
  // after the Show below. It also restores the popup's offset and alpha, the resting values that
  // the opening slides towards.
  closeAnim.Complete();
  on = true;
  inert = false;
  Show();
  mapViewBlur.OnBlur(kVeilSeconds);
  openAnim = Sequence()
                 .Then(From(mapViewPopup.offset, kSlidOut, kSlideSeconds))
                 .With(From(mapViewPopup.alpha, 0, kSlideSeconds))
                 .RealTime();
  BackStack::PushBackStack(this, &MapView::ThemeViewClose);
}

void MapView::ThemeViewClose() {
  if (!on) return;
  openAnim.Complete();
  on = false;
  inert = true;
  mapViewBlur.OffBlur(kVeilSeconds);
  closeAnim = Sequence()
                  .Then(To(mapViewPopup.alpha, 0, kSlideSeconds))
                  .With(To(mapViewPopup.offset, kSlidOut, kSlideSeconds));
  closeAnim.RealTime().OnComplete([this] {
    Hide();
    mapViewPopup.offset = {};
    mapViewPopup.alpha = 1;
  });
  BackStack::NormalPopBackStack(this, &MapView::ThemeViewClose);
}

void MapView::ThemeViewSelect(int themeCode) {
  if (mapViewInit) themeViewList[currentMapView].Close();
  // With theme 2 unfolded, a tap on 2 gives false and leaves it folded; a tap on 3 gives true and
  // unfolds 3.
  mapViewInit = !mapViewInit || currentMapView != themeCode;
  currentMapView = themeCode;
  if (!mapViewInit) return;
  themeViewList[themeCode].Open();
  After(kSlideSeconds, [this] { themeViewList.ScrollTo(currentMapView); });
}

}  // namespace game
