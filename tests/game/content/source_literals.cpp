/*
 * Gathers quoted texts from source and settings files, with the code that leads up to each.
 * ProjectLiterals finds the files and LiteralsOf scans them line by line, character by character,
 * without parsing the language. The statement's code collects in `lead` until a semicolon, or a
 * line end in the other languages, empties it.
 */
#include "source_literals.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/content/content.h"
#include "platform/text/text.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The position of the quote that closes the one at `open`, or the line's length.
std::size_t ClosingQuote(const std::string& line, std::size_t open) {
  // A backslash skips the character after it, so an escaped quote does not close the text. At the
  // end of a line that step lands past the length, hence the min.
  std::size_t at = open + 1;
  while (at < line.size() && line[at] != line[open]) at += line[at] == '\\' ? 2 : 1;
  return std::min(at, line.size());
}

bool ContinuesWithPlus(const std::string& line, std::size_t close) {
  const std::size_t next = line.find_first_not_of(' ', close + 1);
  return next != std::string::npos && line[next] == '+';
}

}  // namespace

std::vector<SourceLiteral> LiteralsOf(const std::string& fileName, const std::string& source) {
  // In C++ a call may wrap: `Localize(` on one line stays in `lead` for the text on the next.
  const bool linesEndStatements = !fileName.ends_with(".cpp") && !fileName.ends_with(".h");
  std::vector<SourceLiteral> literals;
  std::string lead;
  int number = 0;
  for (const std::string& line : text::Split(source, '\n')) {
    ++number;
    if (linesEndStatements) lead.clear();
    if (line.find("not content") != std::string::npos) continue;
    for (std::size_t at = 0; at < line.size() && line.compare(at, 2, "//") != 0; ++at) {
      if (line[at] == '"') {
        const std::size_t close = ClosingQuote(line, at);
        if (!ContinuesWithPlus(line, close)) {
          literals.push_back(
              {line.substr(at + 1, close - at - 1), fileName + ":" + std::to_string(number), lead});
        }
        // Jumping to the closing quote keeps a // or a semicolon inside the text from being read
        // as code.
        at = close;
      } else if (line[at] == ';') {
        lead.clear();
      } else if (line[at] != ' ') {
        lead += line[at];
      }
    }
  }
  return literals;
}

std::vector<SourceLiteral> ProjectLiterals() {
  // The programs are built in build/<preset>.
  const fs::path root = fs::canonical(content::ProgramFolder()).parent_path().parent_path();
  const std::set<fs::path> extensions{".cpp", ".h", ".qml", ".js", ".json"};
  std::vector<SourceLiteral> literals;
  for (const char* folder : {"src/game", "src/desktop", "content/settings"}) {
    for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
      if (!extensions.contains(file.extension())) continue;
      std::ostringstream source;
      source << std::ifstream(file).rdbuf();
      for (SourceLiteral& literal : LiteralsOf(file.lexically_relative(root), source.str())) {
        literals.push_back(std::move(literal));
      }
    }
  }
  return literals;
}

}  // namespace game
