#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "config_folder.h"
#include "document_home.h"
#include "fs/files.h"
#include "xml/xml.h"

namespace {

using studio_test::DocumentHome;

// The example with its nets cut down to 1, 4 and a copy of 4 numbered 7, in that order.
void KeepNetsOneFourSeven(xml::Document& document) {
  const xml::Node nets = document.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets");
  xml::Node four;
  for (const xml::Node& net : nets.selectNodes("Net")) {
    const std::string id = net.selectSingleNode("NetId").text();
    if (id == "4") four = net;
    if (id != "1" && id != "4") nets.removeChild(net);
  }
  const xml::Node seven = four.cloneNode(true);
  xml::WriteValue(seven.selectSingleNode("NetId"), "7");
  nets.appendChild(seven);
}

// Sets the pictures folder of the Word documentation as the settings file holds it.
void StorePicturesFolder(const std::string& folder) {
  xml::Document settings;
  ASSERT_TRUE(settings.load(prefs::SettingsPath()));
  xml::WriteValue(settings.selectSingleNode("/Settings/WordDocumentation/PathImages"), folder);
  settings.save(prefs::SettingsPath());
}

class WordPictures : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    document = Open(Example("Order.wfz", KeepNetsOneFourSeven));
    ASSERT_NE(window, nullptr);
    // The run starts on a net other than the first one, so coming back is seen.
    document->LoadNet(4);
    document->DrawNet();
    cCustomize().SetWordDocumentationPath(folder.path());
    pictures = cCustomize().GetWordDocumentationPathImages();
    std::filesystem::create_directory(pictures);
    window->calls.clear();
    window->busy.clear();
  }

  std::vector<std::string> PictureCalls() const {
    std::vector<std::string> saved;
    for (const std::string& call : window->calls) {
      if (call.starts_with("SaveDiagramPicture ")) saved.push_back(call.substr(19));
    }
    return saved;
  }

  std::string Picture(const std::string& name) const { return pictures + "/" + name; }

  // Ends on net 4 with its shapes, the nets tree told so.
  void ExpectBackOnTheStartingNet() {
    EXPECT_EQ(document->CurrentNetId(), 4);
    EXPECT_EQ(window->diagram.nodes().Count(),
              int32_t(document->CurrentNet().selectNodes("Entities/Entity").size()));
    ASSERT_FALSE(window->calls.empty());
    EXPECT_EQ(window->calls.back(), "RefreshNets 4");
  }

  std::unique_ptr<cDocument> document;
  std::string pictures;
};

TEST_F(WordPictures, EveryNetInDocumentOrderGetsItsOwnPictureAndTheRunEndsWhereItStarted) {
  EXPECT_TRUE(document->SaveGraphicsByWordDocumentation());

  EXPECT_EQ(PictureCalls(), (std::vector<std::string>{Picture("1.png"), Picture("4.png"), Picture("7.png")}));
  const auto one = fs::ReadFile(Picture("1.png"));
  const auto four = fs::ReadFile(Picture("4.png"));
  const auto seven = fs::ReadFile(Picture("7.png"));
  ASSERT_TRUE(one && four && seven);
  // Each picture was taken with its own net drawn: 7 is a copy of 4, 1 is another net.
  EXPECT_NE(*one, *four);
  EXPECT_EQ(*four, *seven);
  EXPECT_TRUE(ui.messages.empty());
  ExpectBackOnTheStartingNet();
  // The diagram did not repaint for every net, and repaints again at the end.
  EXPECT_GE(std::ranges::count(window->busy, "lock"), 1);
  EXPECT_EQ(std::ranges::count(window->busy, "lock"), std::ranges::count(window->busy, "unlock"));
}

TEST_F(WordPictures, AnEditOnTheDiagramShownOutlivesTheRunAndIsInItsPicture) {
  diagram::FlowNode& shape = *window->diagram.nodes().begin();
  const std::string key = shape.Key();
  const int moved = int(shape.Left()) + 40;
  shape.setLeft(moved);

  EXPECT_TRUE(document->SaveGraphicsByWordDocumentation());

  EXPECT_EQ(int(window->diagram.nodes().Item(key).Left()), moved);
  EXPECT_NE(fs::ReadFile(Picture("4.png"))->find(key + " at " + std::to_string(moved) + " "),
            std::string::npos);
  ExpectBackOnTheStartingNet();
}

TEST_F(WordPictures, APictureThatCannotBeWrittenIsReportedAndTheRunFails) {
  // A folder in the place of net 4's picture stops its write, for every user, root included.
  std::filesystem::create_directory(Picture("4.png"));

  EXPECT_FALSE(document->SaveGraphicsByWordDocumentation());

  EXPECT_EQ(PictureCalls(), (std::vector<std::string>{Picture("1.png"), Picture("4.png")}));
  EXPECT_FALSE(fs::FileExists(Picture("7.png")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("4.png"), std::string::npos) << ui.messages[0].text;
  ExpectBackOnTheStartingNet();
}

TEST_F(WordPictures, AFolderNobodyMayWriteInIsReportedAndTheRunFails) {
  ::chmod(pictures.c_str(), 0555);
  const bool writable = ::access(pictures.c_str(), W_OK) == 0;
  if (!writable) {
    EXPECT_FALSE(document->SaveGraphicsByWordDocumentation());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(fs::FileExists(Picture("1.png")));
  }
  ::chmod(pictures.c_str(), 0755);
  if (writable) GTEST_SKIP() << "the folder stays writable for this user";
  ExpectBackOnTheStartingNet();
}

struct FolderCase {
  const char* name;
  bool empty;  // the setting is blank; else it names a folder that does not exist
  const char* message;
};

void PrintTo(const FolderCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class WordPicturesFolder : public WordPictures, public testing::WithParamInterface<FolderCase> {};

TEST_P(WordPicturesFolder, IsToldWithTheDocumentsCaptionAndNothingIsWritten) {
  const FolderCase& c = GetParam();
  StorePicturesFolder(c.empty ? "  " : folder.file("missing"));
  const std::string xml = document->GetDocumentAsXML();

  EXPECT_FALSE(document->SaveGraphicsByWordDocumentation());

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, c.message);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(ui.messages[0].caption, document->Caption());
  EXPECT_TRUE(PictureCalls().empty());
  EXPECT_EQ(document->CurrentNetId(), 4);
  EXPECT_EQ(document->GetDocumentAsXML(), xml);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, WordPicturesFolder,
    testing::Values(FolderCase{"Empty", true, "Path for Images is empty. Operation is Cancelled!"},
                    FolderCase{"Missing", false, "Path for Images Not Exist. Operation is Cancelled"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
