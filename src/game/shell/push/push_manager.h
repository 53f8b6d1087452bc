#pragma once

#include "platform/engine/object.h"

namespace game {

// Tells the backend whether this device wants push notices. Only Android has them. It lasts for the run.
class PushManager : public engine::Manager<PushManager> {
 public:
  // The player's choice, in the account file: 1 is on.
  static constexpr const char* kSettingKey = "PushSetting";

  // `Init` applies the stored choice. All three block, and a failure is only logged.
  void Init();
  void PushOn();
  void PushOff();

  std::string token;
  // 1 while the token is taken to be registered.
  int pushLevel = 0;

 private:
  void OnFirstFrame() override;
  void GetToken();
  void Register();
  void Remove();
};

}  // namespace game
