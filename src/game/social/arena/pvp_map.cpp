/*
 * Runs a duel between a character of the own account and a copy of a rival, from spawning to
 * clean-up. FightMap::Set builds both fighters held still by allStop; the countdown then releases
 * them and starts the clock, whose end holds them again and passes a verdict to TimeOut. The hooks
 * that PVPMap overrides go to the arena manager, which owns the HUD, the rival's data and the team
 * lists that outlive the scene. A result may also come before the clock ends, so Settle uses `end`
 * to let it count once. OnLeave stops both routines before it destroys the fighters and closes the
 * fight.
 */
#include "game/social/arena/pvp_map.h"

#include "game/combat/companion/soldier_controller.h"
#include "game/combat/player/player_controller.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/social/arena/fighter_choice.h"
#include "game/social/arena/pvp_ability.h"
#include "game/social/arena/pvp_action_bar.h"
#include "game/social/arena/pvp_controller.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/arena/pvp_skill_operator.h"
#include "game/social/profile/other_character.h"
#include "game/tables/skills/skill_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "platform/engine/map_scene.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// The start lasts 0.3 s plus six beats of 0.7 s (5 to 1, then "FIGHT!"), 4.5 s in all.
constexpr double kFirstBeat = 0.3, kBeat = 0.7;
constexpr int kCountFrom = 5;
constexpr float kPunch = 0.2f, kPunchSeconds = 0.15f;
constexpr int kFightSeconds = PVPMap::kSeconds;

PVPManager& Arena() { return PVPManager::instance(); }

// What a slot of the own account has learnt, by the rows of its class's skill table.
std::vector<int> OwnSkillLevels(const std::string& skillFile, PlayerClass playerClass) {
  const std::vector<Skill>& table = SkillTable::Of(playerClass).skill_info;
  // Levels are indexed by table row. A row without a save key keeps its place with level 0, so
  // later skills do not shift.
  std::vector<int> levels(table.size(), 0);
  for (std::size_t id = 0; id < table.size(); ++id)
    if (!table[id].saveKey.empty()) levels[id] = storage::Load(skillFile, table[id].saveKey, 0);
  return levels;
}

std::string HairColorText(engine::Color color) { return fmt::format("{}/{}/{}", color.r, color.g, color.b); }

void ShowParty(bool shown) {
  Party::SetVisible(shown);
  PlayerController& player = PlayerController::instance();
  // The companion is scaled to zero, not deactivated, and scale 1 brings it back.
  if (player.soldier) player.soldier->object().localScale = engine::Vec3(shown ? 1 : 0);
}

}  // namespace

int PVPHealthMultiple(int ownLevel, int enemyLevel) {
  // The fraction is cut off: levels 50 and 43 give 18.6, so 18. Levels that add up to less than 5
  // give 0.
  return static_cast<int>(static_cast<float>(ownLevel + enemyLevel) * 0.2f);
}

bool PVPTimeOutVictory(float redRatio, float blueRatio, double playerDamage, double enemyDamage) {
  // Health decides first: 0.5 against 0.49 wins whatever the damage. Only exactly equal ratios
  // reach the damage test, where a tie also goes to the player.
  if (redRatio > blueRatio) return true;
  return redRatio == blueRatio && playerDamage >= enemyDamage;
}

namespace duel {

void SwitchScreen(bool fight) {
  GameSystem& hub = GameSystem::instance();
  // The flags are set from `fight`, not toggled, so repeating a call with the same value leaves
  // the same screen.
  for (ui::Canvas* field : {&hub.mainCanvas, &hub.healthBarCanvas, &hub.joyStickCanvas,
                            &hub.controllerUICanvas, &hub.menuCanvas_B})
    field->enabled = !fight;
  hub.pvpCanvas.enabled = fight;
  hub.lightGroup.SetActive(!fight);
  ShowParty(!fight);
}

PVPController& SpawnOwn(engine::Object& scene, int slot, int healthMultiple, PVPActionBar& hud) {
  DataManager& data = DataManager::instance();
  const DataManager::Character_Info& own = data.characters.at(slot);
  PVPController& red = PVPController::Spawn(scene, PVPTeam::RED, &hud.redTeamHealthBar, &hud.redTeamManaBar);
  // Held from the start; Release lifts this when the countdown ends.
  red.allStop = true;
  red.ability.healthMultiple = healthMultiple;
  red.ability.Init(own.abilitys);

  hud.t_RedNickname.text = data.familyName + " " + own.name;
  hud.t_CombatPower.text = GameSystem::TranslateNumber(static_cast<double>(own.combatpower));

  red.Set(own.gender, own._class, 0, own.hairCode, HairColorText(own.hairColor), own.headCode);
  const std::string inventory = data.SlotPath(slot, SlotFile::Inventory);
  // Without saved equipment the view stays as Set left it.
  if (storage::KeyExists(inventory, "EquipItemData")) {
    red.CharacterViewSet(own.gender, storage::Load<std::string>(inventory, "EquipItemData"), own.wingView,
                         own.costumeCode, own.hairCode, own.headCode, own.hairColor);
  }
  const std::string skills = data.SlotPath(slot, SlotFile::Skill);
  const std::string shortcuts = storage::Load<std::string>(skills, "SkillShortcuts", "");
  const std::vector<int> levels = OwnSkillLevels(skills, static_cast<PlayerClass>(own._class));
  red.skillOperator.LoadSkills(shortcuts, levels, &hud);
  return red;
}

PVPController& SpawnRival(engine::Object& scene, const PVPCharacter& rival, int healthMultiple,
                          PVPActionBar& hud) {
  // Mirrors SpawnOwn, but skills, equipment and looks come from the rival's snapshot instead of
  // the local save.
  PVPController& blue =
      PVPController::Spawn(scene, PVPTeam::BLUE, &hud.blueTeamHealthBar, &hud.blueTeamManaBar);
  blue.allStop = true;
  blue.ability.healthMultiple = healthMultiple;
  blue.ability.Init(rival.abilitys);

  hud.t_BlueNickname.text = rival.familyName + " " + rival.name;
  hud.t_BlueCombatPower.text = GameSystem::TranslateNumber(static_cast<double>(rival.combatpower));

  blue.Set(rival.gender, rival._class, rival.classGrade, rival.hairCode, rival.hairColor, rival.headCode);
  // A hair colour that cannot be read becomes black, and alpha is forced to 1 either way.
  const engine::Color hair = TryReadHairColor(rival.hairColor).value_or(engine::Color{0, 0, 0, 1});
  blue.CharacterViewSet(rival.gender, rival.s_items, rival.wingView, rival.costumeCode, rival.hairCode,
                        rival.headCode, hair.WithAlpha(1));
  blue.skillOperator.LoadSkills(rival.shortcutSkills, rival.skillLevels, &hud);
  return blue;
}

void Place(PVPController& fighter, engine::Vec3 point, engine::Vec3 other) {
  // Each faces the other; the fighter takes its navigation agent along.
  fighter.Place(point, engine::LookRotation(other - point));
}

engine::Routine CountDown(ui::Panel* box, ui::Text* text) {
  co_await engine::Seconds(kFirstBeat);
  box->Show();
  for (int count = kCountFrom; count >= 0; --count) {
    text->text = count > 0 ? std::to_string(count) : "FIGHT!";
    // Back to full size before each punch, so that a leftover scale does not carry into the next
    // beat.
    text->scale = ui::Vec2(1);
    text->Punch(text->scale, ui::Vec2(kPunch), kPunchSeconds);
    co_await engine::Seconds(kBeat);
  }
  box->Hide();
}

engine::Routine Clock(ui::Text* clock) {
  // Counts both 100 and 0, which makes 101 waits of one second.
  for (int left = kFightSeconds; left >= 0; --left) {
    clock->text = std::to_string(left);
    co_await engine::Seconds(1);
  }
}

void Release(std::initializer_list<engine::Handle<PVPController>> fighters, bool released) {
  for (const engine::Handle<PVPController>& fighter : fighters)
    if (fighter) fighter->allStop = !released;
}

void DestroyFighters(PVPTeamList& red, PVPTeamList& blue) {
  for (PVPTeamList* team : {&red, &blue}) {
    for (const engine::Handle<PVPController>& fighter : *team)
      if (fighter) fighter->object().Destroy();
    // The lists belong to the manager, so they are emptied here or the next fight would add to old
    // handles.
    team->clear();
  }
}

void FightMap::Set() {
  const int slot = Slot();
  const DataManager::Character_Info& own = DataManager::instance().characters.at(slot);
  PVPActionBar& hud = Hud();
  const engine::MapScene& map = object().Get<engine::MapScene>();
  playerSpawnPoint = map.Point("playerSpawnPoint");
  enemySpawnPoint = map.Point("enemySpawnPoint");

  OpenFight();
  SwitchScreen(true);
  const std::string title = Title();
  MapManager::instance().t_ThemeName.text = title;
  MapManager::instance().SetMapName(title);

  // Worked out once and given to both fighters, so neither side gains from the level difference.
  const int health = HealthMultiple(own.level, Rival().level);
  PVPController& red = SpawnOwn(object(), slot, health, hud);
  player = red;
  Place(red, playerSpawnPoint, enemySpawnPoint);
  Team(PVPTeam::RED).push_back(player);
  CameraController& camera = CameraController::instance();
  camera.target = red.object();
  camera.InitPostion();

  MapManager::instance().mapLoadDone = true;
  EnemySpawn(health);
  // Both fighters must exist by now, because the end of the countdown releases them through
  // `player` and `enemy`.
  countDown_ = Start(CountDown());
  hud.t_Time.text = std::to_string(kSeconds);

  // Comes last, so the fight is put on record only once both fighters stand in the scene.
  MarkBegun();
}

void FightMap::EnemySpawn(int healthMultiple) {
  PVPController& blue = SpawnRival(object(), Rival(), healthMultiple, Hud());
  enemy = blue;
  Place(blue, enemySpawnPoint, playerSpawnPoint);
  Team(PVPTeam::BLUE).push_back(enemy);
}

// Both scenes count down in the arena's box.
engine::Routine FightMap::CountDown() {
  // The qualifier is needed: inside the class, plain CountDown means this member. If the routine
  // is stopped during this wait, the fighters stay held and the clock never starts.
  co_await duel::CountDown(&Arena().countDownPanel(), &Arena().t_CountDown());
  Release({player, enemy}, true);
  _TimeCount = Start(TimeCount());
}

void FightMap::StopCountDown() {
  if (!countDown_) return;
  countDown_.Stop();
  // A stopped routine does not reach its own Hide, so the box is hidden here.
  Arena().countDownPanel().Hide();
}

engine::Routine FightMap::TimeCount() {
  co_await Clock(&Hud().t_Time);
  // The fighters are held before their health is compared. One that is gone counts as 0.
  Release({player, enemy}, false);
  const float red = player ? player->ability.GetHPRatio() : 0;
  const float blue = enemy ? enemy->ability.GetHPRatio() : 0;
  TimeOut(PVPTimeOutVictory(red, blue, playerDamage, enemyDamage));
}

void FightMap::StopTimeCount() { _TimeCount.Stop(); }

void FightMap::LeaveDungeon() {
  RefreshLobby();
  DungeonManager::instance().Leave(false);
}

void FightMap::OnLeave() {
  // Both routines end first, so neither can release a fighter or report a time-out during the
  // clean-up.
  StopCountDown();
  StopTimeCount();
  SwitchScreen(false);
  // A fighter that fell just before the way out leaves no lock on the screen.
  GameSystem::instance().touchLock.Hide();
  // The camera goes back to the field's player before the red fighter it followed is destroyed.
  CameraController::instance().target = PlayerController::instance().object();
  DestroyFighters(Team(PVPTeam::RED), Team(PVPTeam::BLUE));
  CloseFight();
}

void AskToLeave(FightMap* fight, std::function<void()> giveUp) {
  // With no fight running the question is still asked.
  if (fight && fight->end) return;
  AskToLeave(std::move(giveUp));
}

void StopFight(FightMap* fight, const PVPTeamList& red, const PVPTeamList& blue) {
  // Works on the team lists, so the fighters stop even when `fight` is null. The countdown is left
  // to Settle.
  StopFighters(red, blue);
  if (fight) fight->StopTimeCount();
}

bool Settle(FightMap* fight) {
  if (fight) {
    // The first caller gets true and a later one false, so a knockout and a time-out cannot both
    // count. A null `fight` has no flag, and each such call returns true.
    if (fight->end) return false;
    fight->end = true;
    fight->StopCountDown();
  }
  DropLeaveQuestion();
  return true;
}

}  // namespace duel

PVPMap::PVPMap() { DungeonManager::instance().pvpMap = this; }

void PVPMap::Exit() { Arena().Exit(); }

// Slot, Hud and Rival read the manager at each call, so its chosen slot and opponent must not
// change while Set is running.
int PVPMap::Slot() { return Arena().characterSlot; }
PVPActionBar& PVPMap::Hud() { return Arena().actionBar(); }
const PVPCharacter& PVPMap::Rival() { return Arena().currentEnemy; }
PVPTeamList& PVPMap::Team(PVPTeam side) {
  // Returned by reference: the fighters that Set adds land in the manager's own lists.
  return side == PVPTeam::RED ? Arena().redTeamPlayers : Arena().blueTeamPlayers;
}
void PVPMap::OpenFight() { Arena().EnterMatch(); }
std::string PVPMap::Title() { return "PVP"; }
int PVPMap::HealthMultiple(int ownLevel, int enemyLevel) { return PVPHealthMultiple(ownLevel, enemyLevel); }

void PVPMap::MarkBegun() {
  DataManager& data = DataManager::instance();
  // Kept in the family save, not just in memory, so the mark can outlast a game that closes before
  // the result.
  storage::Save(data.familySaveFile, "pvpStatus", 1);
  data.PVPSave_Start();
}

// False for `remote`: this match was played to its end here, so its result is shown.
void PVPMap::TimeOut(bool victory) { Arena().Result(victory, false); }
void PVPMap::RefreshLobby() { Arena().Refresh(); }

void PVPMap::CloseFight() {
  // Cleared before AfterMatch, which therefore already finds no match in progress.
  Arena().isProgress = false;
  Arena().AfterMatch();
}

}  // namespace game
