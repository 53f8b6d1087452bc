/*
 * Folds the relative path and the bytes of each regular file under the saves folder into one
 * FNV-1a hash, returned as 16 hex digits.
 */
#include "sim/digest.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace sim {
namespace {

namespace fs = std::filesystem;

// 64-bit FNV-1a.
constexpr std::uint64_t kBasis = 0xcbf29ce484222325, kPrime = 0x100000001b3;

}  // namespace

std::string DigestOfSaves(const std::string& dataFolder) {
  const fs::path saves = fs::path(dataFolder) / "saves";
  // Directory iteration has no fixed order; the set sorts the paths, so equal saves hash in equal
  // order.
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(saves)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  std::uint64_t hash = kBasis;
  const auto add = [&hash](const std::string& text) {
    for (const unsigned char byte : text) hash = (hash ^ byte) * kPrime;
  };
  for (const fs::path& file : files) {
    std::ifstream stream(file);
    add(file.lexically_relative(saves));
    add({std::istreambuf_iterator<char>(stream), {}});
  }
  return fmt::format("{:016x}", hash);
}

}  // namespace sim
