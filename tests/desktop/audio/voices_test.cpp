/*
 * Checks the samples that Voices renders for sound sources as they play, loop, pause, wait and
 * overlap. Rendering moves the clips on, while a delayed start runs on the app's own time, which
 * only app.Advance moves here.
 */
#include "desktop/audio/voices.h"

#include "platform/engine/sound.h"
#include "support/bare_app_test.h"

namespace desktop {
namespace {

using engine::MixerGroup;
using engine::SoundSource;

class VoicesTest : public BareAppTest {
 protected:
  std::vector<std::int16_t> Listen(double seconds) {
    // The sources are followed once, before rendering, so a change that a test makes is heard from
    // the next Listen on.
    voices.Follow();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Voices::kSampleRate));
    voices.Render(samples);
    return samples;
  }
  int Peak(double seconds) { return std::ranges::max(Listen(seconds)); }

  Voices voices;
  SoundSource& source = Place().Add<SoundSource>(MixerGroup::SFX);
};

TEST_F(VoicesTest, AClipSoundsOnceAtItsGroupsLevelUnlessItLoops) {
  source.Play("anvil");
  const int full = Peak(1);
  EXPECT_GT(full, 5000);
  EXPECT_EQ(Peak(1), 0);

  engine::Use<engine::Mixer>().SetLevel(MixerGroup::SFX, 0.5f);
  source.loop = true;
  source.Play();
  Listen(1);
  EXPECT_NEAR(Peak(1), full / 2, 2);

  source.object().SetActive(false);
  // Takes up the fade-out, so that the peak after it can be exactly zero.
  Listen(0.02);
  EXPECT_EQ(Peak(1), 0);
}

TEST_F(VoicesTest, APauseKeepsThePlaceAndADelayHoldsTheStart) {
  source.clip = "anvil";
  source.PlayDelayed(0.2);
  EXPECT_EQ(Peak(1), 0);
  app.Advance(0.25);
  const int strike = Peak(0.1);

  source.Pause();
  Listen(0.02);
  EXPECT_EQ(Peak(2), 0);
  source.Resume();
  // Above 100 shows that the clip sounds again, and below the strike that it goes on past its loud
  // start instead of beginning anew.
  EXPECT_THAT(Peak(0.1), testing::AllOf(testing::Gt(100), testing::Lt(strike)));
}

TEST_F(VoicesTest, ManyLoudClipsAtOnceDoNotWrapAround) {
  source.Play("skill_slam");
  const auto alone = Listen(0.3);
  source.Play();
  // Ten voices add up the same samples, so the sum has to keep the sign of one alone. Wrapping
  // could flip it: ten times 4000 is 40000, which 16 bits turn into -25536.
  for (int i = 0; i < 9; ++i) Place().Add<SoundSource>(MixerGroup::SFX).Play("skill_slam");
  const auto together = Listen(0.3);
  // The first voice still fades out at the beginning.
  for (std::size_t i = Voices::kSampleRate / 50; i < alone.size(); ++i) ASSERT_GE(alone[i] * together[i], 0);
}

TEST_F(VoicesTest, AMissingClipIsOneFaultAndSilence) {
  source.loop = true;
  source.Play("no such clip");
  EXPECT_EQ(Peak(0.1), 0);
  EXPECT_EQ(Peak(0.1), 0);
  EXPECT_THAT(std::exchange(app.faults, {}), testing::SizeIs(1));
}

}  // namespace
}  // namespace desktop
