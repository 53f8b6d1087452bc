/*
 * Reads whole files and replaces them by way of a draft. A write fills a temporary file beside the
 * target and renames it over the target last, so a reader finds either the old content or the new.
 * Failures of the C calls are thrown with the text of errno and the path.
 */
#include "platform/backend/private_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace backend {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::system_error LastError(const std::string& what) { return {errno, std::generic_category(), what}; }

// The rename is recorded in the folder, so flushing the file alone would not make it last. A
// folder that cannot be opened is passed over.
void FlushFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file && errno == ENOENT) return std::nullopt;
  if (!file) throw LastError("cannot read " + path);
  std::string content(std::filesystem::file_size(path), '\0');
  if (std::fread(content.data(), 1, content.size(), file.get()) != content.size()) {
    throw LastError("cannot read " + path);
  }
  return content;
}

void WritePrivateFile(const std::string& path, std::string_view content, Flush flush) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  // mkostemp makes the file for its user alone.
  std::string draft = path + ".XXXXXX";
  const File file(fdopen(mkostemp(draft.data(), O_CLOEXEC), "wb"), std::fclose);
  // The chain stops at the first failure, so an incomplete draft is never renamed. The C buffer
  // has to be flushed before fsync can see its bytes.
  const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                       std::fflush(file.get()) == 0 &&
                       (flush == Flush::No || fsync(fileno(file.get())) == 0) &&
                       std::rename(draft.c_str(), path.c_str()) == 0;
  if (!written) {
    // Built before the unlink, which could overwrite errno.
    const std::system_error error = LastError("cannot write " + path);
    unlink(draft.c_str());
    throw error;
  }
  if (flush == Flush::Yes) FlushFolder(folder);
}

}  // namespace backend
