/*
 * Builds a small motion-JPEG AVI in memory, with no video encoder: one JPEG picture is repeated as
 * every frame, and nested chunks wrap the frames and their headers.
 */
#pragma once

#include <QBuffer>
#include <QImage>
#include <string>

namespace support {

// The bytes of an AVI file that shows one colour for a second.
inline std::string PlainClip(QColor colour) {
  constexpr std::uint32_t kSide = 64, kFrames = 10;
  const auto words = [](std::initializer_list<std::uint32_t> values) {
    // Copies the values in the machine's own byte order; AVI expects little-endian.
    return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(std::uint32_t));
  };
  const auto chunk = [&](const std::string& tag, const std::string& body) {
    // The size leaves out the padding that keeps chunks at even lengths: a body of 5 bytes is
    // stored with size 5 and one zero byte after it.
    return tag + words({static_cast<std::uint32_t>(body.size())}) + body + std::string(body.size() % 2, '\0');
  };

  QImage picture(kSide, kSide, QImage::Format_RGB32);
  picture.fill(colour);
  QBuffer jpeg;
  picture.save(&jpeg, "jpg");
  std::string frames;
  for (std::uint32_t i = 0; i < kFrames; ++i) frames += chunk("00dc", jpeg.data().toStdString());

  // Microseconds for each frame: 1,000,000 / 10 = 100,000, so ten frames last one second.
  const std::string header =
      chunk("avih", words({1'000'000 / kFrames, 0, 0, 0, kFrames, 0, 1, 0, kSide, kSide, 0, 0, 0, 0}));
  // The rate is 10 over a scale of 1, with a length of 10, which again makes one second. In the
  // format chunk, 40 is its own size in bytes: 16 + 4 + 20.
  const std::string stream =
      chunk("strh", "vidsMJPG" + words({0, 0, 0, 1, kFrames, 0, kFrames, 0, 0, 0, 0, 0})) +
      chunk("strf", words({40, kSide, kSide, 24 << 16 | 1}) + "MJPG" + words({0, 0, 0, 0, 0}));
  return chunk("RIFF", "AVI " + chunk("LIST", "hdrl" + header + chunk("LIST", "strl" + stream)) +
                           chunk("LIST", "movi" + frames));
}

}  // namespace support
