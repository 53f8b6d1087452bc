/*
 * Counts the seconds without input and, when they run out, fades in a dark screen; once that
 * covers the game, the cameras, canvases and sound behind it go off. Control runs from OnFrame
 * through CountDown to SaveModeOn and Sleep, and back from SaveModeOff through Wake to
 * FinishLeaving. Sleep and FinishLeaving wait for the ends of the two fades, so entering and
 * leaving each first complete the opposite fade. What was switched off, lent or hidden on the way
 * in is noted in Screen, and the way out works from those notes.
 */
#include "game/shell/power_save/save_mode_manager.h"

#include "game/equipment_growth/crafting/making_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/power_save/borrowed_widgets.h"
#include "game/shell/power_save/drag_handler.h"
#include "game/shell/server/server_time_manager.h"
#include "game/shell/settings/audio_volume_manager.h"
#include "game/shell/settings/battery_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "game/shell/widgets/arrow_chain.h"
#include "game/shell/widgets/back_stack.h"
#include "game/social/arena/pvp_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/sound.h"
#include "platform/ui/screen.h"

namespace game {
namespace {

using engine::MixerGroup;

constexpr float kFadeSeconds = 0.5f;
constexpr const char* kOffSound = "ui_power_off";
// Sleep silences these and Wake restores them from the same list, so a group added here is handled
// both ways.
constexpr std::array kMutedGroups{MixerGroup::BGM, MixerGroup::SFX};

GameSetting& Settings() { return SettingManager::instance().gameSetting; }
bool NeverComesUp() { return Settings().saveMode_level == GameSetting::kSaveModeNever; }
DungeonType RunningMode() { return DungeonManager::instance().currentDungeonType; }

// Time spent here does not count as idle. A search for an opponent ends in a match, which would change the
// screens behind the power-save screen that it puts back.
bool PlayerIsBusy() {
  // An open shop or crafting window holds the countdown too, not just the arena.
  const PVPManager& arena = PVPManager::instance();
  return ShopManager::instance().IsOpen() || MakingManager::instance().IsOpen() ||
         RunningMode() == DungeonType::PVP || arena.autoMatching || arena.isProgress;
}

// Asked on leaving: in these modes the quest panel is not brought back.
bool ModeHidesQuests() {
  using enum DungeonType;
  return RunningMode() == 파밍필드 || RunningMode() == 허상의결계 || RunningMode() == 길드대전;
}

}  // namespace

// Members are built in the order in which they stand, so a panel must come after the one that it
// names as its parent.
struct SaveModeManager::Screen {
  explicit Screen(SaveModeManager& manager) : manager(manager) {}

  SaveModeManager& manager;
  GameSystem& hub = GameSystem::instance();
  ui::Panel root{hub.saveModeCanvas, "powerSave", "shell/PowerSave.qml", ui::kHidden};
  // What fades: the dark ground and the two levels.
  ui::Panel veil{root, "veil"};
  ui::Panel saveMode_Level_1{veil, "level1"};
  ui::Text t_SaveModeTime{saveMode_Level_1, "t_time"};
  BatteryManager battery{saveMode_Level_1, "battery"};
  ui::Panel MainQuestAuto{saveMode_Level_1, "MainQuestAuto", ui::kHidden};
  ui::Button deeper{saveMode_Level_1, "deeper", [this] { manager.SaveModeLevel2(); }};
  ArrowInit arrows{saveMode_Level_1, "arrows", /*arrows=*/3, /*secondsEach=*/0.5f};
  // The component is added to the manager's object; this is only a reference to it.
  DragHandler& dragHandler =
      manager.object().Add<DragHandler>(saveMode_Level_1, [this] { manager.SaveModeOff(); });
  ui::Panel saveMode_Level_2{veil, "level2", ui::kHidden};
  // The places of the borrowed parts.
  ui::Panel saveMode{root, "parts"};
  ui::Panel saveModeLeftBar{root, "leftBar"};

  // Kept apart because the second level gives liveParts back, while leftBar stays lent, merely out
  // of sight, until the screen is left.
  BorrowedWidgets liveParts, leftBar;
  // Handles, not pointers: a part may be gone by the time the screen is left.
  std::vector<engine::Handle<ui::Widget>> hiddenParts;
  // Each with whether it was on when the screen came up.
  std::vector<std::pair<engine::Camera*, bool>> cameras;
  std::vector<std::pair<ui::Canvas*, bool>> canvases;
};

// screen_ is the first member of the class, so it exists when the MainQuestAuto reference is bound
// to its panel.
SaveModeManager::SaveModeManager()
    : screen_(std::make_unique<Screen>(*this)), MainQuestAuto(screen_->MainQuestAuto) {
  screen_->root.blocking = true;
  screen_->hub.t_SaveModeTime = screen_->t_SaveModeTime;
}

// Defined here, where Screen is a complete type, as the unique_ptr needs it to be for deletion.
SaveModeManager::~SaveModeManager() = default;

// Compares with kNever exactly, so pass that constant itself. Stopping holds only until the next
// input: what keeps OnFrame from counting again is the setting that NeverComesUp reads.
void SaveModeManager::TimeSet(float seconds) {
  if (seconds == kNever) return countStart.Stop();
  SaverTime = seconds;
  RestartCountdown();
}

void SaveModeManager::RestartCountdown() {
  countStart.Stop();
  countStart = Start(CountDown());
}

// Counts in steps of one second, and a second in which the player is busy takes nothing off. With
// SaverTime at 5 the screen comes up after five idle seconds; 2.5 would take three. Clearing the
// flag at each step lets input restart the count again, at most once a second rather than on every
// frame of a long touch.
engine::Routine SaveModeManager::CountDown() {
  for (float left = SaverTime; left > 0;) {
    co_await engine::Seconds(1);
    if (!PlayerIsBusy()) --left;
    counting = false;
  }
  // This stops countStart, which is this very routine, so nothing should follow the call.
  SaveModeOn();
}

void SaveModeManager::OnFrame() {
  if (!ui::TheScreen().anyInput()) return;
  if (level2_on) {
    // The tap that led to the second level does not end it.
    if (engine::FrameCount() != level2Frame_) SaveModeLevel2Off();
  } else if (!counting && !on && !NeverComesUp()) {
    counting = true;
    RestartCountdown();
  }
}

void SaveModeManager::SaveModeOn() {
  if (on) return;
  // If the last fade-out is still running, its FinishLeaving has to come first: otherwise it would
  // return the parts and hide the root of the screen that is now coming up.
  close.Complete();
  on = true;
  countStart.Stop();
  // A window that closed behind the screen would switch cameras whose old states are about to be put back.
  BackStack::PushBackStack(this, &SaveModeManager::IgnoreBackKey);

  Screen& screen = *screen_;
  GameSystem& hub = screen.hub;
  // The last slide left the handle cleared, and in that state it ignores dragging.
  screen.dragHandler.Reset();
  hub.saveModeCanvas.enabled = true;
  screen.root.Show();
  screen.t_SaveModeTime.text = ServerTimeManager::DeviceLocalTime().Format("HH:mm:ss");
  screen.leftBar.Borrow(&hub.infomationLeftBar, screen.saveModeLeftBar);
  BorrowLiveParts();
  HideParts();
  // They are only for looking at: the windows that they open are on canvases that go off.
  hub.mainUI.inert = hub.infomationLeftBar.inert = true;

  screen.veil.alpha = 0;
  // The world is switched off only when the veil is opaque, so the player does not see it vanish.
  open = To(screen.veil.alpha, 1, kFadeSeconds).OnComplete([this] { Sleep(); });
}

// Runs on entering, and again on coming back from the second level, which has returned the parts.
void SaveModeManager::BorrowLiveParts() {
  GameSystem& hub = screen_->hub;
  for (ui::Widget* part : std::initializer_list<ui::Widget*>{
           &hub.alerts, &hub.mainUI, chatUI.get(), healthPotionUI.get(), manaPotionUI.get(), eventUI.get(),
           shopUI.get(), itemDetailUI.get()}) {
    screen_->liveParts.Borrow(part, screen_->saveMode);
  }
}

void SaveModeManager::HideParts() {
  screen_->hiddenParts = {screen_->hub.topIcon, mainUIleftBar, currentMap, aiModeButton, tutorial,
                          guideQuest,           itemSpawn};
  // Only parts that exist and are in sight stay on the list; one that was already hidden must not
  // appear on leaving.
  std::erase_if(screen_->hiddenParts, [](const auto& part) { return !part || !part->active(); });
  for (const engine::Handle<ui::Widget>& part : screen_->hiddenParts) part->Hide();
  if (quest && !QuestManager::instance().fullAutoQuest) quest->Hide();
}

void SaveModeManager::Sleep() {
  GameSystem& hub = screen_->hub;
  // The interface camera is forced on, since it has to draw this screen even if it was off before.
  for (engine::Camera* camera : {&hub.mainCamera, &hub.subCamera, &hub.uiCamera}) {
    screen_->cameras.emplace_back(camera, camera->enabled());
    camera->SetEnabled(camera == &hub.uiCamera);
  }
  for (ui::Canvas* canvas : {&hub.mainCanvas, &hub.healthBarCanvas, &hub.menuCanvas_F, &hub.menuCanvas_B,
                             &hub.controllerUICanvas, &hub.joyStickCanvas, &hub.inventoryCanvas,
                             &hub.floatingCanvas, &hub.soldierCanvas, &hub.OtherPlayerCanvas}) {
    screen_->canvases.emplace_back(canvas, std::exchange(canvas->enabled, false));
  }
  for (MixerGroup group : kMutedGroups) {
    engine::Use<engine::Mixer>().SetDecibels(group, engine::Mixer::kSilentDecibels);
  }
  Settings().mute = true;
  device::display().drowsy = true;
}

// What was switched on behind the screen, by a window or a mode that closed by itself meanwhile, stays on.
void SaveModeManager::Wake() {
  // A canvas that was off and has been opened meanwhile gives false || true and stays on. The
  // interface camera is excepted: Sleep itself switched it on, so only its old state counts.
  const engine::Camera* ui = &screen_->hub.uiCamera;
  for (const auto& [camera, wasOn] : std::exchange(screen_->cameras, {}))
    camera->SetEnabled(wasOn || (camera != ui && camera->enabled()));
  for (const auto& [canvas, wasOn] : std::exchange(screen_->canvases, {}))
    canvas->enabled = wasOn || canvas->enabled;
  std::ranges::for_each(kMutedGroups, AudioVolumeManager::ApplyStoredVolume);
  Settings().mute = false;
  device::display().drowsy = false;
}

void SaveModeManager::SaveModeLevel2() {
  // The exchange makes a second press do nothing.
  if (!on || std::exchange(level2_on, true)) return;
  level2Frame_ = engine::FrameCount();
  screen_->liveParts.ReturnAll();
  screen_->saveModeLeftBar.Hide();
  screen_->saveMode_Level_1.Hide();
  screen_->saveMode_Level_2.Show();
}

// Called on every leave as well, where it does nothing unless the second level is up. It lends the
// parts again, so the fade-out always starts from the first level.
void SaveModeManager::SaveModeLevel2Off() {
  if (!std::exchange(level2_on, false)) return;
  screen_->saveMode_Level_1.Show();
  screen_->saveMode_Level_2.Hide();
  screen_->saveModeLeftBar.Show();
  BorrowLiveParts();
}

void SaveModeManager::SaveModeOff() {
  if (!on) return;
  SaveModeLevel2Off();
  // A fade-in cut short must still run Sleep before Wake; if Sleep came later, the cameras would
  // stay off after the screen is gone.
  open.Complete();
  on = false;
  BackStack::NormalPopBackStack(this, &SaveModeManager::IgnoreBackKey);
  Wake();
  // A dialogue may have begun or ended meanwhile. The controls come and go with the main interface.
  GameSystem& hub = screen_->hub;
  if (NpcManager::instance().speakWindow.active()) hub.mainUI.Hide();
  // Wake has just restored the old states, which may no longer fit. This must follow the Hide
  // above, because it reads the result.
  if (hub.mainCanvas.enabled)
    hub.controllerUICanvas.enabled = hub.joyStickCanvas.enabled = hub.mainUI.active();
  AudioManager::instance().AudioPlay(kOffSound);
  close = To(screen_->veil.alpha, 0, kFadeSeconds).OnComplete([this] { FinishLeaving(); });
  if (!NeverComesUp()) RestartCountdown();
}

// Runs at the end of the fade-out, or early when SaveModeOn completes that fade.
void SaveModeManager::FinishLeaving() {
  GameSystem& hub = screen_->hub;
  screen_->liveParts.ReturnAll();
  screen_->leftBar.ReturnAll();
  screen_->root.Hide();
  hub.saveModeCanvas.enabled = false;
  hub.mainUI.inert = hub.infomationLeftBar.inert = false;
  for (const engine::Handle<ui::Widget>& part : screen_->hiddenParts) {
    if (part) part->Show();
  }
  // The quest panel is not on the hiddenParts list; the mode now running decides whether it shows.
  if (quest && !ModeHidesQuests()) quest->Show();
}

}  // namespace game
