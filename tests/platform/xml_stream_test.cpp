// Documents written and read in pieces: the same text and the same outcome as whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "testkit.h"
#include "xml/xml.h"

using xml::Document;

namespace {

// A document well past the buffers libxml2 writes and reads through, holding every kind of text.
std::string LargeText() {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R a=\"&quot;1&amp;2&quot;\">";
  // Each round adds at least 73 bytes, so the text exceeds 146000 bytes. The space in "]] >" keeps
  // the CDATA section from ending early.
  for (int i = 0; i < 2000; ++i)
    text += "<E id=\"" + std::to_string(i) + "\"><T>Caf\xC3\xA9 &lt;" + std::to_string(i) +
            "&gt;</T><![CDATA[a ]] > & b]]><!-- note " + std::to_string(i) + " --></E>";
  return text + "</R>";
}

// Hands out `text` at most `piece` bytes at a time.
Document::Reader PiecesOf(const std::string& text, size_t piece) {
  // The reader refers to the caller's string, which must outlive it, and keeps its position in the
  // closure. Ten bytes in pieces of 7 come out as 7, 3 and then 0, which marks the end.
  return [&text, piece, at = size_t(0)](char* buffer, size_t capacity) mutable {
    const size_t n = std::min({piece, capacity, text.size() - at});
    text.copy(buffer, n, at);
    at += n;
    return n;
  };
}

TEST(XmlStream, WrittenPiecesMakeTheWholeText) {
  Document d;
  ASSERT_TRUE(d.loadXML(LargeText())) << d.parseError().reason;
  std::string joined;
  int pieces = 0;
  d.write([&](std::string_view piece) {
    joined += piece;
    ++pieces;
  });
  EXPECT_EQ(joined, d.xml());
  EXPECT_GT(pieces, 1) << "the text is handed over as it is written, not whole";
}

struct StreamCase {
  const char* name;
  std::string text;
};
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class XmlStreamedLoad : public testing::TestWithParam<StreamCase> {};

// Whatever the size of the pieces, the outcome is loadXML's: the same tree, or the same error.
TEST_P(XmlStreamedLoad, GivesWhatLoadXmlGives) {
  const std::string& text = GetParam().text;
  Document whole;
  const bool loaded = whole.loadXML(text);
  // One-byte pieces split the two-byte é between calls; the last size exceeds the text, so the
  // buffer's capacity alone limits a piece.
  for (size_t piece : {size_t(1), size_t(7), size_t(4096), text.size() + 1}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    Document streamed;
    // An earlier tree makes a failed load that kept old content show up as a difference from the
    // fresh document's result.
    ASSERT_TRUE(streamed.loadXML("<before/>"));
    EXPECT_EQ(streamed.loadFrom(PiecesOf(text, piece)), loaded);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both large texts.
    EXPECT_TRUE(streamed.xml() == whole.xml()) << "the trees differ";
    EXPECT_EQ(streamed.parseError().errorCode, whole.parseError().errorCode);
    EXPECT_EQ(streamed.parseError().reason, whole.parseError().reason);
    EXPECT_EQ(streamed.parseError().line, whole.parseError().line);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XmlStreamedLoad,
    testing::Values(StreamCase{"Large", LargeText()}, StreamCase{"Empty", ""},
                    StreamCase{"CutShort", LargeText().substr(0, 30000)},
                    StreamCase{"Malformed", "<R>\n<A></B>\n</R>"},
                    StreamCase{"DocumentType", "<!DOCTYPE R [<!ENTITY e \"x\">]>\n<R>&e;</R>"},
                    StreamCase{"TooDeep", testkit::NestedDocument("r", xml::kMaxNestingDepth + 1)}),
    [](const testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

// A failing reader or writer stops the work; its error comes out of the call, after libxml2.
TEST(XmlStream, AFailingReaderOrWriterEndsTheCallWithItsError) {
  const std::string text = LargeText();
  Document d;
  ASSERT_TRUE(d.loadXML(text));
  size_t handed = 0;
  auto failing = [&](char* buffer, size_t capacity) -> size_t {
    // The check precedes the copy, so the throw comes on the first call after more than 10000
    // bytes went out. With a capacity of 4000 that is the fourth call, after 12000 bytes; the text
    // is far longer, so its end cannot come first.
    if (handed > 10000) throw std::runtime_error("the source broke");
    const size_t n = std::min(capacity, text.size() - handed);
    text.copy(buffer, n, handed);
    handed += n;
    return n;
  };
  // The inner catch checks the message and rethrows, because EXPECT_THROW itself checks just the
  // type.
  EXPECT_THROW(
      {
        try {
          d.loadFrom(failing);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "the source broke");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_TRUE(d.documentElement().isNull()) << "a broken read leaves the document empty";

  // The broken read emptied the document, so it is loaded again to give the writer something to
  // hand over.
  ASSERT_TRUE(d.loadXML(text));
  int pieces = 0;
  EXPECT_THROW(d.write([&](std::string_view) {
    // The count rises before the throw, so a further call after the failure would leave it above
    // 2.
    if (++pieces == 2) throw std::length_error("the sink is full");
  }),
               std::length_error);
  EXPECT_EQ(pieces, 2) << "nothing more is handed over after the failure";
  std::string again;
  d.write([&](std::string_view piece) { again += piece; });
  EXPECT_EQ(again, d.xml()) << "the document can be written again";
}

}  // namespace
