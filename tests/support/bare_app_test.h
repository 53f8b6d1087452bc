#pragma once

#include <gmock/gmock.h>

#include "platform/engine/scenes.h"

// An App without the game, for tests of the engine's own components.
class BareAppTest : public testing::Test {
 protected:
  BareAppTest() { app.MakeCurrent(); }
  void TearDown() override { EXPECT_THAT(app.faults, testing::IsEmpty()); }

  engine::Object& Place(engine::Vec3 position = {}) {
    engine::Object& object = engine::PersistentRoot().AddChild("object");
    object.SetPosition(position);
    return object;
  }

  engine::App app;
};
