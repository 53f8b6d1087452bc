#pragma once

#include "game/characters/totals/totals.h"
#include "platform/engine/object.h"

namespace game {

class StatusWindow;

// Stat points: one for each level, tried out in a preview and then committed.
class StatusManager : public engine::Manager<StatusManager> {
 public:
  static constexpr int kResetDiamonds = 100;

  StatusManager();
  ~StatusManager() override;

  void Open();
  void Close();

  // One pending step. False when it is refused, which ends a hold.
  bool Stat_Plus(Status_Type type);
  bool Stat_Minus(Status_Type type);
  void Apply();
  void Cancel();

  // The paid reset.
  void InitStatus();
  void InitStatusOK();
  void InitStatusCancel();

  // The point of a level-up, unless the character already has all that this level allows.
  void GrantPoint(int level);
  // Makes the points agree with the level. The inventory calls it after the first totals.
  void StatusCheck();
  void notifyCheck();

  StatPoints status{};
  int statPoint = 0;
  // Pending, and their sum.
  StatPoints grow_status{};
  int use_StatPoint = 0;

 private:
  void OnCreated() override;
  int Spent() const;
  void ReturnAllPoints();
  void SaveAll() const;

  std::unique_ptr<StatusWindow> window_;
};

}  // namespace game
