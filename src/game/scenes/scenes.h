#pragma once

#include <string>

namespace engine {
class Object;
}

// What each scene holds. Managers are constructed, created and given their first frame in the order in which
// they are added here, so this is the one place that fixes the order of start-up.
namespace game {

inline constexpr const char* kLoginScene = "Login";
inline constexpr const char* kCharacterSelectScene = "CharacterSelect";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kTutorialScene = "Tutorial";

// Sets the game up in the current App, whose services must have been provided, and asks for its first scene.
void StartGame(const std::string& firstScene = kLoginScene);

void BuildRunWideObjects(engine::Object& root);
void BuildLoginScene(engine::Object& scene);
void BuildCharacterSelectScene(engine::Object& scene);
void BuildMainScene(engine::Object& scene);
void BuildTutorialScene(engine::Object& scene);

}  // namespace game
