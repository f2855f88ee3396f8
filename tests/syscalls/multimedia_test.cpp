/*
 * Checks MultiMedia's clip and wave playback on media files built byte by byte. Put, Chunk and
 * List assemble RIFF data, from which Clip and Wave make whole files that the tests write to a
 * temporary folder. PlayAVI answers an empty string on success and a message otherwise, while
 * PlayWave answers true or false. Whether a wave can sound depends on the machine, so that test
 * measures PlayWave against CanPlayWaves.
 */
#include "MultiMedia.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "testkit.h"

namespace {

// Writes a little-endian number of `bytes` bytes.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// Builds a RIFF chunk: a four-character id, the data length, then the data. Odd data gets a zero
// byte to reach an even length, but the length field does not count it, so 3 bytes of data are
// recorded as 3 and take 12 bytes in all.
std::string Chunk(const std::string& id, const std::string& data) {
  std::string chunk = id;
  Put(chunk, uint32_t(data.size()), 4);
  chunk += data;
  if (data.size() % 2) chunk += '\0';
  return chunk;
}

std::string List(const std::string& type, const std::string& data) { return Chunk("LIST", type + data); }

// An uncompressed clip of `frames` frames of 16 x 16 pixels at 10 frames a second.
std::string Clip(int frames) {
  // Pixels take 3 bytes, so a frame is 16 * 16 * 3 = 768 bytes. Rows of 48 bytes are already a
  // multiple of four and need no padding.
  const uint32_t width = 16, height = 16, rate = 10, frameSize = width * height * 3;
  std::string avih, strh, strf, movi, index;
  for (uint32_t v : {1000000 / rate, frameSize * rate, 0u, 0x10u, uint32_t(frames), 0u, 1u, frameSize, width,
                     height, 0u, 0u, 0u, 0u})
    Put(avih, v, 4);
  strh = "vidsDIB ";
  for (uint32_t v : {0u, 0u, 0u, 1u, rate, 0u, uint32_t(frames), frameSize, 0xFFFFFFFFu, 0u}) Put(strh, v, 4);
  Put(strh, 0, 8);
  for (uint32_t v : {40u, width, height}) Put(strf, v, 4);
  Put(strf, 1, 2);
  Put(strf, 24, 2);
  for (uint32_t v : {0u, frameSize, 0u, 0u, 0u, 0u}) Put(strf, v, 4);
  // Index offsets count from the "movi" type code, so the first frame lies at 4, just past those
  // four bytes. Each frame takes 776 bytes with its chunk header, which puts the second at 780.
  uint32_t offset = 4;
  for (int i = 0; i < frames; ++i) {
    const std::string frame = Chunk("00db", std::string(frameSize, char(i * 20)));
    index += "00db";
    for (uint32_t v : {0x10u, offset, frameSize}) Put(index, v, 4);
    offset += uint32_t(frame.size());
    movi += frame;
  }
  const std::string header =
      List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf)));
  return Chunk("RIFF", "AVI " + header + List("movi", movi) + Chunk("idx1", index));
}

// A wave file of a tenth of a second of silence: 8 kHz, 8 bits, one channel.
std::string Wave() {
  const uint32_t samples = 800;
  std::string format;
  Put(format, 1, 2);
  Put(format, 1, 2);
  Put(format, 8000, 4);
  Put(format, 8000, 4);
  Put(format, 1, 2);
  Put(format, 8, 2);
  // Samples of 8 bits are unsigned in a wave file, so silence is the middle value 0x80 and not 0.
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", std::string(samples, char(0x80))));
}

class MultiMediaTest : public testing::Test {
 protected:
  testkit::TempDir dir;
  QWidget picture;
  MultiMedia media;
};

TEST_F(MultiMediaTest, AMissingClipIsNamedAndNothingIsPlayed) {
  EXPECT_EQ(media.PlayAVI(picture, ""), " not found !");
  EXPECT_EQ(media.PlayAVI(picture, dir.file("none.avi")), dir.file("none.avi") + " not found !");
  // A folder exists on disk but is still reported as not found.
  EXPECT_EQ(media.PlayAVI(picture, dir.path()), dir.path() + " not found !");
}

TEST_F(MultiMediaTest, AClipPlaysToItsEndInsideTheControl) {
  testkit::WriteAll(dir.file("clip.avi"), Clip(5));
  picture.resize(64, 48);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(media.PlayAVI(picture, dir.file("clip.avi")), "");
  // Five frames at 10 a second last about 500 ms. The lower bound leaves room for timing, yet it
  // shows that the call waits for playback instead of returning once it has started.
  EXPECT_GE(clock.elapsed(), 300);
  // Whatever was placed inside the control for playing must be gone when the call returns.
  EXPECT_TRUE(picture.children().isEmpty());
}

TEST_F(MultiMediaTest, AFileThatIsNoClipIsReportedAndTheNextClipStillPlays) {
  testkit::WriteAll(dir.file("letter.avi"), "Dear \"customer\" alias strAlias");
  const std::string failure = media.PlayAVI(picture, dir.file("letter.avi"));
  EXPECT_FALSE(failure.empty());
  EXPECT_TRUE(picture.children().isEmpty());
  testkit::WriteAll(dir.file("clip.avi"), Clip(2));
  EXPECT_EQ(media.PlayAVI(picture, dir.file("clip.avi")), "");
}

TEST_F(MultiMediaTest, QuotesInAClipsNameAreJustPartOfTheName) {
  // The quotes and the words alias and wait would change the meaning of a text command the name
  // was pasted into, so the whole name has to reach the player as plain data.
  const std::string name = dir.file("intro\" alias x wait\" \"b.avi");
  testkit::WriteAll(name, Clip(2));
  EXPECT_EQ(media.PlayAVI(picture, name), "");
}

TEST_F(MultiMediaTest, SoundsThatCannotBePlayedAnswerFalse) {
  testkit::WriteAll(dir.file("notes.wav"), "no wave at all");
  std::string missing = dir.file("none.wav"), unreadable = dir.file("notes.wav"), alias = "SystemAsterisk";
  EXPECT_FALSE(media.PlayWave(missing));
  EXPECT_FALSE(media.PlayWave(unreadable));
  EXPECT_FALSE(media.PlayWave(unreadable, false));
  EXPECT_FALSE(media.PlayWave(alias, true, UseNameInWinINI));
  EXPECT_FALSE(media.PlayWave(missing, false, UseFileName, LoopSound));
  // Stopping succeeds even though none of the calls above started a sound.
  EXPECT_TRUE(media.StopPlayingWave());
}

TEST_F(MultiMediaTest, AWavePlaysExactlyWhenTheSystemHasASoundDevice) {
  testkit::WriteAll(dir.file("silence.wav"), Wave());
  std::string wave = dir.file("silence.wav");
  const bool device = media.CanPlayWaves();
  EXPECT_EQ(media.PlayWave(wave, false), device);
  EXPECT_EQ(media.PlayWave(wave, true, UseFileName, LoopSound), device);
  // The looping wave is still playing, so a call that may not stop it is refused; after
  // StopPlayingWave the same call succeeds. Without a sound device, `&& device` makes this check
  // pass whatever PlayWave answers.
  EXPECT_FALSE(media.PlayWave(wave, true, UseFileName, NoStopPreviousSound) && device);
  EXPECT_TRUE(media.StopPlayingWave());
  EXPECT_EQ(media.PlayWave(wave, true, UseFileName, NoStopPreviousSound), device);
  EXPECT_TRUE(media.StopPlayingWave());
}

}  // namespace
