/*
 * Assembles the scene in which the game is played: a single function adds the tables, the managers
 * and their windows as children of the scene, one after another. The order of the calls carries
 * the dependencies, since a component can use what was added before it while it is being built,
 * but not what follows. The cache opens the row, the hub, the tables and the features come next,
 * and the inventory's group closes it. Later the savers reach some of these from outside, such as
 * GameSystem for its notice.
 */
#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/buffs/buff_coupon_manager.h"
#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/characters/costumes/costume_manager.h"
#include "game/characters/level/level_system.h"
#include "game/characters/looks/character_skin_manager.h"
#include "game/characters/pets/egg_manager.h"
#include "game/characters/pets/pet_book_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_synthetic_manager.h"
#include "game/characters/staged_growth/pog_manager.h"
#include "game/characters/stats/status_manager.h"
#include "game/characters/talents/sky_force_manager.h"
#include "game/characters/theme_growth/fog_manager.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/enemy_details.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/combat_hud.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/equipment_growth/crafting/material_exchange_manager.h"
#include "game/equipment_growth/decomposition/decom_manager.h"
#include "game/equipment_growth/enchanting/appearance_manager.h"
#include "game/equipment_growth/enchanting/magic_grant_manager.h"
#include "game/equipment_growth/enchanting/property_manager.h"
#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/equipment_growth/level_up/level_up_manager.h"
#include "game/equipment_growth/potential/potencial_manager.h"
#include "game/equipment_growth/promotion/upgrade_manager.h"
#include "game/equipment_growth/reinforcement/reinforce_manager.h"
#include "game/equipment_growth/runes/rune_exchange_manager.h"
#include "game/equipment_growth/runes/rune_manager.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/donation/guild_donation_manager.h"
#include "game/guild/league/guild_pvp_manager.h"
#include "game/guild/league/guild_pvp_ranking_manager.h"
#include "game/guild/members/guild_appoint.h"
#include "game/guild/members/guild_member_manager.h"
#include "game/guild/members/guild_request_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/notifications/notification_manager.h"
#include "game/guild/ranking/guild_ranking_manager.h"
#include "game/guild/settings/guild_notice.h"
#include "game/guild/settings/guild_setting.h"
#include "game/guild/war/guild_war_manager.h"
#include "game/inventory/bag/bag_screen.h"
#include "game/inventory/drop_item_alert.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item_details.h"
#include "game/inventory/misc/choice_box_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/inventory/misc/etc_item_manager.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/inventory/safe_box/safe_box_manager.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/events/event_panels.h"
#include "game/progression/events/event_product_details.h"
#include "game/progression/events/hot_time_manager.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/quest_detail_popup.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/repeat_quest_manager.h"
#include "game/progression/shop/ad_product.h"
#include "game/progression/shop/exchange_item_manager.h"
#include "game/progression/shop/exchange_manager.h"
#include "game/progression/shop/iap_manager.h"
#include "game/progression/shop/pass_package_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/ads/fallback_ad_manager.h"
#include "game/shell/ads/primary_ad_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/media/camera_controller.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/settings/setting_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_script.h"
#include "game/social/chat/chat_scroll.h"
#include "game/social/chat/participants_modal.h"
#include "game/social/hall_of_fame/hall_of_fame_manager.h"
#include "game/social/profile/other_player_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "game/social/ranking/ranking_manager.h"
#include "game/tables/data_base_manager.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/options/magic_grant_db.h"
#include "game/tables/options/potencial_db.h"
#include "game/tables/options/set_option_db.h"
#include "game/tables/options/standard_cp_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/pets/pet_option_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/shop/event_db.h"
#include "game/tables/shop/exchange_db.h"
#include "game/tables/shop/shop_db.h"
#include "game/tables/skills/skill_db.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/floor_dbs.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/teleport_manager.h"
#include "game/world/modes/boss_raid/boss_manager.h"
#include "game/world/modes/choice_tower/choice_tower_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "game/world/modes/illusion/illusion_manager.h"
#include "game/world/modes/sky_tower/limit_tower_manager.h"
#include "game/world/modes/weekly_dungeon/sub_dungeon_manager.h"
#include "game/world/monster_book/monster_book_manager.h"
#include "game/world/npcs/npc_manager.h"
#include "game/world/offline/offline_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/object.h"

namespace game {

// Makes the same calls whichever slot is played: it has no branch and reads no save file itself.
// AddChildWith hands back the finished component, as the chained mainCamera below shows, so one
// component is constructed before the next call starts. Place a new feature below everything its
// constructor uses and above everything that uses it in a constructor. If it counts towards the
// first totals, it must also stand above InventoryManager.
void BuildMainScene(engine::Object& scene) {
  // The write-behind cache, which every later step reads through.
  scene.AddChildWith<FrequentDataManager>("FrequentDataManager");

  // The hub with its canvases, and the settings.
  scene.AddChildWith<GameSystem>("GameSystem").mainCamera.object().Add<CameraController>();
  // CurrentCharacterSave, its Sync twin and ServerDataSave write their entries through the static
  // InsertLog of this class; InventoryAndFamilySave writes none.
  scene.AddChildWith<LogManager>("LogManager");
  // The header lies under power_save: the name is about saving power, not about the save files.
  scene.AddChildWith<SaveModeManager>("SaveModeManager");
  scene.AddChildWith<SettingManager>("SettingManager");
  scene.AddChildWith<PrimaryAdManager>("PrimaryAdManager");
  scene.AddChildWith<FallbackAdManager>("FallbackAdManager");

  // Tables of the world.
  scene.AddChildWith<EnemyDB>("EnemyDB");
  scene.AddChildWith<BossMonsterDB>("BossMonsterDB");
  scene.AddChildWith<LimitTowerDB>("LimitTowerDB");
  scene.AddChildWith<DungeonDB>("DungeonDB");
  scene.AddChildWith<ChoiceTowerDB>("ChoiceTowerDB");
  scene.AddChildWith<ExpDungeonDB>("ExpDungeonDB");
  // Before the maps, which leave out the codes of NPCs and enemies that are not there.
  scene.AddChildWith<NpcDB>("NpcDB");
  // EnemyDB has to stay above this line just as NpcDB does. If a map names the enemies 1, 2 and 3
  // and the table holds 1 and 3, the map keeps those two; with the table added later, it would
  // find none of them and lose all three without an error here.
  scene.AddChildWith<MapDB>("MapDB");
  scene.AddChildWith<FOG_DB>("FOG_DB");
  scene.AddChildWith<ExpDB>("ExpDB");
  scene.AddChildWith<StatusDB>("StatusDB");
  scene.AddChildWith<GuildExpDB>("GuildExpDB");
  scene.AddChildWith<DailyMissionDB>("DailyMissionDB");
  scene.AddChildWith<AchivementDB>("AchivementDB");
  scene.AddChildWith<MainQuestDB>("MainQuestDB");

  // Tables of items.
  scene.AddChildWith<DataBaseManager>("DataBaseManager");
  // The character select scene adds an ItemDB too: each of the two builders brings its own.
  scene.AddChildWith<ItemDB>("ItemDB");
  scene.AddChildWith<EtcItemDB>("EtcItemDB");
  scene.AddChildWith<ItemExpDB>("ItemExpDB");
  scene.AddChildWith<RuneDB>("RuneDB");
  scene.AddChildWith<StandardCP_DB>("StandardCP_DB");
  scene.AddChildWith<MagicGrantDB>("MagicGrantDB");
  scene.AddChildWith<PotencialDB>("PotencialDB");
  scene.AddChildWith<SetOptionDB>("SetOptionDB");
  scene.AddChildWith<PetDB>("PetDB");
  scene.AddChildWith<PetOptionDB>("PetOptionDB");
  // The four skill tables are added together, whatever class the current slot has, so SkillManager
  // can find any of them when it is built further down.
  scene.AddChildWith<SamuraiSkillDB>("SamuraiSkillDB");
  scene.AddChildWith<AssasinSkillDB>("AssasinSkillDB");
  scene.AddChildWith<magicianSkillDB>("magicianSkillDB");
  scene.AddChildWith<HunterSkillDB>("HunterSkillDB");
  scene.AddChildWith<ShopDB>("ShopDB");
  scene.AddChildWith<ExchangeDB>("ExchangeDB");
  scene.AddChildWith<EventDB>("EventDB");

  // The wallet and the bag's screen, which later windows build on.
  scene.AddChildWith<GoodsManager>("GoodsManager");
  // Only the screen is made here; InventoryManager follows near the end. A window added in between
  // can attach itself to the screen in its constructor, but must not ask for the inventory's
  // contents there.
  scene.AddChildWith<BagScreen>("BagScreen");

  // The fighters and the field.
  scene.AddChildWith<CharacterSkinManager>("CharacterSkinManager");
  // The HUD is an argument, and arguments are evaluated before the call, so CombatHud becomes a
  // child first and the player is built with it in hand. The child is called "Player", the one
  // name in this function that differs from its class, so a search by name has to use that.
  scene.AddChildWith<PlayerController>("Player", scene.AddChildWith<CombatHud>("CombatHud"));
  scene.AddChildWith<SoldierManager>("SoldierManager");
  // The tables of enemies and maps are in the scene by now, but MapManager is not, so the
  // spawner's constructor can use the former and not the latter.
  scene.AddChildWith<Spawner>("Spawner");
  scene.AddChildWith<EnemyDetails>("EnemyDetails");
  scene.AddChildWith<PotionManager>("PotionManager");

  // Skills.
  scene.AddChildWith<SkillManager>("SkillManager");
  scene.AddChildWith<SkillOperator>("SkillOperator");

  // Level and growth.
  scene.AddChildWith<LevelSystem>("LevelSystem");
  // This manager and AbilityManager exist before the growth managers, the pets and the equipment
  // that follow. Neither can hold complete totals yet: the first are computed when the inventory
  // is added, so a constructor in between that reads a total gets one without the worn pieces.
  scene.AddChildWith<CombatPowerManager>("CombatPowerManager");
  scene.AddChildWith<AbilityManager>("AbilityManager");
  scene.AddChildWith<StatusManager>("StatusManager");
  scene.AddChildWith<SkyForceManager>("SkyForceManager");
  scene.AddChildWith<POGManager>("POGManager");
  scene.AddChildWith<FOGManager>("FOGManager");
  scene.AddChildWith<ArtifactManager>("ArtifactManager");
  scene.AddChildWith<BuffCouponManager>("BuffCouponManager");
  scene.AddChildWith<CubeOriginBlessManager>("CubeOriginBlessManager");
  scene.AddChildWith<CostumeManager>("CostumeManager");
  // Unlike the tables further up, this one follows the manager of its own feature. While
  // CostumeManager is being constructed, this call has not run yet, so a costume lookup belongs in
  // code that runs later than that constructor.
  scene.AddChildWith<CostumeDB>("CostumeDB");

  // Pets.
  scene.AddChildWith<PetManager>("PetManager");
  scene.AddChildWith<EggManager>("EggManager");
  scene.AddChildWith<PetSyntheticManager>("PetSyntheticManager");
  scene.AddChildWith<PetBookManager>("PetBookManager");

  // Maps and quests.
  scene.AddChildWith<MapManager>("MapManager");
  scene.AddChildWith<TeleportManager>("TeleportManager");
  scene.AddChildWith<DungeonManager>("DungeonManager");
  scene.AddChildWith<FarmingFieldManager>("FarmingFieldManager");
  scene.AddChildWith<DungeonRankingManager>("DungeonRankingManager");
  scene.AddChildWith<LimitTowerManager>("LimitTowerManager");
  scene.AddChildWith<ChoiceTowerManager>("ChoiceTowerManager");
  scene.AddChildWith<SubDungeonManager>("SubDungeonManager");
  scene.AddChildWith<IllusionManager>("IllusionManager");
  scene.AddChildWith<BossManager>("BossManager");
  scene.AddChildWith<ExpDungeonManager>("ExpDungeonManager");
  scene.AddChildWith<NpcManager>("NpcManager");
  scene.AddChildWith<QuestManager>("QuestManager");
  scene.AddChildWith<QuestDetailPopup>("QuestDetailPopup");
  // MainQuestDB was added with the tables of the world, this one only after QuestManager. The
  // constructor of QuestManager can therefore count on the main quests but not on these, while
  // RepeatQuestManager and GuideQuestManager below can count on both.
  scene.AddChildWith<SubQuestDB>("SubQuestDB");
  scene.AddChildWith<RepeatQuestManager>("RepeatQuestManager");
  scene.AddChildWith<GuideQuestManager>("GuideQuestManager");
  scene.AddChildWith<AchivementManager>("AchivementManager");
  scene.AddChildWith<DailyMissionManager>("DailyMissionManager");
  scene.AddChildWith<MonsterBookManager>("MonsterBookManager");
  // StampSlotSave passes the server's time to NoteSave of this class, so a save of the current
  // character or of all slots is noted here. InventoryAndFamilySave stamps only "UpdateTime" and
  // leaves NoteSave out.
  scene.AddChildWith<OfflineManager>("OfflineManager");

  // Features that only draw on the others.
  scene.AddChildWith<ShopManager>("ShopManager");
  scene.AddChildWith<ExchangeManager>("ExchangeManager");
  scene.AddChildWith<ExchangeItemManager>("ExchangeItemManager");
  scene.AddChildWith<EventManager>("EventManager");
  scene.AddChildWith<EventProductDetails>("EventProductDetails");
  scene.AddChildWith<AttendCheckManager>("AttendCheckManager");
  scene.AddChildWith<LevelAchieveManager>("LevelAchieveManager");
  scene.AddChildWith<SingleShotManager>("SingleShotManager");
  scene.AddChildWith<TotalPayManager>("TotalPayManager");
  scene.AddChildWith<HotTimeManager>("HotTimeManager");
  scene.AddChildWith<PostManager>("PostManager");
  scene.AddChildWith<IAPManager>("IAPManager");
  scene.AddChildWith<PassPackageManager>("PassPackageManager");
  // Both ad managers were added near the top, with the settings, so these products can reach
  // either of them while they are built.
  scene.AddChildWith<AdProducts>("AdProducts");
  // The guild window comes first: every guild manager puts its page into it.
  scene.AddChildWith<GuildManager>("GuildManager");
  scene.AddChildWith<MyGuildManager>("MyGuildManager");
  scene.AddChildWith<GuildDonationManager>("GuildDonationManager");
  scene.AddChildWith<GuildSetting>("GuildSetting");
  scene.AddChildWith<GuildNotice>("GuildNotice");
  scene.AddChildWith<GuildMemberManager>("GuildMemberManager");
  scene.AddChildWith<GuildRequestManager>("GuildRequestManager");
  scene.AddChildWith<GuildPVPManager>("GuildPVPManager");
  scene.AddChildWith<GuildWarManager>("GuildWarManager");
  scene.AddChildWith<GuildPVPRankingManager>("GuildPVPRankingManager");
  scene.AddChildWith<GuildRankingManager>("GuildRankingManager");
  scene.AddChildWith<GuildAppoint>("GuildAppoint");
  scene.AddChildWith<NotificationManager>("NotificationManager");
  // This one comes from the arena's folder and is no guild manager, so the rule that the guild
  // window goes first does not bind it. It still has to stay above the inventory if its values are
  // to be in the first totals.
  scene.AddChildWith<PVPManager>("PVPManager");

  // The growth of equipment.
  scene.AddChildWith<BlackSmithsManager>("BlackSmithsManager");
  scene.AddChildWith<ReinforceManager>("ReinforceManager");
  scene.AddChildWith<MagicGrantManager>("MagicGrantManager");
  scene.AddChildWith<PropertyManager>("PropertyManager");
  scene.AddChildWith<AppearanceManager>("AppearanceManager");
  scene.AddChildWith<PotencialManager>("PotencialManager");
  // RuneDB is there already, but RuneManager follows only at the end of this group, so this
  // constructor can look runes up and cannot yet use that manager.
  scene.AddChildWith<RuneExchangeManager>("RuneExchangeManager");
  scene.AddChildWith<LevelUpManager>("LevelUpManager");
  scene.AddChildWith<LevelUpBoxManager>("LevelUpBoxManager");
  scene.AddChildWith<UpgradeManager>("UpgradeManager");
  scene.AddChildWith<DecomManager>("DecomManager");
  scene.AddChildWith<RuneManager>("RuneManager");
  // Before the inventory, which links its misc items to their recipes.
  scene.AddChildWith<MakingManager>("MakingManager");
  scene.AddChildWith<MaterialExchangeManager>("MaterialExchangeManager");
  scene.AddChildWith<CollectManager>("CollectManager");

  // Other players.
  scene.AddChildWith<OtherPlayerManager>("OtherPlayerManager");
  // The chat view owns the window's widgets, which the others use.
  scene.AddChildWith<ChatScroll>("ChatScroll");
  // ChannelListManager, ChatScript, ParticipantsModal and ChatManager depend on those widgets, so
  // none of the four may move above ChatScroll. ChatManager follows the other three and can reach
  // every one of them while it is built.
  scene.AddChildWith<ChannelListManager>("ChannelListManager");
  scene.AddChildWith<ChatScript>("ChatScript");
  scene.AddChildWith<ParticipantsModal>("ParticipantsModal");
  scene.AddChildWith<ChatManager>("ChatManager");
  scene.AddChildWith<HallOfFameManager>("HallOfFameManager");
  scene.AddChildWith<RankingManager>("RankingManager");

  // The inventory comes last: it equips the worn pieces and computes the first totals from all of the above.
  scene.AddChildWith<ItemDetails>("ItemDetails");
  scene.AddChildWith<DropItemAlert>("DropItemAlert");
  // The tables, the growth managers, the recipes and the two item windows just above must exist by
  // now. A source of stats that is added below this line is missing from the first totals, and a
  // recipe manager below it would leave the misc items without their links. Neither mistake shows
  // up when compiling, since only the order of these calls guards against it.
  scene.AddChildWith<InventoryManager>("InventoryManager");
  // SafeBoxManager and the five after it may use InventoryManager in their constructors. The
  // reverse does not hold: while the inventory is being constructed none of the six exists, so it
  // can reach them only later, and nothing they hold can count towards the first totals.
  scene.AddChildWith<SafeBoxManager>("SafeBoxManager");
  scene.AddChildWith<EtcItemDetails>("EtcItemDetails");
  scene.AddChildWith<EtcItemManager>("EtcItemManager");
  scene.AddChildWith<ChoiceBoxManager>("ChoiceBoxManager");
  scene.AddChildWith<BoxItemManager>("BoxItemManager");
  scene.AddChildWith<ItemSpawnManager>("ItemSpawnManager");
}

}  // namespace game
