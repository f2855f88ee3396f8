// Templates a user may bring that are no template the generator can fill: each one stops the
// run with a message naming the file, in a process of its own that neither crashes nor takes
// much memory, and leaves the output file and the templates folder as they were.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "large_process.h"
#include "testkit.h"
#include "zip_bytes.h"

extern char** environ;

namespace {

namespace fsys = std::filesystem;
using docs_test::ZipEntry;

constexpr long kMemoryCeilingKb = 200 * 1024;
constexpr const char* kTemplates = "Templates/English/Standard";
constexpr const char* kMainPart = "word/document.xml";
constexpr uint32_t kMegabyte = 1 << 20;

// The entries of a shipped template, each stored as it is.
std::vector<ZipEntry> ShippedEntries(const std::string& docx) {
  std::vector<ZipEntry> entries;
  zip_t* archive = zip_open(docx.c_str(), ZIP_RDONLY, nullptr);
  if (!archive) throw std::runtime_error("the shipped template " + docx + " does not open");
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
    std::string data(st.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    zip_fread(file, data.data(), st.size);
    zip_fclose(file);
    entries.push_back(docs_test::Stored(st.name, data));
  }
  zip_discard(archive);
  return entries;
}

ZipEntry& EntryOf(std::vector<ZipEntry>& entries, const std::string& name) {
  for (ZipEntry& e : entries)
    if (e.name == name) return e;
  throw std::runtime_error("no entry " + name);
}

// A main part whose body holds elements nested `depth` levels deep.
std::string NestedMainPart(int depth) {
  std::string xml =
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document xmlns:w=\"") +
      "http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
  xml.reserve(xml.size() + static_cast<size_t>(depth) * 7 + 32);
  for (int i = 0; i < depth; ++i) xml += "<w:p>";
  for (int i = 0; i < depth; ++i) xml += "</w:p>";
  return xml + "</w:body></w:document>";
}

// The main part as raw deflate data: its start, three gigabytes of blanks, its end.
ZipEntry MainPartOfThreeGigabytes(const std::string& name) {
  const std::string head = std::string("<?xml version=\"1.0\"?><w:document xmlns:w=\"") +
                           "http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
  const std::string tail = "</w:body></w:document>";
  ZipEntry e{name, docs_test::Inflating(head, std::string(kMegabyte, ' '), 3072, tail), true};
  e.declaredSize = static_cast<uint32_t>(head.size() + tail.size() + uint64_t{3072} * kMegabyte);
  return e;
}

struct Hostile {
  const char* name;
  // The file's bytes made from the entries of the shipped template it stands in for.
  std::function<std::string(std::vector<ZipEntry>)> make;
  const char* says;
};

const Hostile kHostile[] = {
    {"NestedSixtyThousandLevels",
     [](std::vector<ZipEntry> e) {
       EntryOf(e, kMainPart) = docs_test::Stored(kMainPart, NestedMainPart(60000));
       return docs_test::ZipBytes(e);
     },
     "nested deeper than 10000 levels"},
    {"NestedAMillionLevels",
     [](std::vector<ZipEntry> e) {
       EntryOf(e, kMainPart) = docs_test::Stored(kMainPart, NestedMainPart(1000000));
       return docs_test::ZipBytes(e);
     },
     "nested deeper than 10000 levels"},
    {"AnEntryClaimingFourGigabytes",
     [](std::vector<ZipEntry> e) {
       EntryOf(e, kMainPart).declaredSize = 0xF0000000u;
       return docs_test::ZipBytes(e);
     },
     "part word/document.xml declares 4026531840 bytes, more than the 64 MB a part may hold"},
    {"AZipBombOfThreeGigabytes",
     [](std::vector<ZipEntry> e) {
       EntryOf(e, kMainPart) = MainPartOfThreeGigabytes(kMainPart);
       return docs_test::ZipBytes(e);
     },
     "part word/document.xml declares 3221225606 bytes, more than the 64 MB a part may hold"},
    {"AZipBombClaimingAFewBytes",
     [](std::vector<ZipEntry> e) {
       const uint32_t small = EntryOf(e, kMainPart).declaredSize;
       EntryOf(e, kMainPart) = MainPartOfThreeGigabytes(kMainPart);
       EntryOf(e, kMainPart).declaredSize = small;
       return docs_test::ZipBytes(e);
     },
     "part word/document.xml holds more than the"},
    {"PartsTogetherOverThePackageLimit",
     [](std::vector<ZipEntry> e) {
       for (int i = 0; i < 5; ++i) {
         ZipEntry pad{"word/media/pad" + std::to_string(i) + ".bin",
                      docs_test::Inflating("", std::string(kMegabyte, '\0'), 60, ""), true, 60 * kMegabyte};
         e.push_back(pad);
       }
       return docs_test::ZipBytes(e);
     },
     "its parts declare more than the 256 MB a package may hold"},
    {"NotAZip", [](std::vector<ZipEntry>) { return std::string("plain text, no zip at all\n"); },
     "is not a Word document: it is not a zip package"},
    {"NoMainDocumentPart",
     [](std::vector<ZipEntry> e) {
       std::erase_if(e, [](const ZipEntry& x) { return x.name == kMainPart; });
       return docs_test::ZipBytes(e);
     },
     "is not a Word document: it has no main document part"},
    {"ARelationshipToAMissingPart",
     [](std::vector<ZipEntry> e) {
       ZipEntry& rels = EntryOf(e, "word/_rels/document.xml.rels");
       std::string xml = rels.data;
       xml.insert(xml.rfind("</Relationships>"),
                  "<Relationship Id=\"rIdGone\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                  "relationships/image\" Target=\"media/gone.png\"/>");
       rels = docs_test::Stored(rels.name, xml);
       return docs_test::ZipBytes(e);
     },
     "leads to the part word/media/gone.png, which the package does not hold"},
    {"AnEntryNamedOutsideThePackage",
     [](std::vector<ZipEntry> e) {
       e.push_back(docs_test::Stored("word/../../escaped.xml", "<x/>"));
       return docs_test::ZipBytes(e);
     },
     "its entry \"word/../../escaped.xml\" names a place outside the package"},
    {"TwoEntriesOfOneName",
     [](std::vector<ZipEntry> e) {
       const ZipEntry second = EntryOf(e, "word/styles.xml");
       e.push_back(second);
       return docs_test::ZipBytes(e);
     },
     "is refused: it holds two entries named \"word/styles.xml\""},
};

// Which template of the style the hostile file stands in for.
struct Place {
  const char* name;
  const char* file;
};
const Place kPlaces[] = {{"AsMainTemplate", "BusinessProcess.docx"}, {"AsActivityTemplate", "Activity.docx"}};

struct Case {
  const Hostile* hostile;
  const Place* place;
};

void PrintTo(const Case& pCase, std::ostream* pOut) {
  *pOut << pCase.hostile->name << " " << pCase.place->name;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Hostile& h : kHostile)
    for (const Place& p : kPlaces) cases.push_back({&h, &p});
  return cases;
}

// Every file below `folder` with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fsys::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().string()] = testkit::ReadAll(entry.path().string());
  return files;
}

struct ChildRun {
  int status = 0;
  std::string output;
  long peakKb = 0;
};

// Runs `args` as a child process, its output into `outputFile`; the exit status and the most
// memory the child held, as it tells last.
ChildRun RunChild(const std::vector<std::string>& args, const std::string& outputFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  ChildRun run;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("the probe cannot be started");
  waitpid(pid, &run.status, 0);
  run.output = testkit::ReadAll(outputFile);
  const size_t peak = run.output.rfind("peak ");
  run.peakKb = peak == std::string::npos ? -1 : std::atol(run.output.c_str() + peak + 5);
  return run;
}

// A copy of the shipped documentation folder, a small process and an output path.
class ProbeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = docs_test::DocumentationFolder(dir_.path(), SHIPPED_DOCUMENTATION,
                                             testkit::Fixture("docs/steps/word/media/image1.png"), 1);
    process_ = dir_.path() + "/process.xml";
    testkit::WriteAll(process_, docs_test::LargeProcess(3, 1));
    out_ = dir_.path() + "/Claims.docx";
  }

  testkit::TempDir dir_;
  std::string folder_;
  std::string process_;
  std::string out_;
};

class HostileTemplates : public ProbeFolder, public ::testing::WithParamInterface<Case> {};

TEST_P(HostileTemplates, AreRefusedNamingTheFileWithNothingWritten) {
  const Case& c = GetParam();
  const std::string templates = folder_ + "/" + kTemplates;
  const std::string hostile = templates + "/" + c.place->file;
  testkit::WriteAll(hostile, c.hostile->make(ShippedEntries(hostile)));
  testkit::WriteAll(out_, "an earlier documentation");
  const std::map<std::string, std::string> before = Snapshot(folder_ + "/Templates");

  const ChildRun run =
      RunChild({DOCS_GENERATION_PROBE, process_, out_, folder_, docs_test::kEnglish, "English/Standard", "1"},
               dir_.path() + "/probe.txt");

  ASSERT_TRUE(WIFEXITED(run.status)) << "the run ended by signal " << WTERMSIG(run.status) << ":\n"
                                     << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
  EXPECT_NE(run.output.find(c.hostile->says), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("The file " + hostile), std::string::npos) << run.output;
  EXPECT_GT(run.peakKb, 0) << run.output;
  EXPECT_LT(run.peakKb, kMemoryCeilingKb) << "peak memory " << run.peakKb / 1024 << " MB";
  RecordProperty("PeakKb", static_cast<int>(run.peakKb));
  EXPECT_EQ(testkit::ReadAll(out_), "an earlier documentation");
  EXPECT_EQ(Snapshot(folder_ + "/Templates"), before);
}

// The same run over the shipped templates writes the document: the probe itself is sound.
TEST_F(ProbeFolder, TheShippedTemplatesAreWritten) {
  const ChildRun run =
      RunChild({DOCS_GENERATION_PROBE, process_, out_, folder_, docs_test::kEnglish, "English/Standard", "1"},
               dir_.path() + "/probe.txt");
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
  EXPECT_EQ(run.output.rfind("written\npeak ", 0), 0u) << run.output;
  EXPECT_GT(run.peakKb, 0) << run.output;
  EXPECT_LT(run.peakKb, kMemoryCeilingKb);
  RecordProperty("PeakKb", static_cast<int>(run.peakKb));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileTemplates, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.hostile->name) + info.param.place->name;
                         });

}  // namespace
