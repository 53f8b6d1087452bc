/*
 * Keeps the latest log lines in a short queue and joins them into the on-screen text only while
 * that text is visible; showing it catches up.
 */
#include "game/save/log_console.h"

#include "platform/text/text.h"

namespace game {
namespace {

constexpr int kCanvasOrder = 96;
constexpr std::size_t kLinesKept = 18;
constexpr int kLongestLine = 110;

}  // namespace

LogConsole::LogConsole() : canvas_("console", kCanvasOrder) {
  lines_.markup = false;
  lines_.onShown = [this] { Refresh(); };
}

void LogConsole::Add(std::string_view line) {
  // Line breaks become spaces, so that one entry stays one line of the joined text.
  recent_.push_back(text::Replace(text::Utf16Prefix(line, kLongestLine), "\n", " "));
  if (recent_.size() > kLinesKept) recent_.pop_front();
  if (lines_.visible()) Refresh();
}

void LogConsole::Refresh() { lines_.text = text::Join(recent_, "\n"); }

}  // namespace game
