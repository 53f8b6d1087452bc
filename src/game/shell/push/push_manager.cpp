/*
 * Fetches the device's push token at the start, and registers or removes it at the backend as the
 * player's choice demands. pushLevel records the last state that the backend confirmed or the
 * account file gave.
 */
#include "game/shell/push/push_manager.h"

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/push/permission_manager.h"
#include "platform/backend/client.h"
#include "platform/device/services.h"
#include "platform/storage/storage.h"

namespace game {

void PushManager::OnFirstFrame() {
  device::Push::instance().CheckDependencies(this, [this](const std::string& status) {
    status == device::Push::kAvailable ? GetToken() : Debug::Log("The push service is not ready: " + status);
  });
}

void PushManager::GetToken() {
  device::Push::instance().RequestToken(this, [this](const std::optional<std::string>& received) {
    if (!received) return Debug::Log("The push service gave no token");
    token = *received;
  });
}

void PushManager::Init() {
  pushLevel = storage::Load(DataManager::instance().familySaveFile, kSettingKey, 0);
  // Calls the two steps directly: pushLevel already equals the stored choice, so PushOn or PushOff
  // would find nothing to do.
  if (device::IsAndroid()) pushLevel == 1 ? Register() : Remove();
}

void PushManager::PushOn() {
  if (device::IsAndroid() && pushLevel != 1) Register();
}

void PushManager::PushOff() {
  if (device::IsAndroid() && pushLevel != 0) Remove();
}

void PushManager::Register() {
  const backend::Reply reply = backend::Client::instance().Call(backend::RegisterPushToken(token));
  if (!reply.IsSuccess()) return Debug::Log("푸시 ON 실패 : " + reply.errorCode);
  // Set only after a success, so a failed PushOn can be tried again. It also has to precede the
  // permission check: a refusal may lead to PushOff, which does nothing at level 0.
  pushLevel = 1;
  Debug::Log("푸시 ON 성공");
  PermissionManager::instance().PushPermissionCheck();
}

void PushManager::Remove() {
  const backend::Reply reply = backend::Client::instance().Call(backend::RemovePushToken());
  if (!reply.IsSuccess()) return Debug::Log("푸시 OFF 실패");
  pushLevel = 0;
  Debug::Log("푸시 OFF 성공");
}

}  // namespace game
