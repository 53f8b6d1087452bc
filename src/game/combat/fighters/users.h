#pragma once

namespace game {

// Whom a figure stands for: the player, the companion, a model that is only looked at, an arena fighter.
enum class Users { 플레이어, 부관, 뷰, PVP플레이어 };

// The kind of clip that an actor last reported.
enum class AnimationState { Idle, Run, Attack, Hit, Dash, Skill };

}  // namespace game
