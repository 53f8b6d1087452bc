/*
 * Funnels log text into `ForceLog`, which writes to the engine's log and, when a `LogConsole`
 * exists, to the console on screen. The labelled variants first build their line in `Print`. Only
 * the `Log` without a context is filtered, by the editor check and a switch that the engine holds
 * for the whole program.
 */
#include "game/save/debug.h"

#include <fmt/core.h>

#include "game/save/log_console.h"
#include "platform/device/device.h"
#include "platform/engine/object.h"

namespace game {
namespace {

struct DebugSwitch {
  bool on = false;
};

// With the label "Error: ", the message "disk full" and a context named "Shop", the line reads
// "Error: disk full (Shop)".
void Print(std::string_view label, std::string_view message, const engine::Object* context) {
  Debug::ForceLog(fmt::format("{}{}{}", label, message, context ? " (" + context->name + ")" : ""));
}

}  // namespace

// Hands out a reference, so assigning to the call flips the switch for later logs.
bool& Debug::isDebugBuild() { return engine::Use<DebugSwitch>().on; }

void Debug::Log(std::string_view message) {
  if (isDebugBuild() || device::IsEditor()) ForceLog(message);
}

void Debug::Log(std::string_view message, const engine::Object& context) { Print("", message, &context); }

void Debug::ForceLog(std::string_view message) {
  engine::App::Current().Log(message);
  if (LogConsole* console = LogConsole::find()) console->Add(message);
}

void Debug::LogError(std::string_view message, const engine::Object* context) {
  Print("Error: ", message, context);
}

void Debug::LogWarning(std::string_view message, const engine::Object* context) {
  Print("Warning: ", message, context);
}

void Debug::LogException(const std::exception& exception, const engine::Object* context) {
  Print("Exception: ", exception.what(), context);
}

void Debug::DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color, float, bool) {
  ForceLog(
      fmt::format("Line from ({}, {}, {}) to ({}, {}, {})", start.x, start.y, start.z, end.x, end.y, end.z));
}

void Debug::DrawRay(engine::Vec3 start, engine::Vec3 direction, engine::Color color, float duration,
                    bool depthTest) {
  // `direction` is an offset, not an end point: from (1, 0, 0) along (0, 2, 0) the line ends at
  // (1, 2, 0).
  DrawLine(start, start + direction, color, duration, depthTest);
}

void Debug::Assert(bool condition) {
  if (!condition) throw std::exception();
}

}  // namespace game
