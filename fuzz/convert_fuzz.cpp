// The conversions: a number read from text writes a text that reads back as the same number and
// writes the same text again; dates and times split, join and read back consistently.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "com/com_error.h"
#include "com/convert.h"
#include "fuzz_support.h"

namespace {

// The value `read` takes from `text`, or nullopt when it raises.
template <typename Read>
auto Attempt(Read read) -> std::optional<decltype(read())> {
  // Only a ComError counts as a refusal; any other exception passes through and ends the run as a
  // failure.
  try {
    return read();
  } catch (const com::ComError&) {
    return std::nullopt;
  }
}

// Compares values, not texts: if "007" reads as 7, the text written for 7 must read as 7 again but
// need not be "007". A refused input is simply skipped.
template <typename Int, typename Read>
void CheckInteger(std::string_view text, Read read, const char* what) {
  const std::optional<Int> value = Attempt([&] { return read(text); });
  if (!value) return;
  const std::string written = com::ToText(*value);
  const std::optional<Int> again = Attempt([&] { return read(written); });
  fuzz::Require(again && *again == *value, what);
}

void CheckDouble(std::string_view text) {
  const std::optional<double> value = Attempt([&] { return com::ToDouble(text); });
  if (!value) return;
  // Checked first because a NaN never equals itself and would make the comparison below fail with
  // a misleading message.
  fuzz::Require(std::isfinite(*value), "a text reads as a number that is not finite");
  const std::string written = com::DoubleToText(*value);
  const std::optional<double> again = Attempt([&] { return com::ToDouble(written); });
  fuzz::Require(again && *again == *value, "a double's text does not read back as that double");
  // The comparison above treats -0 and 0 as equal; comparing the texts also catches a zero that is
  // written differently after the round trip.
  fuzz::Require(com::DoubleToText(*again) == written, "a double's text is not stable");
}

void CheckHex(std::string_view text) {
  const std::optional<int32_t> value = Attempt([&] { return com::HexToLong(text); });
  if (!value) return;
  // The second read stands outside Attempt, so a ComError for the text just written leaves the
  // function instead of being skipped.
  fuzz::Require(com::HexToLong(com::ToHexText(*value)) == *value, "a hexadecimal text does not read back");
}

// A split date joins into a value whose whole part is its day and which splits again the same.
void CheckDateTime(std::string_view text) {
  // The marker texts show whether a refused split has written to its outputs before raising.
  std::string date = "untouched", time = "untouched";
  // The comma expression gives Attempt an int to hold whatever SplitDateTime returns; an optional
  // cannot hold void.
  if (!Attempt([&] { return (com::SplitDateTime(text, date, time), 0); })) {
    fuzz::Require(date == "untouched" && time == "untouched", "a refused date-time changed its outputs");
    return;
  }
  const std::optional<double> joined = Attempt([&] { return com::MergeDateTime(date, time); });
  fuzz::Require(joined.has_value(), "the parts of a split date-time do not join");
  const std::optional<double> day = Attempt([&] { return com::ToDouble(date); });
  // The date part reads as a day number: day 2 joined with 18:00 as 0.75 gives 2.75, whose floor
  // is 2. Floor differs from truncation below zero, where -1.25 belongs to day -2.
  fuzz::Require(day && std::floor(*joined) == *day, "a joined date-time's whole part is not its day");
}

void CheckTimeOfDay(std::string_view text) {
  const std::optional<com::TimeOfDay> time = com::ToTimeOfDay(text);
  if (!time) return;
  fuzz::Require(time->hour >= 0 && time->hour <= 23 && time->minute >= 0 && time->minute <= 59 &&
                    time->second >= 0 && time->second <= 59,
                "a time of day is out of range");
  const std::optional<com::TimeOfDay> again = com::ToTimeOfDay(com::HourMinuteText(*time));
  // The text carries hours and minutes only, so 13:45:30 has to come back as 13:45:00.
  fuzz::Require(again && again->hour == time->hour && again->minute == time->minute && again->second == 0,
                "a time of day's text does not read back");
}

void CheckTrim(std::string_view text) {
  const std::string trimmed = com::Trim(text);
  fuzz::Require(com::Trim(trimmed) == trimmed, "trimming twice changes the text");
  // Trimming the right end and then the left must give the same result as Trim, so the three
  // functions have to agree on which characters they remove.
  fuzz::Require(com::LTrim(com::RTrim(text)) == trimmed, "trimming each end differs from trimming both");
  fuzz::Require(com::LCase(com::LCase(text)) == com::LCase(text), "lower-casing twice changes the text");
}

}  // namespace

// Runs every check on the same text independently, so an input refused by one conversion still
// exercises the others.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  CheckInteger<int32_t>(text, com::ToLong, "a long's text does not read back as that long");
  CheckInteger<int16_t>(text, com::ToInteger, "an integer's text does not read back as that integer");
  CheckDouble(text);
  CheckHex(text);
  CheckDateTime(text);
  CheckTimeOfDay(text);
  CheckTrim(text);
  // The result is dropped; this only requires that ToBoolean returns or raises a ComError for any
  // text.
  Attempt([&] { return com::ToBoolean(text); });
  return 0;
}
