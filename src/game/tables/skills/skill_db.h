#pragma once

#include <string>
#include <vector>

#include "game/combat/skills/skill.h"
#include "game/tables/enums.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

// The skills of one class, with the levels that the current slot has saved. All four are always loaded.
class SkillTable {
 public:
  static SkillTable& Of(PlayerClass playerClass);
  // A skill is learnt from one of these class grades, from the first on.
  static constexpr int kGrades = 6;

  std::string image_Directory;
  // By skill id.
  std::vector<Skill> skill_info;

 protected:
  explicit SkillTable(std::string_view table) : image_Directory(TableSetting(table, "image_Directory")) {}
  void Load(std::string_view sheet);
};

// The warrior's.
class SamuraiSkillDB : public engine::Manager<SamuraiSkillDB>, public SkillTable {
 public:
  SamuraiSkillDB() : SkillTable("SamuraiSkillDB") {}

  std::string itemDB = TableSetting("SamuraiSkillDB", "itemDB");

 private:
  void OnCreated() override { Load(itemDB); }
};

class AssasinSkillDB : public engine::Manager<AssasinSkillDB>, public SkillTable {
 public:
  AssasinSkillDB() : SkillTable("AssasinSkillDB") {}

  std::string skillDB = TableSetting("AssasinSkillDB", "skillDB");

 private:
  void OnCreated() override { Load(skillDB); }
};

class magicianSkillDB : public engine::Manager<magicianSkillDB>, public SkillTable {
 public:
  magicianSkillDB() : SkillTable("magicianSkillDB") {}

  std::string skillDB = TableSetting("magicianSkillDB", "skillDB");

 private:
  void OnCreated() override { Load(skillDB); }
};

class HunterSkillDB : public engine::Manager<HunterSkillDB>, public SkillTable {
 public:
  HunterSkillDB() : SkillTable("HunterSkillDB") {}

  std::string skillDB = TableSetting("HunterSkillDB", "skillDB");

 private:
  void OnCreated() override { Load(skillDB); }
};

}  // namespace game
