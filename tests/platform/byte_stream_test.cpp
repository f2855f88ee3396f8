/*
 * Checks the contract of com::ByteStream, which is given its mode and type, then opened, then read
 * and written at one shared position. The first test follows that position through writes, reads
 * and moves, and the second lists refused calls with the error number each one raises.
 */
#include "com/byte_stream.h"

#include <gtest/gtest.h>

#include <functional>

#include "testkit.h"

namespace {

using com::ByteStream;

// The mode has to be set before Open, since SetMode on an open stream raises kStreamOpen.
ByteStream OpenBinary() {
  ByteStream s;
  s.SetMode(com::kModeReadWrite);
  s.SetType(com::kStreamTypeBinary);
  s.Open();
  return s;
}

TEST(ByteStream, WrittenBytesAreReadBackFromWhereThePositionStands) {
  ByteStream s = OpenBinary();
  EXPECT_EQ(s.Size(), 0);
  // A count of -1 asks for everything up to the end, so an empty stream gives an empty vector and
  // no error.
  EXPECT_TRUE(s.Read(-1).empty());
  s.Write({1, 2, 3, 4});
  EXPECT_EQ(s.Position(), 4);
  EXPECT_TRUE(s.Read().empty());  // at the end
  s.SetPosition(1);
  // Reading moves the position from 1 to 3, so the next call asks for 10 bytes and gets the single
  // one left.
  EXPECT_EQ(s.Read(2), (std::vector<uint8_t>{2, 3}));
  EXPECT_EQ(s.Read(10), (std::vector<uint8_t>{4}));
  s.SetPosition(2);
  s.Write({9, 9, 9});  // overwrites, then extends
  s.SetPosition(0);
  EXPECT_EQ(s.Read(-1), (std::vector<uint8_t>{1, 2, 9, 9, 9}));
  EXPECT_EQ(s.Size(), 5);
  s.Close();
  s.Open();  // opened with no source: empty again
  EXPECT_EQ(s.Size(), 0);
}

TEST(ByteStream, MisuseRaisesItsNumber) {
  struct Case {
    const char* name;
    std::function<void()> call;
    int32_t number;
  };
  ByteStream closed;
  ByteStream open = OpenBinary();
  // No type is set here, and the refusal of bytes below shows that a new stream starts as text.
  ByteStream text;
  text.Open();
  ByteStream readOnly;
  readOnly.SetMode(com::kModeRead);
  readOnly.SetType(com::kStreamTypeBinary);
  readOnly.Open();
  // The write leaves the position at 1, where the type can no longer be changed.
  ByteStream moved = OpenBinary();
  moved.Write({1});
  const Case cases[] = {
      {"write while closed", [&] { closed.Write({1}); }, com::kStreamClosed},
      {"read while closed", [&] { closed.Read(); }, com::kStreamClosed},
      {"position while closed", [&] { closed.SetPosition(0); }, com::kStreamClosed},
      {"close while closed", [&] { closed.Close(); }, com::kStreamClosed},
      {"open twice", [&] { open.Open(); }, com::kStreamOpen},
      {"mode while open", [&] { open.SetMode(com::kModeRead); }, com::kStreamOpen},
      {"position past the end", [&] { open.SetPosition(1); }, com::kStreamArgument},
      {"negative position", [&] { open.SetPosition(-1); }, com::kStreamArgument},
      {"count below -1", [&] { open.Read(-2); }, com::kStreamArgument},
      {"bytes into a text stream", [&] { text.Write({1}); }, com::kStreamNotAllowed},
      {"write to a read-only stream", [&] { readOnly.Write({1}); }, com::kStreamNotAllowed},
      {"type away from position 0", [&] { moved.SetType(com::kStreamTypeText); }, com::kStreamNotAllowed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_COM_ERROR(c.call(), c.number, "");
  }
}

}  // namespace
