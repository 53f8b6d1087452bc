/*
 * Checks that the pictures, models, animation clips and sounds which the game refers to by name
 * exist in its content. Two tests walk the sheets and compare each row's loaded record with the
 * files, reporting a failure against its row and column. The third goes through the string
 * literals of the project and reports the place of each name without a file. All picture names
 * pass through IsPicture, which relies on the icon shapes and palettes read when the fixture is
 * built.
 */
#include <set>

#include "content_check.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/shop/event_db.h"
#include "game/tables/shop/shop_db.h"
#include "game/tables/skills/skill_db.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/floor_dbs.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"
#include "platform/content/content.h"
#include "platform/engine/model_outline.h"
#include "platform/text/text.h"
#include "source_literals.h"

namespace game {
namespace {

class ArtContent : public ContentTest {
 protected:
  ArtContent() {
    for (const std::string& line : text::Split(content::Read("icons.tsv"), '\n')) {
      // Keeps the text before the first tab; a line without a tab is kept whole.
      shapes_.insert(line.substr(0, line.find('\t')));
    }
  }

  // The first part of the name decides the rule. For instance, icon/sword/gold needs the shape
  // sword and the palette gold, skin/wolf needs skins/wolf.svg, with or without a palette as third
  // part, grade/3 needs a palette called grade3, and portrait/pets/wolf@2 needs the model
  // pets/wolf, as everything from the @ on is cut off. An unknown kind is no picture. The number
  // of parts is tested before parts[1] is read, because a shorter name has no such part.
  bool IsPicture(const std::string& name) const {
    const std::vector<std::string> parts = text::Split(name, '/');
    const std::string& kind = parts.at(0);
    const bool painted = parts.size() == 3 && palettes_.Has(parts[2]);
    if (kind == "icon") return painted && shapes_.contains(parts[1]);
    // A skin has a default palette.
    if (kind == "skin")
      return (painted || parts.size() == 2) && content::Exists("skins/" + parts[1] + ".svg");
    if (kind == "grade") return parts.size() == 2 && palettes_.Has("grade" + parts[1]);
    return kind == "portrait" &&
           engine::ModelOutline::Exists(text::Split(name.substr(kind.size() + 1), '@').at(0));
  }

  // `nameOf` gives the picture's name from a loaded record, which is where its table's directory is known.
  template <class Records, class Name>
  void CheckPictures(std::string_view sheet, std::string_view column, const Records& records, Name nameOf) {
    // The sheet is read again beside the loaded records so that a failure can name its row. Both
    // must therefore keep the same order, because row.index() picks the record.
    for (const SheetRow& row : CSVReader::Read(sheet)) {
      // A const reference suits both kinds of nameOf: a member pointer yields a reference into the
      // record, and the string returned by a lambda lives as long as the reference does.
      const std::string& name = std::invoke(nameOf, records.at(row.index()));
      Require(IsPicture(name), row, column, "there is no picture " + name);
    }
  }

  template <class Records, class Name>
  void CheckModels(std::string_view sheet, std::string_view column, const Records& records, Name nameOf) {
    for (const SheetRow& row : CSVReader::Read(sheet)) {
      const std::string& name = std::invoke(nameOf, records.at(row.index()));
      const bool exists = engine::ModelOutline::Exists(name);
      Require(exists, row, column, "there is no model " + name);
      // A missing model has been reported already, and there is no outline to load its clips from.
      if (!exists) continue;
      const std::string clips = engine::ModelOutline::Load(name).animator;
      // An empty animator means that the model needs no clips.
      Require(clips.empty() || content::Exists("clips/" + clips + ".json"), row, column, "no clips " + clips);
    }
  }

 private:
  std::set<std::string> shapes_;
  json::Value palettes_ = content::ReadJson("skins/palettes.json");
};

TEST_F(ArtContent, EveryPictureOfTheSheetsExists) {
  // Generic lambdas, because the tables hold different record types that merely have a field of
  // the same name.
  const auto image = [](const auto& record) { return record.image; };
  const auto icon = [](const auto& record) { return record.icon; };
  const auto background = [](const auto& record) { return record.background; };
  CheckPictures("DB/Item_DB", "이미지 파일명", ItemDB::instance().items_info, image);
  CheckPictures("DB/EtcItem_DB", "이미지 파일명", EtcItemDB::instance().etcItems_info, image);
  CheckPictures("DB/Rune_DB", "이미지 파일명", RuneDB::instance().runes_info, image);
  CheckPictures("DB/Costume_DB", "이미지 경로", CostumeDB::instance().costumes_info, icon);
  CheckPictures("DB/Pet_DB", "이미지 경로", PetDB::instance().pets, image);
  CheckPictures("DB/SamuraiSkill_DB", "이미지 경로", SamuraiSkillDB::instance().skill_info, image);
  CheckPictures("DB/AssasinSkill_DB", "이미지 경로", AssasinSkillDB::instance().skill_info, image);
  CheckPictures("DB/MagicianSkill_DB", "이미지 경로", magicianSkillDB::instance().skill_info, image);
  CheckPictures("DB/HunterSkill_DB", "이미지 경로", HunterSkillDB::instance().skill_info, image);
  CheckPictures("DB/Shop_DB", "상품 이미지", ShopDB::instance().products, icon);
  CheckPictures("DB/Event_DB", "이벤트 이미지", EventDB::instance().events, background);
  CheckPictures("DB/Enemy_DB", "이미지 경로", EnemyDB::instance().enemys, image);
  CheckPictures("DB/Boss_DB", "이미지 경로", BossMonsterDB::instance().bossMonsters,
                [](const auto& boss) { return boss.boss_info.image; });
  CheckPictures("DB/ExpDungeon_DB", "이미지 경로", ExpDungeonDB::instance().expDungeons,
                [](const auto& floor) { return floor.enemy_info.image; });
  CheckPictures("DB/Map_DB", "이미지 경로", MapDB::instance().maps, background);
  CheckPictures("DB/MainQuest_DB", "NPC 이미지", MainQuestDB::instance().mainQuestList, &Quest::npcPortrait);
  CheckPictures("DB/SubQuest_DB", "NPC 이미지", SubQuestDB::instance().subQuestList, &Quest::npcPortrait);
}

TEST_F(ArtContent, EveryModelAndSceneOfTheSheetsExistsWithItsClips) {
  const auto& costumes = CostumeDB::instance().costumes_info;
  CheckModels("DB/Costume_DB", "프리팹 경로", costumes, &Costume_info::costumePrefab);
  CheckModels("DB/Costume_DB", "프리팹 경로 LOD", costumes, &Costume_info::costumePrefabLOD);
  CheckModels("DB/Pet_DB", "프리팹 경로", PetDB::instance().pets, &Pet::prefab);
  CheckModels("DB/Enemy_DB", "프리팹 경로", EnemyDB::instance().enemys, &Enemy::enemyPrefab);
  CheckModels("DB/Npc_DB", "프리팹 경로", NpcDB::instance().npcs, &NPC::npcPrefab);
  CheckModels("DB/Boss_DB", "프리팹 경로", BossMonsterDB::instance().bossMonsters,
              [](const auto& boss) { return boss.boss_info.enemyPrefab; });
  CheckModels("DB/ExpDungeon_DB", "프리팹 경로", ExpDungeonDB::instance().expDungeons,
              [](const auto& floor) { return floor.enemy_info.enemyPrefab; });
  // The record holds the scene without its directory, so maps/ is put in front before the model is
  // looked up.
  CheckModels("DB/Map_DB", "씬 이름", MapDB::instance().maps,
              [](const Map& map) { return "maps/" + map.mapScene; });
}

TEST_F(ArtContent, EveryPictureAndSoundNamedInTheCodeTheQmlAndTheSettingsExists) {
  for (const SourceLiteral& literal : ProjectLiterals()) {
    const std::string name = text::Replace(literal.text, "image://picture/", "");
    // Names with a placeholder or an open end, such as icon/{}/gold or ui_, are only the beginning
    // or the mould of a real name, so there is no single file to look for.
    const bool isPattern =
        name.find_first_of("{%") != std::string::npos || name.ends_with('/') || name.ends_with('_');
    if (isPattern) continue;
    for (const char* kind : {"icon/", "skin/", "grade/", "portrait/"}) {
      // Literals that begin with none of these kinds are left alone, since most strings in code
      // are not pictures.
      if (name.starts_with(kind) && !IsPicture(name))
        ADD_FAILURE() << literal.place << ": no picture " << name;
    }
    // A literal ui_click, for example, needs the file sounds/ui_click.wav.
    for (const char* family : {"music_", "ui_", "hit_", "swing_"}) {
      if (name.starts_with(family) && !content::Exists("sounds/" + name + ".wav")) {
        ADD_FAILURE() << literal.place << ": no sound " << name;
      }
    }
  }
}

}  // namespace
}  // namespace game
