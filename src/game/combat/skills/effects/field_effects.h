#pragma once

namespace engine {
class Object;
}

namespace game {

class HeroController;

// Gives the hero the effect objects of its class's skills and of the weapon specials, armed against the
// spawner's enemies. Those that leave the hero stand in `effectSpace` while they play.
void GiveSkillEffects(HeroController& hero, engine::Object& effectSpace);

}  // namespace game
