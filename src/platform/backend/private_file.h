#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

enum class Flush { No, Yes };

// Empty when the file is missing. Throws when it is there and cannot be read.
std::optional<std::string> ReadFileIfPresent(const std::string& path);
// Replaces the file in one step by one that only its user can read, and makes the folders that lead to it.
// With `Flush::Yes` it is on the disk when this returns. Throws an error that names the file.
void WritePrivateFile(const std::string& path, std::string_view content, Flush flush);

}  // namespace backend
