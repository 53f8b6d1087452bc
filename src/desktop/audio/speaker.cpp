/*
 * Runs a thread that keeps the default audio device supplied with samples. A timer on that thread
 * tops up the device's buffer from `Voices::Render`, while `EndFrame` updates the same `voices_`
 * through `Follow`. Without a device no thread is made and `EndFrame` leaves the voices alone.
 */
#include "desktop/audio/speaker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace desktop {
namespace {

constexpr int kBufferMicroseconds = 80'000;
constexpr int kFeedMilliseconds = 10;

// Keeps the device's buffer full until the thread is asked to end.
void Feed(const QAudioDevice& device, Voices& voices) {
  QAudioFormat format;
  format.setSampleRate(Voices::kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  QAudioSink sink(device, format);
  // At 22050 mono 16-bit frames a second, 80 ms is 1764 frames or 3528 bytes: room for several
  // late ticks of the 10 ms timer.
  sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
  QIODevice* stream = sink.start();
  if (!stream) return;

  QEventLoop loop;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QThread::currentThread()->isInterruptionRequested() || sink.state() == QAudio::StoppedState) {
      return loop.quit();
    }
    std::vector<std::int16_t> samples(format.framesForBytes(static_cast<int>(sink.bytesFree())));
    if (samples.empty()) return;
    voices.Render(samples);
    stream->write(reinterpret_cast<const char*>(samples.data()), std::span(samples).size_bytes());
  });
  timer.start(kFeedMilliseconds);
  loop.exec();
}

}  // namespace

Speaker::Speaker() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  feeder_.reset(QThread::create([this, device] { Feed(device, voices_); }));
  feeder_->start();
}

Speaker::~Speaker() {
  if (!feeder_) return;
  feeder_->requestInterruption();
  // The thread uses `voices_`, so it must end before the members are destroyed. It sees the
  // request at its next tick.
  feeder_->wait();
}

void Speaker::EndFrame() {
  if (feeder_) voices_.Follow();
}

}  // namespace desktop
