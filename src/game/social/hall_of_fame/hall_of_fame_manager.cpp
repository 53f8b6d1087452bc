/*
 * Shows a ranking chart page by page as dressed figures with a name and a place number. Open
 * requests the chart unless a recent one is at hand, ReadChart turns its rows into characterDatas,
 * and CharacterDataLoad requests the characters of the current page, which ReadPage gives to the
 * figures. Show swaps the cameras and switches the field canvases off, and Close reverses both, so
 * the two must stay in step. The loading overlay goes up with each request and comes down in its
 * reply.
 */
#include "game/social/hall_of_fame/hall_of_fame_manager.h"

#include "game/characters/looks/character_skin_controller.h"
#include "game/combat/player/player_view_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/profile/other_player_manager.h"
#include "platform/backend/calls.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/engine/app.h"
#include "platform/engine/camera.h"

namespace game {
namespace {

// The chart's mark for a place without a character.
constexpr std::string_view kNoCharacter = "없음";
constexpr float kFigureYaw = 90;

LoadingManager& Overlay() { return LoadingManager::instance(); }

std::int64_t DeviceNow() { return engine::App::Current().utcMilliseconds(); }

// Gives an empty text for a row that is no object, a missing column or a cell of another kind, so
// ReadChart needs only to test for empty.
std::string TextOf(const json::Value& row, std::string_view column) {
  const json::Value* cell = row.IsObject() ? row.Find(column) : nullptr;
  return cell && cell->IsText() ? cell->AsText() : "";
}

// Show and Close both go through this list, so a canvas added here is switched off and on again
// alike.
std::vector<ui::Canvas*> FieldCanvases() {
  GameSystem& hub = GameSystem::instance();
  return {&hub.floatingCanvas, &hub.mainCanvas,         &hub.healthBarCanvas,
          &hub.menuCanvas_B,   &hub.controllerUICanvas, &hub.joyStickCanvas};
}

}  // namespace

HallOfFameCharacter::HallOfFameCharacter(ui::Widget& parent, std::string name, PlayerViewManager& view)
    : Button(parent, std::move(name), [this] { DetailOpen(); }), viewManager(view) {
  // The nickname is shown as plain text, whatever signs it contains.
  t_Nickname.markup = false;
  view.ShowIn(characterView);
  view.SetYaw(kFigureYaw);
}

// The widget and its figure object are switched together. Without data it stops there, as the rest
// reads the data.
void HallOfFameCharacter::Refresh() {
  const bool placed = hallOfFameCharacterData.has_value();
  SetActive(placed);
  viewManager.object().SetActive(placed);
  if (!placed) return;
  const HallOfFameCharacterData& place = *hallOfFameCharacterData;
  t_Nickname.text = place.nickname + " " + place.characterData.name;
  t_Number.text = GameSystem::RomanNumeralConversion(place.number);
  CharacterViewSet();
}

// Needs hallOfFameCharacterData to be set, which Refresh checks before the call.
void HallOfFameCharacter::CharacterViewSet() {
  const OtherCharacter& character = hallOfFameCharacterData->characterData;
  viewManager.AnimSetting(static_cast<PlayerClass>(character._class));
  // Only this local look is changed, so the stored character keeps its own wing setting.
  Look look = character.ToLook();
  // The gallery shows no wings.
  look.wingView = 1;
  viewManager.skin.Dress(look);
}

void HallOfFameCharacter::DetailOpen() {
  if (!hallOfFameCharacterData) return;
  if (hallOfFameCharacterData->nickname == backend::Client::instance().nickname())
    return Toast("HallOfFame_Own");
  OtherPlayerManager::instance().DetailOpenByNickname(hallOfFameCharacterData->nickname);
}

HallOfFameManager::HallOfFameManager()
    : popup(Windows(), "hallOfFame", "social/HallOfFame.qml", ui::kHidden) {
  popup.blocking = true;
  for (int figure = 0; figure < kFigures; ++figure) {
    // Each figure gets a view of its own, a child of this manager's object, with views_ and
    // characters in the same order. Views start switched off until a figure has a character to
    // show.
    PlayerViewManager& view =
        object().AddChildWith<PlayerViewManager>("HallOfFameView" + std::to_string(figure));
    view.object().SetActive(false);
    views_.push_back(&view);
    characters.Add(view);
  }
}

HallOfFameManager::~HallOfFameManager() = default;

void HallOfFameManager::Open() {
  // With a last load at 1000 and a reload time of 60000, an opening before 61000 shows the list at
  // hand and sends no request.
  if (lastLoadTime && DeviceNow() < *lastLoadTime + kReloadMilliseconds) return Show();
  for (PlayerViewManager* view : views_) view->object().SetActive(false);
  characterDatas.clear();
  Overlay().Loading_On();
  backend::Client::instance().Enqueue(backend::GetChart(kChart), this,
                                      [this](const backend::Reply& reply) { ReadChart(reply); });
}

void HallOfFameManager::ReadChart(const backend::Reply& reply) {
  if (!reply.IsSuccess()) {
    Toast("HallOfFame_ReadFailed");
    return Overlay().Loading_Off();
  }
  // Noted only after a successful reply, so after a failed read the next Open asks again.
  lastLoadTime = DeviceNow();
  const json::Value* rows = reply.body.Find("rows");
  if (rows == nullptr || !rows->IsArray() || rows->size() == 0) {
    Toast("HallOfFame_Empty");
    return Overlay().Loading_Off();
  }
  for (int place = 0; place < rows->size(); ++place) {
    const json::Value& row = (*rows)[place];
    HallOfFameCharacter::HallOfFameCharacterData data{
        TextOf(row, "Nickname"), TextOf(row, "GamerIndate"), TextOf(row, "CharacterIndate"), {}, place + 1};
    // Rows without a usable character are left out, but the others keep their chart place: if the
    // second of three rows is skipped, the list holds numbers 1 and 3.
    if (data.characterIndate == kNoCharacter || data.characterIndate.empty() || data.gamerIndate.empty())
      continue;
    characterDatas.push_back(std::move(data));
  }
  // A new list starts on its first page, also when that page cannot be read.
  page = shownPage_ = 0;
  // Show switches on the views of figures that have data, so figures from the former list must be
  // emptied before it runs.
  for (HallOfFameCharacter& figure : characters) figure.hallOfFameCharacterData.reset();
  CharacterDataLoad();
  PageButtonRefresh();
  Show();
  Overlay().Loading_Off();
}

void HallOfFameManager::Show() {
  CloseMainMenu();
  characterViews.Show();
  GameSystem& hub = GameSystem::instance();
  hub.mainCamera.SetEnabled(false);
  hub.subCamera.SetEnabled(true);
  for (ui::Canvas* canvas : FieldCanvases()) canvas->enabled = false;
  // Brings back the figures kept from an earlier visit, whose views Close had switched off.
  for (HallOfFameCharacter& figure : characters)
    figure.viewManager.object().SetActive(figure.hallOfFameCharacterData.has_value());
  popup.Show();
  BackStack::PushBackStack(this, &HallOfFameManager::Close);
}

// Leaves the list, the page and the figures' data as they are, so that Open can show them again
// without a read.
void HallOfFameManager::Close() {
  GameSystem& hub = GameSystem::instance();
  hub.mainCamera.SetEnabled(true);
  hub.subCamera.SetEnabled(false);
  for (ui::Canvas* canvas : FieldCanvases()) canvas->enabled = true;
  for (PlayerViewManager* view : views_) view->object().SetActive(false);
  characterViews.Hide();
  popup.Hide();
  BackStack::NormalPopBackStack(this, &HallOfFameManager::Close);
}

// With 3 figures a page and 7 entries, page 1 still has a next page, as 6 < 7, and page 2 has
// none, as 9 is not below 7.
void HallOfFameManager::PageButtonRefresh() {
  nextButton.SetActive(kFigures * page + kFigures < std::ssize(characterDatas));
  prevButton.SetActive(page > 0);
}

void HallOfFameManager::NextPage() {
  if (kFigures * page + kFigures >= std::ssize(characterDatas)) return;
  // The page moves on before its characters are read. If that read fails, the reply sets it back
  // to shownPage_.
  ++page;
  CharacterDataLoad();
  PageButtonRefresh();
}

void HallOfFameManager::PrevPage() {
  if (page <= 0) return;
  --page;
  CharacterDataLoad();
  PageButtonRefresh();
}

// `places` has an entry for each figure, with -1 where the list has ended, while `reads` holds
// real entries only. With 3 figures and 7 entries, page 2 gives the places 6, -1, -1 and a single
// read.
void HallOfFameManager::CharacterDataLoad() {
  std::vector<int> places;
  std::vector<backend::RowKey> reads;
  for (int figure = 0; figure < kFigures; ++figure) {
    const int place = kFigures * page + figure;
    places.push_back(place < std::ssize(characterDatas) ? place : -1);
    if (place < std::ssize(characterDatas)) {
      reads.push_back(
          {"Character", characterDatas[place].characterIndate, characterDatas[place].gamerIndate});
    }
  }
  Overlay().Loading_On();
  // The places and the page number are captured by value, because `page` may have changed again
  // when the reply arrives.
  backend::Client::instance().Enqueue(backend::ReadRows(reads), this,
                                      [this, places, shownPage = page](const backend::Reply& reply) {
                                        if (!reply.IsSuccess()) {
                                          // The figures keep their places, and the arrows their page.
                                          page = shownPage_;
                                          PageButtonRefresh();
                                          return Overlay().Loading_Off();
                                        }
                                        shownPage_ = shownPage;
                                        ReadPage(reply, places);
                                        Overlay().Loading_Off();
                                      });
}

void HallOfFameManager::ReadPage(const backend::Reply& reply, const std::vector<int>& places) {
  const json::Value* responses = reply.body.Find("Responses");
  int response = 0;
  for (int figure = 0; figure < kFigures; ++figure) {
    HallOfFameCharacter& shown = characters[figure];
    shown.hallOfFameCharacterData.reset();
    // A figure without an entry was not asked for, so it must not use up a response.
    if (places[figure] < 0) {
      shown.Refresh();
      continue;
    }
    // Counts on even when the response turns out unreadable. A bad one then empties just its own
    // figure, and those after it still get their own characters.
    const int at = response++;
    if (responses && responses->IsArray() && at < responses->size()) {
      if (std::optional<OtherCharacter> read = ReadCharacterRow(backend::Cell::ReadRow((*responses)[at]))) {
        // A copy, as the chart entry is needed again when the player returns to this page.
        HallOfFameCharacter::HallOfFameCharacterData data = characterDatas[places[figure]];
        data.characterData = std::move(*read);
        shown.hallOfFameCharacterData = std::move(data);
      }
    }
    shown.Refresh();
  }
}

// Switches the views off whether or not this window is open, but hides the gallery only if it is.
void HallOfFameManager::ProfileOpened() {
  if (popup.active()) characterViews.Hide();
  for (PlayerViewManager* view : views_) view->object().SetActive(false);
}

void HallOfFameManager::ProfileClosed() {
  // If the window is no longer open, the figures stay off. Otherwise only those with a character
  // come back.
  if (!popup.active()) return;
  characterViews.Show();
  for (HallOfFameCharacter& figure : characters)
    figure.viewManager.object().SetActive(figure.hallOfFameCharacterData.has_value());
}

}  // namespace game
