// What the .docx layer takes from outside: parts held to the XML layer's rules, packages held to
// their size limits, and trees of any allowed depth walked and copied without running out of
// stack.

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <pthread.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "word_fixture.h"
#include "xml/xml_tree.h"

namespace {

using word::Document;
using word::PackageLimits;

class WordLimitsTest : public WordFixture {
 protected:
  // The "fields" fixture with its main part replaced by `mainPart`, packed.
  std::string WithMainPart(const std::string& name, const std::string& mainPart) {
    testkit::CopyTree(testkit::Fixture("word/fields"), Out(name));
    testkit::WriteAll(Out(name + "/word/document.xml"), mainPart);
    word::PackFolder(Out(name), Out(name + ".docx"));
    return Out(name + ".docx");
  }
};

constexpr const char* kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
constexpr const char* kDocumentEnd = "</w:body></w:document>";

// A main part whose one field stands inside tables nested until the field's run is at
// `depth` (the document element is level 1).
std::string DeepFieldPart(int depth) {
  const int tables = (depth - 5) / 3;  // w:tbl, w:tr, w:tc for each level; document, body, p, r
  std::string xml = kDocumentStart;
  for (int i = 0; i < tables; ++i) xml += "<w:tbl><w:tr><w:tc>";
  xml +=
      "<w:p><w:r><w:t xml:space=\"preserve\">deep </w:t></w:r><w:fldSimple w:instr=\" DOCVARIABLE Deep \">"
      "<w:r><w:t>old</w:t></w:r></w:fldSimple></w:p>";
  for (int i = 0; i < tables; ++i) xml += "</w:tc></w:tr></w:tbl>";
  return xml + kDocumentEnd;
}

// Runs `body` on a thread of its own with a small stack: a walk that recursed on a tree's depth
// would overflow it.
void OnSmallStack(const std::function<void()>& body) {
  struct Call {
    const std::function<void()>* body;
    std::exception_ptr failure;
  } call{&body, nullptr};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 512 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* p) -> void* {
                  auto* c = static_cast<Call*>(p);
                  try {
                    (*c->body)();
                  } catch (...) {
                    c->failure = std::current_exception();
                  }
                  return nullptr;
                },
                &call),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  if (call.failure) std::rethrow_exception(call.failure);
}

TEST_F(WordLimitsTest, PartsAreReadByTheXmlLayersRules) {
  struct Case {
    const char* name;
    std::string mainPart;
    const char* says;
  };
  std::string tooDeep = kDocumentStart;
  for (int i = 0; i < 10000; ++i) tooDeep += "<w:p>";
  const Case cases[] = {
      {"doctype",
       "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY e \"boom\">]><w:document "
       "xmlns:w=\"x\"><w:body>&e;</w:body>"
       "</w:document>",
       "document type declaration"},
      {"deep", tooDeep, "nested deeper than 10000 levels"},
      {"external",
       "<?xml version=\"1.0\"?><w:document xmlns:w=\"x\" "
       "xmlns:xi=\"http://www.w3.org/2001/XInclude\"><w:body>"
       "&outside;</w:body></w:document>",
       "not well-formed XML"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WithMainPart(c.name, c.mainPart);
    com::ComError e = testkit::Catch([&] { Document::Open(path); });
    EXPECT_EQ(e.number(), com::kPathFileAccessError);
    EXPECT_EQ(
        e.description().rfind("The file " + path + ": the part word/document.xml is not well-formed XML", 0),
        0u)
        << e.description();
    EXPECT_NE(e.description().find(c.says), std::string::npos) << e.description();
  }
}

// The limits are the caller's: each one refuses a package over it with a message naming the
// file and the limit, and the defaults take the fixture.
TEST_F(WordLimitsTest, PackagesOverALimitAreRefusedNamingTheFileAndTheLimit) {
  const std::string path = Packed("subdoc");
  const uint64_t fileSize = std::filesystem::file_size(path);
  uint64_t declared = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  ASSERT_NE(archive, nullptr);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
    declared += st.size;
  }
  zip_discard(archive);
  ASSERT_GT(declared, fileSize);  // the parts are stored compressed
  struct Case {
    const char* name;
    PackageLimits limits;
    std::string says;
  };
  const Case cases[] = {
      {"a part", {100, uint64_t{1} << 30}, "more than the 100 bytes a part may hold"},
      {"the parts together",
       {uint64_t{1} << 30, fileSize},
       "its parts declare more than the " + std::to_string(fileSize) + " bytes a package may hold"},
      {"the file",
       {uint64_t{1} << 30, fileSize - 1},
       "it is " + std::to_string(fileSize) + " bytes long, more than the"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComError e = testkit::Catch([&] { Document::Open(path, c.limits); });
    EXPECT_EQ(e.number(), com::kPathFileAccessError);
    EXPECT_EQ(e.description().rfind("The file " + path + " is refused: ", 0), 0u) << e.description();
    EXPECT_NE(e.description().find(c.says), std::string::npos) << e.description();
  }
  EXPECT_EQ(Document::Open(path, {declared, declared}).Fields().size(), Document::Open(path).Fields().size());
  EXPECT_EQ(word::SizeText(PackageLimits{}.partBytes), "64 MB");
  EXPECT_EQ(word::SizeText(PackageLimits{}.packageBytes), "256 MB");
}

// A field as deep as the XML layer lets a part be is filled with another document's body,
// taken out and written, on a stack far too small for a walk or copy in nested calls.
TEST_F(WordLimitsTest, TheDeepestPartsAreFilledCopiedAndWrittenWithoutNestedCalls) {
  const std::string deep = WithMainPart("deep", DeepFieldPart(9990));
  const std::string inserted = WithMainPart("inserted", DeepFieldPart(9990));
  std::string bytes;
  OnSmallStack([&] {
    Document doc = Document::Open(deep);
    Document other = Document::Open(inserted);
    ASSERT_EQ(doc.Fields().size(), 1u);
    doc.SetResultDocument(doc.Fields()[0], other);
    ASSERT_EQ(doc.Fields().size(), 2u);  // the inserted body brings its own field
    doc.SetResultText(doc.Fields()[1], "filled");
    for (const word::Field& f : doc.Fields()) doc.DeleteField(f);
    bytes = doc.Bytes();
  });
  // What was written is twice as deep as a part may be read; its markup shows the filling.
  const std::string main = *word::ZipPackage(bytes, "back.docx").Read("word/document.xml");
  EXPECT_EQ(main.find("fldSimple"), std::string::npos);
  EXPECT_EQ(main.find("fldChar"), std::string::npos);
  EXPECT_NE(main.find(">deep </w:t></w:r><w:r><w:t xml:space=\"preserve\">filled</w:t>"), std::string::npos);
}

// A body of one paragraph joins the field's paragraph and its own paragraph goes, with the
// namespace declarations the copy put on it: the runs it gave take the field's.
TEST_F(WordLimitsTest, ARunMovedOutOfAnInsertedParagraphKeepsItsNamespace) {
  const std::string one =
      WithMainPart("one",
                   "<?xml version=\"1.0\"?><x:document "
                   "xmlns:x=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                   "<x:body><x:p><x:r><x:t>inserted</x:t></x:r></x:p></x:body></x:document>");
  Document doc = Document::Open(Packed("fields"));
  doc.SetResultDocument(doc.Fields()[0], Document::Open(one));
  EXPECT_EQ(doc.Paragraphs().front(), "Dear inserted, welcome.");
  const std::string main = *word::ZipPackage(doc.Bytes(), "out.docx").Read("word/document.xml");
  EXPECT_NE(main.find("<w:r><w:t>inserted</w:t></w:r>"), std::string::npos) << main.substr(0, 600);
  EXPECT_EQ(main.find("xmlns:x"), std::string::npos);
}

// The layer's copy makes what libxml2's own deep copy makes, namespaces and all.
TEST_F(WordLimitsTest, TheCopyOfATreeIsLibxml2sCopy) {
  for (const char* fixture : {"fields", "subdoc", "paragraphs"}) {
    SCOPED_TRACE(fixture);
    const std::string part =
        testkit::ReadAll(testkit::Fixture(std::string("word/") + fixture + "/word/document.xml"));
    xml::ParseError error;
    xmlDocPtr source = xml::tree::Parse(part, "source", error);
    ASSERT_NE(source, nullptr) << error.reason;
    xmlDocPtr target = xmlNewDoc(BAD_CAST "1.0");
    xmlDocSetRootElement(target, xmlNewDocNode(target, nullptr, BAD_CAST "root", nullptr));
    xmlNodePtr body = xmlDocGetRootElement(source)->children;
    for (xmlNodePtr n = body->children; n; n = n->next) {
      xmlAddChild(xmlDocGetRootElement(target), xmlDocCopyNode(n, target, 1));
      xmlAddChild(xmlDocGetRootElement(target), xml::tree::CopyTree(n, target));
    }
    std::vector<std::string> copies;
    for (xmlNodePtr n = xmlDocGetRootElement(target)->children; n; n = n->next) {
      xmlBufferPtr buffer = xmlBufferCreate();
      xmlNodeDump(buffer, target, n, 0, 0);
      copies.emplace_back(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
      xmlBufferFree(buffer);
    }
    ASSERT_FALSE(copies.empty());
    for (size_t i = 0; i + 1 < copies.size(); i += 2) EXPECT_EQ(copies[i + 1], copies[i]);
    xmlFreeDoc(target);
    xmlFreeDoc(source);
  }
}

// A main part of `paragraphs` paragraphs of small runs, with a field in the first when asked.
std::string SmallRunsPart(int paragraphs, bool field) {
  std::string xml = kDocumentStart;
  if (field)
    xml += "<w:p><w:fldSimple w:instr=\" DOCVARIABLE Body \"><w:r><w:t>old</w:t></w:r></w:fldSimple></w:p>";
  for (int i = 0; i < paragraphs; ++i) xml += "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>run</w:t></w:r></w:p>";
  return xml + kDocumentEnd;
}

// What a template and the templates added into it take parsed is bounded: a part the budget has
// too little left for is refused as it is read, the setting named; a body it cannot hold is not
// added and the document stays as it was; the documents give back what they took when they go.
TEST_F(WordLimitsTest, TheMemoryTemplatesTakeParsedIsBoundedByTheirSetting) {
  const std::string main = WithMainPart("main", SmallRunsPart(20000, true));
  const std::string sub = WithMainPart("sub", SmallRunsPart(5000, false));
  const std::string setting = std::string(" that the setting ") + word::kTemplateMemorySetting +
                              " allows a template and the templates added into it";
  // What each takes: the main template opened, the sub-template opened, one body added.
  auto roomy = std::make_shared<xml::ParseBudget>(uint64_t{1} << 40);
  uint64_t opened = 0, copy = 0;
  {
    Document doc = Document::Open(main, {}, roomy);
    Document part = Document::Open(sub, {}, roomy);
    opened = roomy->spent();
    doc.AppendResultDocument(doc.Fields()[0], part);
    copy = roomy->spent() - opened;
  }
  EXPECT_EQ(roomy->spent(), 0u) << "the documents gave back what they took";
  ASSERT_GT(copy, 2u << 20);

  PackageLimits small;
  small.memoryBytes = 4u << 20;
  com::ComError e = testkit::Catch([&] { Document::Open(main, small); });
  EXPECT_EQ(e.number(), com::kPathFileAccessError);
  EXPECT_EQ(e.description().rfind("The file " + main +
                                      " is refused: its part word/document.xml would take more memory "
                                      "than is left of the 4 MB" +
                                      setting,
                                  0),
            0u)
      << e.description();

  // Room for three bodies added, not for four.
  auto budget = std::make_shared<xml::ParseBudget>(opened + 3 * copy + copy / 2);
  Document doc = Document::Open(main, {}, budget);
  const Document part = Document::Open(sub, {}, budget);
  const word::Field field = doc.Fields()[0];
  for (int i = 0; i < 3; ++i) doc.AppendResultDocument(field, part);
  const size_t paragraphs = doc.Paragraphs().size();
  e = testkit::Catch([&] { doc.AppendResultDocument(field, part); });
  EXPECT_EQ(e.number(), com::kPathFileAccessError);
  EXPECT_EQ(e.description().rfind("The file " + sub + " cannot be added to " + main +
                                      ": its body would take more memory "
                                      "than is left of the " +
                                      word::SizeText(budget->limit()) + setting,
                                  0),
            0u)
      << e.description();
  EXPECT_EQ(doc.Paragraphs().size(), paragraphs);
  doc.DeleteField(field);
  Document written = Document::FromBytes(doc.Bytes(), "written.docx");
  EXPECT_EQ(written.Fields().size(), 0u);
}

}  // namespace
