#include "doc_builder_registration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../services_home.h"
#include "doc_engines.h"
#include "qt_app.h"
#include "settings_access.h"
#include "testkit.h"
#include "word/pack_folder.h"

namespace {

// A process with one net, documented through report filter 1.
const char* kProcess =
    "<BPDefinition><KorvanBPGraph><Nets><Net><NetId>1</NetId><Entities/></Net></Nets></KorvanBPGraph>"
    "<KorvanBPEngine><BusinessProcess><Properties><Name>Claims</Name></Properties><Activities/><States/>"
    "<SubProcesses/></BusinessProcess></KorvanBPEngine><ReportsFilter><ReportFilter><ReportId>1</ReportId>"
    "<Nets><Net><NetId>1</NetId><Order>1</Order><Entities/></Net></Nets></ReportFilter></ReportsFilter>"
    "</BPDefinition>";

class DocBuilderRegistration : public studio_test::ServicesHome {
 protected:
  void SetUp() override {
    ServicesHome::SetUp();
    studio_test::App();  // the script host runs in the program's application
    previous_ = VireoStudio::RegisterDocBuilder({});
  }
  void TearDown() override {
    VireoStudio::RegisterDocBuilder(previous_);
    ServicesHome::TearDown();
  }
  VireoStudio::DocBuilderFactory previous_;
  // A documentation folder whose style "en/plain" has the fixture's main template.
  std::string Folder() {
    namespace fsys = std::filesystem;
    std::string folder = dir_.path() + "/documentation";
    fsys::create_directories(folder + "/Templates/en/plain");
    fsys::create_directories(folder + "/Images");
    fsys::copy_file(testkit::Fixture("docs/WordFunctionDefinitions.xml"),
                    folder + "/WordFunctionDefinitions.xml");
    return folder;
  }
  testkit::TempDir dir_;
};

// The program's generator writes the document and tells once which modules it did not run.
TEST_F(DocBuilderRegistration, TheRegisteredGeneratorWritesAndTellsTheSkippedModulesOnce) {
  namespace fsys = std::filesystem;
  std::string folder = Folder();
  word::PackFolder(testkit::Fixture("docs/main"), folder + "/Templates/en/plain/main.docx");
  VireoStudio::RegisterDocumentationGenerator();
  std::string out = dir_.path() + "/claims.docx";
  VireoStudio::CreateDocBuilder()->GenerateDocumentations(kProcess, out, folder, "en", "en/plain", 1);
  EXPECT_TRUE(fsys::exists(out));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_NE(ui.messages[0].text.find("\"Old\""), std::string::npos) << ui.messages[0].text;
}

// The template limits are the user's settings: a main template over the part limit set, and one
// whose body of small elements would take more memory parsed than the memory limit set, is
// refused with that limit, and nothing is written; with the limits as shipped it is written.
TEST_F(DocBuilderRegistration, TheTemplateLimitsComeFromTheSettings) {
  struct Case {
    const char* setting;
    const char* value;
    const char* shipped;
    std::string filler;  // put at the end of the template's body
    const char* says;
  };
  std::string runs;
  for (int i = 0; i < 40000; ++i) runs += "<w:p><w:r><w:t>x</w:t></w:r></w:p>";
  const Case cases[] = {
      {"WordDocumentation/TemplatePartLimitMB", "2", "64", std::string(3 << 20, ' '),
       "more than the 2 MB a part may hold"},
      {"WordDocumentation/TemplateMemoryLimitMB", "2", "512", runs,
       "its part word/document.xml would take more memory than is left of the 2 MB that the setting "
       "WordDocumentation/TemplateMemoryLimitMB allows"},
  };
  VireoStudio::RegisterDocumentationGenerator();
  const std::string folder = Folder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    testkit::CopyTree(testkit::Fixture("docs/main"), dir_.path() + "/big");
    std::string part = testkit::ReadAll(dir_.path() + "/big/word/document.xml");
    part.insert(part.rfind("</w:body>"), c.filler);
    testkit::WriteAll(dir_.path() + "/big/word/document.xml", part);
    word::PackFolder(dir_.path() + "/big", folder + "/Templates/en/plain/main.docx");
    prefs::WriteSetting(c.setting, c.value);
    const std::string out = dir_.path() + "/claims.docx";
    std::filesystem::remove(out);
    const com::ComError e = testkit::Catch([&] {
      VireoStudio::CreateDocBuilder()->GenerateDocumentations(kProcess, out, folder, "en", "en/plain", 1);
    });
    EXPECT_NE(e.description().find(c.says), std::string::npos) << e.description();
    EXPECT_NE(e.description().find(folder + "/Templates/en/plain/main.docx"), std::string::npos)
        << e.description();
    EXPECT_FALSE(std::filesystem::exists(out));
    prefs::WriteSetting(c.setting, c.shipped);
    VireoStudio::CreateDocBuilder()->GenerateDocumentations(kProcess, out, folder, "en", "en/plain", 1);
    EXPECT_TRUE(std::filesystem::exists(out));
  }
}

}  // namespace
