#pragma once

namespace game {

struct Enemy;
struct Skill;

// Reports an event to the running quests. Each is the whole step: it finds the quests that ask for it,
// counts, and refreshes the tracker.
struct QuestCount {
  // Serves both the weapon and the equipment goals.
  static void Equip(int itemCode);
  // Also offers the side quests that the new level opens.
  static void Level(int level);
  // A kill on a field. Serves the gathering goals too, with their roll and their drop line.
  static void Kill(const Enemy& enemy);
  static void ItemUse(int etcItemCode, int count);
  // A misc item that is no currency has increased, by however much.
  static void ItemGain(int etcItemCode);
  // After the level has been raised. Returns whether the main quest counted it.
  static bool SkillLevelUp(const Skill& skill);
  static void Hatch(int themeCode, int count);
  static void Visit(int mapCode);
  static void BossRaid(int bossCode);
  static void Reinforce();
  // `count` is the pieces or boxes consumed.
  static void EquipmentLevelUp(int count);
  static void Promotion();
};

}  // namespace game
