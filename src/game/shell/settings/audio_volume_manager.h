#pragma once

#include "platform/engine/object.h"

namespace engine {
enum class MixerGroup;
}

namespace game {

// Sets the mixer to the stored volumes when its scene starts.
class AudioVolumeManager : public engine::Component {
 public:
  // 0 to 1.
  static float StoredVolume(engine::MixerGroup group);
  static void StoreVolume(engine::MixerGroup group, float volume);
  // Also ends a muting of that group.
  static void ApplyStoredVolume(engine::MixerGroup group);

 private:
  void OnFirstFrame() override;
};

}  // namespace game
