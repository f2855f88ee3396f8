// Hostile and oversized input to the XML layer: deep nesting, document type declarations and
// texts longer than the parser's lengths reach.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "testkit.h"
#include "xml/xml.h"

using xml::Document;
using xml::Node;

namespace {

// Runs `body` on a thread of its own whose stack is `bytes` large.
void RunWithStack(size_t bytes, const std::function<void()>& body) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
  pthread_t thread;
  auto run = +[](void* f) -> void* {
    (*static_cast<const std::function<void()>*>(f))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&body)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

// Loads `text` from a string or, written to a file first, from that file.
bool Load(Document& d, const std::string& text, bool fromFile, const testkit::TempDir& dir) {
  if (!fromFile) return d.loadXML(text);
  testkit::WriteAll(dir.file("input.xml"), text);
  return d.load(dir.file("input.xml"));
}

const std::string kTooDeep = "nested deeper than " + std::to_string(xml::kMaxNestingDepth) + " levels";

struct DepthCase {
  const char* name;
  int depth;
  bool fromFile;
};
void PrintTo(const DepthCase& c, std::ostream* out) { *out << c.name; }

class XmlNesting : public testing::TestWithParam<DepthCase> {};

// The element one level below the limit stands on line limit + 2 (see NestedDocument): the
// refusal names it, before anything of the deeper levels is built.
TEST_P(XmlNesting, DocumentsDeeperThanTheLimitAreRefusedWithTheirLine) {
  const DepthCase& c = GetParam();
  testkit::TempDir dir;
  Document d;
  ASSERT_TRUE(d.loadXML("<before/>"));
  const bool loaded = Load(d, testkit::NestedDocument("r", c.depth), c.fromFile, dir);
  EXPECT_EQ(loaded, c.depth <= xml::kMaxNestingDepth) << d.parseError().reason;
  if (loaded) {
    EXPECT_EQ(d.selectNodes("//n").size(), size_t(c.depth - 1));
    return;
  }
  const xml::ParseError& error = d.parseError();
  EXPECT_NE(error.errorCode, 0);
  EXPECT_NE(error.reason.find(kTooDeep), std::string::npos) << error.reason;
  EXPECT_EQ(error.line, xml::kMaxNestingDepth + 2);
  EXPECT_EQ(error.url, c.fromFile ? dir.file("input.xml") : "");
  EXPECT_TRUE(d.documentElement().isNull());
}

INSTANTIATE_TEST_SUITE_P(Depths, XmlNesting,
                         testing::Values(DepthCase{"AtTheLimitText", xml::kMaxNestingDepth, false},
                                         DepthCase{"AtTheLimitFile", xml::kMaxNestingDepth, true},
                                         DepthCase{"OneDeeperText", xml::kMaxNestingDepth + 1, false},
                                         DepthCase{"OneDeeperFile", xml::kMaxNestingDepth + 1, true},
                                         DepthCase{"HundredThousandText", 100000, false},
                                         DepthCase{"HundredThousandFile", 100000, true}),
                         [](const testing::TestParamInfo<DepthCase>& info) {
                           return std::string(info.param.name);
                         });

// Copies, moves between documents, saves and queries recurse inside libxml2 as deep as the
// document: at the limit they all fit on half of the 8 MiB stack of the program's thread.
TEST(XmlNesting, ADocumentAtTheLimitSurvivesCopiesSavesAndQueriesOnHalfTheStack) {
  const std::string text = testkit::NestedDocument("r", xml::kMaxNestingDepth);
  testkit::TempDir dir;
  RunWithStack(size_t(4) << 20, [&] {
    Document d;
    ASSERT_TRUE(d.loadXML(text)) << d.parseError().reason;
    Document other;
    other.setDocumentElement(d.documentElement().cloneNode(true));
    EXPECT_EQ(other.xml(), d.xml());
    other.save(dir.file("deep.xml"));
    Document back;
    ASSERT_TRUE(back.load(dir.file("deep.xml"))) << back.parseError().reason;
    EXPECT_EQ(back.documentElement().text(), "x");
    const Node deepest =
        back.selectSingleNode("//n[count(ancestor::*) = " + std::to_string(xml::kMaxNestingDepth - 1) + "]");
    ASSERT_TRUE(deepest);
    EXPECT_EQ(deepest.xml(), "<n>x</n>");
    EXPECT_EQ(back.selectNodes("//n[. = 'x']").size(), size_t(xml::kMaxNestingDepth - 1));
    back.documentElement().removeChild(back.documentElement().firstChild());
    EXPECT_EQ(back.xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r/>\n");
  });
}

struct DoctypeCase {
  const char* name;
  const char* text;
  const char* reason;
  int line;
};
void PrintTo(const DoctypeCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kDeclared = "document type declaration";

// Nine levels of entities of ten references each: read as text, the root would hold 10^9
// copies of "lol".
constexpr const char* kEntityBomb =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE lolz [\n"
    "  <!ENTITY lol \"lol\">\n"
    "  <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
    "  <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
    "  <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
    "  <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
    "  <!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
    "  <!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
    "  <!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
    "  <!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
    "  <!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n"
    "]>\n"
    "<lolz a=\"&lol9;\">&lol9;</lolz>\n";

class XmlDocumentTypes : public testing::TestWithParam<DoctypeCase> {};

// A declaration is refused where it stands, before its first entity is declared; a document
// without one cannot refer to any entity but the five predefined ones.
TEST_P(XmlDocumentTypes, AreRefusedBeforeAnyEntityIsRead) {
  const DoctypeCase& c = GetParam();
  testkit::TempDir dir;
  for (bool fromFile : {false, true}) {
    Document d;
    EXPECT_FALSE(Load(d, c.text, fromFile, dir));
    EXPECT_NE(d.parseError().errorCode, 0);
    EXPECT_NE(d.parseError().reason.find(c.reason), std::string::npos) << d.parseError().reason;
    EXPECT_EQ(d.parseError().line, c.line) << (fromFile ? "file" : "text");
    EXPECT_TRUE(d.documentElement().isNull());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, XmlDocumentTypes,
    testing::Values(
        DoctypeCase{"NestedEntities", kEntityBomb, kDeclared, 2},
        DoctypeCase{"Bare", "<!DOCTYPE a>\n<a/>", kDeclared, 1},
        DoctypeCase{"ExternalSubset", "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"/etc/passwd\">\n<a/>",
                    kDeclared, 2},
        DoctypeCase{"PublicIdentifier",
                    "<!-- one -->\n<!-- two -->\n<!DOCTYPE a PUBLIC \"-//A//DTD A//EN\" \"a.dtd\">\n<a/>",
                    kDeclared, 3},
        DoctypeCase{"UndeclaredEntity", "<a>\n&lol;</a>", "Entity 'lol' not defined", 2}),
    [](const testing::TestParamInfo<DoctypeCase>& info) { return std::string(info.param.name); });

// `size` bytes of address space that read as "<a/>" followed by zeros. Only the first page is
// ever touched, so the text costs no memory as long as nothing reads past its start.
class HugeText {
 public:
  explicit HugeText(size_t size) : size_(size) {
    void* at =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (at == MAP_FAILED) return;
    bytes_ = static_cast<char*>(at);
    std::string_view("<a/>").copy(bytes_, 4);
  }
  ~HugeText() {
    if (bytes_) ::munmap(bytes_, size_);
  }
  HugeText(const HugeText&) = delete;
  HugeText& operator=(const HugeText&) = delete;
  bool reserved() const { return bytes_ != nullptr; }
  std::string_view view() const { return {bytes_, size_}; }

 private:
  size_t size_;
  char* bytes_ = nullptr;
};

// One byte more than the parser takes, and a length whose low 32 bits are 4: cut to an int it
// would read as the well-formed "<a/>".
class XmlLongTexts : public testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    text_ = std::make_unique<HugeText>(GetParam());
    if (!text_->reserved())
      GTEST_SKIP() << "this machine cannot reserve the " << GetParam()
                   << " bytes of address space the text needs";
  }
  std::string_view text() const { return text_->view(); }

 private:
  std::unique_ptr<HugeText> text_;
};

TEST_P(XmlLongTexts, AreRefusedByLoadXmlNotCut) {
  Document d;
  ASSERT_TRUE(d.loadXML("<before/>"));
  EXPECT_FALSE(d.loadXML(text()));
  EXPECT_NE(d.parseError().errorCode, 0);
  EXPECT_NE(d.parseError().reason.find(std::to_string(GetParam()) + " bytes long"), std::string::npos)
      << d.parseError().reason;
  EXPECT_TRUE(d.documentElement().isNull());
}

TEST_P(XmlLongTexts, AreRefusedAsValuesAndLeaveTheOldValue) {
  Document d;
  ASSERT_TRUE(d.loadXML("<r k=\"old\"><e>old</e><c><![CDATA[old]]></c><m><!--old--></m></r>"));
  const Node root = d.documentElement();
  for (const char* path : {"e", "e/text()", "c/text()", "m/comment()", "@k"}) {
    const Node node = root.selectSingleNode(path);
    EXPECT_COM_ERROR(node.setText(text()), com::kOverflow, "");
    EXPECT_EQ(node.text(), "old") << path;
  }
  EXPECT_COM_ERROR(root.setAttribute("k", text()), com::kOverflow, "");
  EXPECT_COM_ERROR(root.setAttribute("fresh", text()), com::kOverflow, "");
  EXPECT_EQ(root.xml(), "<r k=\"old\"><e>old</e><c><![CDATA[old]]></c><m><!--old--></m></r>");
}

INSTANTIATE_TEST_SUITE_P(Lengths, XmlLongTexts,
                         testing::Values(xml::kMaxTextLength + 1, (size_t(1) << 32) + 4),
                         [](const auto& info) {
                           return info.param == xml::kMaxTextLength + 1 ? "OneByteOverTheLimit"
                                                                        : "PastFourGigabytes";
                         });

}  // namespace
