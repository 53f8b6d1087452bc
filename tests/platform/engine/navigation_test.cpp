/*
 * Moves an actor over a square yard with a round rock and checks the paths that its agent finds.
 * The test sets positions itself; during the app's step the agent keeps the actor on the ground.
 * The remaining tests cover goals off the ground, sudden placement and the loss of the mesh.
 */
#include "platform/engine/nav_agent.h"
#include "support/bare_app_test.h"

namespace engine {
namespace {

constexpr float kRockRadius = 3;

class NavigationTest : public BareAppTest {
 protected:
  // A yard of 20 x 20 m with a rock in the middle.
  static WalkableArea Yard() {
    return {.outline = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
            .obstacles = {{{}, kRockRadius}}};
  }

  // Asks for the path before moving, then lets the app correct the position. The check after each
  // step allows the actor to cut into the rock by at most 0.2 m.
  void StepTowards(Vec3 goal) {
    agent.GoTo(goal);
    actor.SetPosition(MoveTowards(actor.position(), agent.steeringTarget(), 0.08f));
    app.Step();
    ASSERT_GT(Distance(actor.position(), {}), kRockRadius - 0.2f);
  }

  Object& ground = Place().Add<NavMesh>(Yard()).object();
  Object& actor = Place({0, 0, -7});
  NavAgent& agent = actor.Add<NavAgent>();
};

TEST_F(NavigationTest, LeadsRoundAnObstacle) {
  const Vec3 goal{0, 0, 7};
  agent.SetDestination(goal);
  EXPECT_EQ(agent.pathEnd(), goal);
  // The straight line would be 14 m; the rest is the way round the rock. The 215 steps of 0.08 m
  // below make 17.2 m, enough for the longest path accepted here.
  EXPECT_NEAR(agent.remainingDistance(), 15.7f, 0.6f);
  for (int frame = 0; frame < 215; ++frame) StepTowards(goal);
  EXPECT_LT(Distance(actor.position(), goal), 0.01f);
  EXPECT_LT(agent.remainingDistance(), 0.01f);
}

TEST_F(NavigationTest, FollowsATargetThatCirclesTheObstacle) {
  Vec3 target;
  for (int frame = 0; frame < 600; ++frame) {
    // The target covers about 0.04 m a frame, half the actor's pace, so the actor can catch up.
    // The path may lag behind it by a few frames, hence the 0.11 m.
    target = Euler({0, 0.4f * frame, 0}) * Vec3{0, 0, 6};
    StepTowards(target);
    ASSERT_LE(Distance(agent.pathEnd(), target), 0.11f);
  }
  EXPECT_LT(Distance(actor.position(), target), 0.2f);
}

TEST_F(NavigationTest, AGoalOffTheGroundEndsAtItsEdge) {
  agent.SetDestination({40, 0, 0});
  EXPECT_LT(Distance(agent.pathEnd(), {9.5f, 0, 0}), 0.5f);
  EXPECT_EQ(agent.destination(), Vec3(40, 0, 0));
}

TEST_F(NavigationTest, BlindStepsSlideAlongTheEdge) {
  agent.isStopped = true;
  for (int frame = 0; frame < 100; ++frame) {
    // Unhindered, 100 steps would end at x 5 and z -27. The edge stops z but must leave the
    // sideways motion whole.
    actor.SetPosition(actor.position() + Vec3{0.05f, 0, -0.2f});
    app.Step();
  }
  EXPECT_NEAR(actor.position().x, 5, 0.1f);
  EXPECT_NEAR(actor.position().z, -9.5f, 0.4f);
}

TEST_F(NavigationTest, PlacingTheActorDropsItsPathAndFindsTheNearestGround) {
  agent.SetDestination({5, 0, -7});
  agent.SetEnabled(false);
  // This is inside the rock. A disabled agent leaves the actor there; enabled again, it moves it
  // out to the nearest ground and forgets the path.
  actor.SetPosition({0, 0, 2});
  app.Step();
  EXPECT_EQ(actor.position(), Vec3(0, 0, 2));

  agent.SetEnabled(true);
  app.Step();
  EXPECT_NEAR(actor.position().z, 3.4f, 0.4f);
  EXPECT_FALSE(agent.hasPath());

  // A jump across the rock onto valid ground is taken as it is, not slid along the edge like a
  // step.
  actor.SetPosition({0, 0, -8});
  app.Step();
  EXPECT_EQ(actor.position(), Vec3(0, 0, -8));
}

TEST_F(NavigationTest, OutlivesItsMesh) {
  const Vec3 goal{0, 0, 7};
  agent.SetDestination(goal);
  ground.Destroy();
  app.Step();
  agent.SetDestination({0, 0, 50});
  EXPECT_FALSE(agent.onMesh());
  // Without a mesh the agent steers straight at its destination. It takes up a new mesh by itself,
  // shown by a distance above the direct 14 m.
  EXPECT_EQ(agent.steeringTarget(), Vec3(0, 0, 50));

  Place().Add<NavMesh>(Yard());
  agent.GoTo(goal);
  EXPECT_GT(agent.remainingDistance(), 15);
}

}  // namespace
}  // namespace engine
