#pragma once

#include <exception>
#include <string_view>

#include "platform/engine/maths.h"

namespace engine {
class Object;
}

namespace game {

// The game's console log. Never hand it a token or a password.
class Debug {
 public:
  // Switched on when an operator signs in.
  static bool& isDebugBuild();

  // Prints only in the editor, or while `isDebugBuild` is on.
  static void Log(std::string_view message);
  // These always print. A context is named after the message.
  static void Log(std::string_view message, const engine::Object& context);
  static void ForceLog(std::string_view message);
  static void LogError(std::string_view message, const engine::Object* context = nullptr);
  static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
  static void LogException(const std::exception& exception, const engine::Object* context = nullptr);
  // There is no editor view to draw in, so these print the line's ends.
  static void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color = {}, float duration = 0,
                       bool depthTest = true);
  static void DrawRay(engine::Vec3 start, engine::Vec3 direction, engine::Color color = {},
                      float duration = 0, bool depthTest = true);
  // Throws when the condition is false.
  static void Assert(bool condition);
};

}  // namespace game
