#pragma once

#include <string>
#include <vector>

namespace game {

// A quoted text in the code, the QML or the settings.
struct SourceLiteral {
  std::string text;
  // The file and the line number.
  std::string place;
  // The code of its statement up to it, without spaces and earlier literals.
  std::string lead;
};

// Those that stand whole: not joined to something with "+", and not on a line that says "not content".
std::vector<SourceLiteral> LiteralsOf(const std::string& fileName, const std::string& source);
// Of src/game, src/desktop and content/settings.
std::vector<SourceLiteral> ProjectLiterals();

}  // namespace game
