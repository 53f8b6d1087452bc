/*
 * Checks that mixer levels multiply through the master group, and that a sound source plays and
 * stays registered in step with its object.
 */
#include "platform/engine/sound.h"

#include "support/bare_app_test.h"

namespace engine {
namespace {

using SoundTest = BareAppTest;

TEST_F(SoundTest, GroupsPassThroughTheMaster) {
  Mixer& mixer = Use<Mixer>();
  mixer.SetLevel(MixerGroup::Master, 0.5f);
  mixer.SetLevel(MixerGroup::BGM, 0.2f);
  mixer.SetDecibels(MixerGroup::SFX, -80);
  EXPECT_NEAR(mixer.Gain(MixerGroup::BGM), 0.1f, 1e-5f);
  EXPECT_NEAR(mixer.Gain(MixerGroup::UISound), 0.5f, 1e-5f);
  // Exactly 0: -80 dB counts as silence, not as the factor 0.0001 that it would be by formula. In
  // the other direction, level 0 reads back as -80 and not as minus infinity.
  EXPECT_EQ(mixer.Gain(MixerGroup::SFX), 0);

  mixer.SetLevel(MixerGroup::Master, 0);
  EXPECT_EQ(mixer.decibels(MixerGroup::Master), -80);
  EXPECT_EQ(mixer.Gain(MixerGroup::BGM), 0);
}

TEST_F(SoundTest, ASourceSoundsOnlyWhileItsObjectIsOn) {
  Object& object = Place();
  auto& source = object.Add<SoundSource>(MixerGroup::SFX, "anvil");
  source.Play();
  const auto first = source.playback();
  source.Play();
  EXPECT_GT(source.playback(), first);

  object.SetActive(false);
  // Ignored while the object is off, and not made up for when it comes on again.
  source.Play();
  object.SetActive(true);
  EXPECT_EQ(source.playback(), 0);
  EXPECT_THAT(Use<Mixer>().sources(), testing::ElementsAre(&source));

  object.Destroy();
  app.Step();
  EXPECT_THAT(Use<Mixer>().sources(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
