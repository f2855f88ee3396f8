// The RTF codec: any text reads without failing, and what the writer makes of it reads back
// into a model the writer turns into the same bytes again.

#include <string>

#include "fuzz_support.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const rtf::RichText read = rtf::RtfReader::Read(fuzz::Text(data, size));
  fuzz::Require(!read.paragraphs.empty(), "a read gives no paragraph");
  const std::string written = rtf::RtfWriter::Write(read);
  const rtf::RichText again = rtf::RtfReader::Read(written);
  fuzz::Require(rtf::RtfWriter::Write(again) == written, "writing what was read back changes it");
  fuzz::Require(again.paragraphs.size() == read.paragraphs.size(),
                "writing and reading back changes the paragraphs");
  return 0;
}
