/*
 * Fills and switches the widgets of the boss raid's lobby, and stages the turning figure behind
 * it. List entries and difficulty buttons hold a code or a value and pass each press to
 * BossManager, which keeps the selection. BossStage renders into the lobby's viewport through a
 * camera of its own and keeps the figures it has made, showing one at a time. Screens ties these
 * together and reads the level limit and the difficulties from the content settings.
 */
#include "game/world/modes/boss_raid/boss_screens.h"

#include "game/characters/level/level_system.h"
#include "game/shell/hub.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/engine/environment.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/model.h"

namespace game {
namespace {

constexpr engine::Vec3 kCameraPlace{13, 4.4f, 0};
constexpr engine::Vec3 kCameraTarget{0, 1.9f, 0};
// Towards the camera, a little to its left.
constexpr float kFacingDegrees = 112;
constexpr float kDegreesPerPixel = 0.5f;
constexpr float kEntranceSeconds = 0.3f;

const BossMonsterDB::BossMonster& RowOf(int code) { return BossMonsterDB::instance().bossMonsters.at(code); }

}  // namespace

BossListBase::BossListBase(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { Select(); }) {}

void BossListBase::Set(int code) {
  const BossMonsterDB::BossMonster& row = RowOf(code);
  bossCode = code;
  t_Name.text = row.name;
  t_SubName.text = row.sub_Name;
  icon.picture = row.boss_info.image;
}

// The cover shows only below the limit: with a limit of 50, level 49 is covered and level 50 is
// not. It compares with the level at the time of the call, so a new level needs another call.
void BossListBase::LevelLimitRefresh() {
  const int limit = RowOf(bossCode).levelLimit;
  levelLimit.SetActive(LevelSystem::instance().level < limit);
  t_LevelLimit.text = Localize("Boss_61", limit);
}

void BossListBase::Select() {
  BossManager::instance().Select(*this);
  AudioManager::instance().AudioPlay(UIManager::buttonSound);
}

DifficultyButton::DifficultyButton(ui::Widget& parent, std::string name, int difficulty, std::string slug)
    : Button(parent, std::move(name), [difficulty] { BossManager::instance().DifficultyChange(difficulty); }),
      difficulty(difficulty),
      slug(std::move(slug)) {}

void DailyLine::Show(int left, int cap) {
  t_Count.text = Localize("Boss_30") + std::to_string(left) + " / " + std::to_string(cap);
}

BossStage::BossStage(ui::Viewport& viewport, const ui::Widget& window)
    : viewport_(viewport), window_(window), root_(object().AddChild("bossViews")) {
  object().Add<engine::Stage>();
  object().SetActive(false);
  viewport.onDrag = [this](ui::Vec2 movement) {
    // Multiplying from the left turns the figures about the upright axis however far they have
    // turned already. A drag of 90 pixels sideways turns them by 45 degrees; the vertical part is
    // ignored.
    root_.localRotation = engine::Euler({0, -movement.x * kDegreesPerPixel, 0}) * root_.localRotation;
  };
}

void BossStage::Open() {
  // The viewport's camera doubles as the sign that the scene has been built; later openings only
  // face the figures forward again and switch the stage on.
  if (!viewport_.camera) {
    object().AddChildWith<engine::MapScene>("dais", "Preview");
    auto& camera = object().AddChildWith<engine::Camera>("camera");
    camera.Aim(kCameraPlace, kCameraTarget);
    viewport_.camera = camera.object();
  }
  root_.localRotation = engine::Euler({0, kFacingDegrees, 0});
  object().SetActive(true);
}

void BossStage::Close() { object().SetActive(false); }

void BossStage::OnFrame() {
  if (!window_.active()) Close();
}

void BossStage::View(int bossCode) {
  // Runs before the lookup below, which inserts a null pointer for a boss not yet shown; the loop
  // would otherwise dereference it.
  for (const auto& [code, view] : views_) view->SetActive(code == bossCode);
  engine::Object*& view = views_[bossCode];
  if (!view) {
    const std::string model = RowOf(bossCode).boss_info.enemyPrefab;
    // The callback holds model by reference, which is valid only until the end of this block.
    view = &root_.Instantiate("bossViewGO",
                              [&model](engine::Object& display) { engine::AddFigure(display, model); });
  }
  // Selecting a boss again within its entrance would leave the old tween writing the scale, so it
  // is ended before the scale goes back to half.
  view->KillTweens();
  view->localScale = engine::Vec3(0.5f);
  view->To(view->localScale, engine::Vec3(1), kEntranceSeconds).Eased(engine::Ease::OutBack).RealTime();
}

// The stage takes references to bossView and panel, so both must stay declared before it in
// Screens.
BossManager::Screens::Screens(BossManager& manager)
    : manager(manager),
      panel("bossRaid", "modes/BossRaid.qml", content::Settings("boss")["levelLimit"].AsInt(),
            [&manager] { manager.Open(); }),
      stage(manager.object().AddChildWith<BossStage>("BossStage", bossView, panel)) {
  const json::Value settings = content::Settings("boss");
  const json::Value& buttons = settings["difficulties"];
  for (int index = 0; index < buttons.size(); ++index) {
    difficulties.Add(buttons[index]["difficulty"].AsInt(), buttons[index]["slug"].AsText());
  }
  keypad.clampsTyping = false;
  keypad.onChanged = [&manager] { manager.countSliderChange(); };
}

void BossManager::Screens::ShowDifficulty(int difficulty) {
  for (DifficultyButton& button : difficulties) {
    // Looked up at each call, so the labels follow a change of language.
    button.label.text = Localize(button.slug);
    button.mark.SetActive(button.difficulty == difficulty);
  }
}

// Shows either the run's bottom bar or the OK of a sweep's result, so the popup has one set of
// ways out at a time.
void BossManager::Screens::OpenClearPopup(bool inRun) {
  clearBottomBar.SetActive(inRun);
  clearClose.SetActive(!inRun);
  clearPopup.Open();
}

void BossManager::Screens::CloseClearPopup() {
  // The popup may already be shut when this is called, in which case nothing happens.
  if (clearPopup.on) clearPopup.Close();
}

}  // namespace game
