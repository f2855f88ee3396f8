#include "MultiMedia.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

namespace {

// How long a player may take to open a clip or a sound, and how much longer than its length to
// play it, before it counts as failed: a media framework that lacks its parts can stall for good.
constexpr int kStallMs = 30000;

// Runs the events until `done` holds, looking again each time `object` gives one of the `changes`,
// for at most `limitMs` milliseconds (0: as long as it takes).
template <class Object, class... Changes>
void WaitUntil(Object& object, int64_t limitMs, const std::function<bool()>& done, Changes... changes) {
  if (done()) return;
  QEventLoop loop;
  auto look = [&] {
    if (done()) loop.quit();
  };
  (QObject::connect(&object, changes, &loop, look), ...);
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  if (limitMs > 0) limit.start(std::chrono::milliseconds(limitMs));
  loop.exec();
}

// The media framework's back end that comes with Qt Multimedia's own package (its FFmpeg one),
// unless the user names another: the GStreamer one needs plug-ins that may be missing.
void ChooseBackEnd() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

bool HasEvents() {
  ChooseBackEnd();
  return QCoreApplication::instance() != nullptr;
}

QUrl Location(const std::string& file) {
  return QUrl::fromLocalFile(QFileInfo(QString::fromStdString(file)).absoluteFilePath());
}

bool IsFile(const std::string& name) {
  return !name.empty() && QFileInfo(QString::fromStdString(name)).isFile();
}

// The sound the program plays at the moment; it belongs to the application object.
QPointer<QSoundEffect>& CurrentSound() {
  static QPointer<QSoundEffect> sound;
  return sound;
}

bool Failed(const QMediaPlayer& player) {
  return player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::InvalidMedia;
}

std::string Failure(const QMediaPlayer& player) {
  const std::string reason = player.errorString().toStdString();
  return reason.empty() ? "The clip could not be played." : reason;
}

bool Loaded(const QMediaPlayer& player) {
  const QMediaPlayer::MediaStatus status = player.mediaStatus();
  return status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia;
}

// Loads the wave file into a sound effect; none when it cannot be played.
std::unique_ptr<QSoundEffect> LoadedSound(const std::string& file, bool loop) {
  auto sound = std::make_unique<QSoundEffect>();
  if (loop) sound->setLoopCount(QSoundEffect::Infinite);
  sound->setSource(Location(file));
  WaitUntil(
      *sound, kStallMs,
      [&] { return sound->status() == QSoundEffect::Ready || sound->status() == QSoundEffect::Error; },
      &QSoundEffect::statusChanged);
  if (sound->status() != QSoundEffect::Ready) return nullptr;
  return sound;
}

// Plays the sound to its end.
bool PlayToEnd(QSoundEffect& sound) {
  bool started = sound.isPlaying();
  QObject::connect(&sound, &QSoundEffect::playingChanged, [&] { started = started || sound.isPlaying(); });
  sound.play();
  WaitUntil(
      sound, 0, [&] { return (started && !sound.isPlaying()) || sound.status() == QSoundEffect::Error; },
      &QSoundEffect::playingChanged, &QSoundEffect::statusChanged);
  return sound.status() != QSoundEffect::Error;
}

}  // namespace

std::string MultiMedia::PlayAVI(QWidget& picTarget, const std::string& AVIFileName) const {
  if (!IsFile(AVIFileName)) return AVIFileName + " not found !";
  if (!HasEvents()) return "The clip could not be played.";
  QVideoWidget video(&picTarget);
  video.setGeometry(picTarget.rect());
  video.show();
  std::unique_ptr<QAudioOutput> sound;
  QMediaPlayer player;
  if (!player.isAvailable()) return Failure(player);
  player.setVideoOutput(&video);
  if (!QMediaDevices::audioOutputs().isEmpty()) {
    sound = std::make_unique<QAudioOutput>();
    player.setAudioOutput(sound.get());
  }
  player.setSource(Location(AVIFileName));
  WaitUntil(
      player, kStallMs, [&] { return Failed(player) || Loaded(player); }, &QMediaPlayer::mediaStatusChanged,
      &QMediaPlayer::errorOccurred);
  if (Failed(player) || !Loaded(player)) return Failure(player);
  if (QWidget* container = picTarget.parentWidget()) container->update();
  player.play();
  WaitUntil(
      player, kStallMs + player.duration(),
      [&] {
        return Failed(player) || player.mediaStatus() == QMediaPlayer::EndOfMedia ||
               player.playbackState() == QMediaPlayer::StoppedState;
      },
      &QMediaPlayer::mediaStatusChanged, &QMediaPlayer::errorOccurred, &QMediaPlayer::playbackStateChanged);
  const bool ended = player.mediaStatus() == QMediaPlayer::EndOfMedia ||
                     player.playbackState() == QMediaPlayer::StoppedState;
  return Failed(player) || !ended ? Failure(player) : std::string();
}

bool MultiMedia::CanPlayWaves() const { return HasEvents() && !QMediaDevices::audioOutputs().isEmpty(); }

bool MultiMedia::PlayWave(std::string& Source, bool Async, int32_t SourceType, int32_t PlayType) const {
  const bool loop = (PlayType & LoopSound) != 0;
  if (SourceType != UseFileName || (loop && !Async) || !IsFile(Source) || !CanPlayWaves()) return false;
  QPointer<QSoundEffect>& current = CurrentSound();
  if ((PlayType & NoStopPreviousSound) && current && current->isPlaying()) return false;
  StopPlayingWave();
  std::unique_ptr<QSoundEffect> sound = LoadedSound(Source, loop);
  if (!sound) return false;
  if (!Async) return PlayToEnd(*sound);
  sound->play();
  sound->setParent(QCoreApplication::instance());
  current = sound.release();
  return true;
}

bool MultiMedia::StopPlayingWave() const {
  QPointer<QSoundEffect>& current = CurrentSound();
  if (current) {
    current->stop();
    delete current.data();
  }
  return true;
}
