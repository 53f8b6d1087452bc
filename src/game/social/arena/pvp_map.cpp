#include "game/social/arena/pvp_map.h"

#include "game/combat/companion/soldier_controller.h"
#include "game/combat/player/player_controller.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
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

constexpr double kFirstBeat = 0.3, kBeat = 0.7;
constexpr int kCountFrom = 5;
constexpr float kPunch = 0.2f, kPunchSeconds = 0.15f;

PVPManager& Arena() { return PVPManager::instance(); }

// What a slot of the own account has learnt, by the rows of its class's skill table.
std::vector<int> OwnSkillLevels(const std::string& skillFile, PlayerClass playerClass) {
  const std::vector<Skill>& table = SkillTable::Of(playerClass).skill_info;
  std::vector<int> levels(table.size(), 0);
  for (std::size_t id = 0; id < table.size(); ++id)
    if (!table[id].saveKey.empty()) levels[id] = storage::Load(skillFile, table[id].saveKey, 0);
  return levels;
}

std::string HairColorText(engine::Color color) { return fmt::format("{}/{}/{}", color.r, color.g, color.b); }

void SwitchScreen(bool match) {
  GameSystem& hub = GameSystem::instance();
  for (ui::Canvas* field : {&hub.mainCanvas, &hub.healthBarCanvas, &hub.joyStickCanvas,
                            &hub.controllerUICanvas, &hub.menuCanvas_B})
    field->enabled = !match;
  hub.pvpCanvas.enabled = match;
  hub.lightGroup.SetActive(!match);
}

void ShowParty(bool shown) {
  Party::SetVisible(shown);
  PlayerController& player = PlayerController::instance();
  if (player.soldier) player.soldier->object().localScale = engine::Vec3(shown ? 1 : 0);
}

}  // namespace

int PVPHealthMultiple(int ownLevel, int enemyLevel) {
  return static_cast<int>(static_cast<float>(ownLevel + enemyLevel) * 0.2f);
}

bool PVPTimeOutVictory(float redRatio, float blueRatio, double playerDamage, double enemyDamage) {
  if (redRatio > blueRatio) return true;
  return redRatio == blueRatio && playerDamage >= enemyDamage;
}

PVPMap::PVPMap() { DungeonManager::instance().pvpMap = this; }

void PVPMap::Set() {
  PVPManager& arena = Arena();
  DataManager& data = DataManager::instance();
  const int slot = arena.characterSlot;
  const DataManager::Character_Info& own = data.characters.at(slot);
  const PVPCharacter& rival = arena.currentEnemy;
  PVPActionBar& hud = arena.actionBar();
  const engine::MapScene& map = object().Get<engine::MapScene>();
  playerSpawnPoint = map.Point("playerSpawnPoint");
  enemySpawnPoint = map.Point("enemySpawnPoint");

  arena.EnterMatch();
  SwitchScreen(true);
  ShowParty(false);
  MapManager::instance().t_ThemeName.text = "PVP";
  MapManager::instance().SetMapName("PVP");

  PVPController& red =
      PVPController::Spawn(object(), PVPTeam::RED, &hud.redTeamHealthBar, &hud.redTeamManaBar);
  red.allStop = true;
  player = red;
  const int health = PVPHealthMultiple(own.level, rival.level);
  red.ability.healthMultiple = health;
  red.ability.Init(own.abilitys);

  hud.t_RedNickname.text = data.familyName + " " + own.name;
  hud.t_CombatPower.text = GameSystem::TranslateNumber(static_cast<double>(own.combatpower));

  red.Set(own.gender, own._class, 0, own.hairCode, HairColorText(own.hairColor), own.headCode);
  const std::string inventory = data.SlotPath(slot, SlotFile::Inventory);
  if (storage::KeyExists(inventory, "EquipItemData")) {
    red.CharacterViewSet(own.gender, storage::Load<std::string>(inventory, "EquipItemData"), own.wingView,
                         own.costumeCode, own.hairCode, own.headCode, own.hairColor);
  }
  const std::string skills = data.SlotPath(slot, SlotFile::Skill);
  const std::string shortcuts = storage::Load<std::string>(skills, "SkillShortcuts", "");
  const std::vector<int> levels = OwnSkillLevels(skills, static_cast<PlayerClass>(own._class));
  red.skillOperator.LoadSkills(shortcuts, levels, &hud);

  Place(red, playerSpawnPoint);
  arena.redTeamPlayers.push_back(player);
  CameraController& camera = CameraController::instance();
  camera.target = red.object();
  camera.InitPostion();

  MapManager::instance().mapLoadDone = true;
  EnemySpawn(health);
  countDown_ = Start(CountDown());
  hud.t_Time.text = std::to_string(kSeconds);

  // From here on, a game that ends before the result has lost this match.
  storage::Save(data.familySaveFile, "pvpStatus", 1);
  data.PVPSave_Start();
}

void PVPMap::EnemySpawn(int healthMultiple) {
  PVPManager& arena = Arena();
  const PVPCharacter& rival = arena.currentEnemy;
  PVPActionBar& hud = arena.actionBar();
  PVPController& blue =
      PVPController::Spawn(object(), PVPTeam::BLUE, &hud.blueTeamHealthBar, &hud.blueTeamManaBar);
  blue.allStop = true;
  enemy = blue;
  blue.ability.healthMultiple = healthMultiple;
  blue.ability.Init(rival.abilitys);

  hud.t_BlueNickname.text = rival.familyName + " " + rival.name;
  hud.t_BlueCombatPower.text = GameSystem::TranslateNumber(static_cast<double>(rival.combatpower));

  blue.Set(rival.gender, rival._class, rival.classGrade, rival.hairCode, rival.hairColor, rival.headCode);
  const engine::Color hair = TryReadHairColor(rival.hairColor).value_or(engine::Color{0, 0, 0, 1});
  blue.CharacterViewSet(rival.gender, rival.s_items, rival.wingView, rival.costumeCode, rival.hairCode,
                        rival.headCode, hair.WithAlpha(1));
  blue.skillOperator.LoadSkills(rival.shortcutSkills, rival.skillLevels, &hud);

  Place(blue, enemySpawnPoint);
  arena.blueTeamPlayers.push_back(enemy);
}

void PVPMap::Place(PVPController& fighter, engine::Vec3 point) {
  // Each faces the other; the fighter takes its navigation agent along.
  const engine::Vec3 other = point == playerSpawnPoint ? enemySpawnPoint : playerSpawnPoint;
  fighter.Place(point, engine::LookRotation(other - point));
}

engine::Routine PVPMap::CountDown() {
  PVPManager& arena = Arena();
  ui::Text& text = arena.t_CountDown();
  co_await engine::Seconds(kFirstBeat);
  arena.countDownPanel().Show();
  for (int count = kCountFrom; count >= 0; --count) {
    text.text = count > 0 ? std::to_string(count) : "FIGHT!";
    text.scale = ui::Vec2(1);
    text.Punch(text.scale, ui::Vec2(kPunch), kPunchSeconds);
    co_await engine::Seconds(kBeat);
  }
  arena.countDownPanel().Hide();
  for (const engine::Handle<PVPController>& fighter : {player, enemy})
    if (fighter) fighter->allStop = false;
  _TimeCount = Start(TimeCount());
}

void PVPMap::StopCountDown() {
  if (!countDown_) return;
  countDown_.Stop();
  Arena().countDownPanel().Hide();
}

engine::Routine PVPMap::TimeCount() {
  ui::Text& clock = Arena().actionBar().t_Time;
  for (int left = kSeconds; left >= 0; --left) {
    clock.text = std::to_string(left);
    co_await engine::Seconds(1);
  }
  for (const engine::Handle<PVPController>& fighter : {player, enemy})
    if (fighter) fighter->allStop = true;
  const float red = player ? player->ability.GetHPRatio() : 0;
  const float blue = enemy ? enemy->ability.GetHPRatio() : 0;
  Arena().Result(PVPTimeOutVictory(red, blue, playerDamage, enemyDamage), false);
}

void PVPMap::StopTimeCount() { _TimeCount.Stop(); }

void PVPMap::Exit() { Arena().Exit(); }

void PVPMap::LeaveDungeon() {
  Arena().Refresh();
  DungeonManager::instance().Leave(false);
}

void PVPMap::OnLeave() {
  PVPManager& arena = Arena();
  StopCountDown();
  StopTimeCount();
  SwitchScreen(false);
  ShowParty(true);
  GameSystem::instance().touchLock.Hide();
  CameraController::instance().target = PlayerController::instance().object();
  for (PVPTeamList* team : {&arena.redTeamPlayers, &arena.blueTeamPlayers}) {
    for (const engine::Handle<PVPController>& fighter : *team)
      if (fighter) fighter->object().Destroy();
    team->clear();
  }
  arena.isProgress = false;
  arena.AfterMatch();
}

}  // namespace game
