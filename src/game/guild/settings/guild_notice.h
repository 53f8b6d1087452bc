#pragma once

#include "platform/engine/object.h"

namespace game {

// The two editors of the my-guild panel, for the master and the vice masters: the notice to the members and
// the introduction shown in the directory.
class GuildNotice : public engine::Manager<GuildNotice> {
 public:
  void NoticeOpen() {}      // UNBUILT
  void NoticeClose() {}     // UNBUILT
  void IntroduceOpen() {}   // UNBUILT
  void IntroduceClose() {}  // UNBUILT
};

}  // namespace game
