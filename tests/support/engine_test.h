#pragma once

#include <gmock/gmock.h>

#include "platform/engine/scenes.h"

namespace support {

// A bare App. A fault that the test has not taken fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { app.MakeCurrent(); }
  void TearDown() override { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

  std::vector<std::string> TakeFaults() { return std::exchange(app.faults, {}); }
  engine::Object& root() { return engine::PersistentRoot(); }
  void Step(int frames = 1) {
    while (frames-- > 0) app.Step();
  }

  engine::App app{{.log = [](std::string_view) {}}};
};

}  // namespace support
