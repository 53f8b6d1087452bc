#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/tables/world/enemy.h"
#include "platform/engine/object.h"
#include "platform/text/date_time.h"

namespace game {

class GuildWarMap;

// The guild war: a daily score attack of the guild's members on a stage of their choosing, 1 to 1,000,000.
// Each kill of a run scores the stage; one counted run a day gives its score to the guild on the war's guild
// board, practice runs are free. The lobby keeps the stage (the character's) and the next entry (the
// account's), scales the war's enemies to the stage, settles each run once, and shows the board.
class GuildWarManager : public engine::Manager<GuildWarManager> {
 public:
  GuildWarManager();
  ~GuildWarManager() override;

  // The guild window on its war tab: the my-guild page's war button, and the way back from a run.
  void Open();
  bool IsOpen() const;
  // The lobby is not for a player inside another mode; the refusal is toasted.
  static bool Admits();
  // The lobby's lines, with the enemies scaled to the stage.
  void Refresh();

  // The stage picker.
  void StageChange();
  void KeyPadButtons(int code);
  void countSliderChange();
  void StageChangeCPRefresh(int stage);
  void StageChangeOK();
  void StageChangeApply();
  void StageChangeCancel();

  void EnterDungeon(bool practice);
  // The exit button, and its question's answer.
  void Exit();
  void ExitOK();
  // The end of a run, by the clock, by death or by giving up. It settles once a run.
  void Clear();
  // The result's button, and a failed upload.
  void LeaveDungeon();

  // The board: the own guild's place and the top ten, and the members' shares.
  void GetRanking();
  void GetMyRanking(bool loading);
  void GetStates();

  // The run's panel.
  void ShowRecord(int seconds, std::int32_t score);
  void ShowRecordPanel(bool shown);
  // The run has been set up: the lobby gives way to it at once.
  void CloseForRun();

  int currentStage = 1;
  // The earliest server time of the next counted run; the minimum when none was stored.
  text::DateTime lastJoinTime;
  bool isPractice = false;
  // The war's kinds of enemy, scaled to the stage. The last sets the recommended power, and never fights.
  std::vector<Enemy> enemys;
  // The war's guild board.
  const std::string rankUUID;
  // What a run lasts, and how many of the account's levels it needs.
  static constexpr int kRunSeconds = 180;
  static constexpr int kFamilyLevel = 50;

 private:
  struct Screens;

  void OnCreated() override;
  // Which of the three refusals of a new stage holds, toasted; none for a stage that may be taken.
  bool StageChangeRefused(int typed) const;
  void ShowResult(int seconds, std::int32_t score);
  // `end`: the server's time at the end of the counted run.
  void UseTheDay(text::DateTime end);
  void SettleCounted(int seconds, std::int32_t score, text::DateTime end);
  engine::Routine BackToLobby();

  const std::unique_ptr<Screens> screens_;
};

}  // namespace game
