/*
 * Makes documents from a private copy of the templates and checks the resulting XML, the window,
 * the undo history and the saved file. The fixture points the program's settings at that copy, so
 * a test can damage or edit the definition template before it creates a document. Creation comes
 * first, then showing, and a save takes its path from the answers queued in the fake user
 * interface. Checks on content parse the document's text anew, so they see what a reader of the
 * file would see. The last tests cover templates that yield no document, either by an error or by
 * a notice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "document_home.h"
#include "testkit.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

using Strings = std::vector<std::string>;

// Used whole to count the process descriptions, and with "/LanguageId" appended to read the
// language of the first.
constexpr const char* kProcessLanguages =
    "/BPDefinition/KorvanBPEngine/BusinessProcess/Properties/Description/Languages/Language";
// Carries both icon elements so that the test of the chosen type can show them being dropped.
constexpr const char* kInsurance =
    "<Vertical><Id>Insurance</Id><Label>Claims</Label><Icon16>/i/16.ico</Icon16><Icon32>/i/32.ico</Icon32></"
    "Vertical>";

// New documents made from a copy of the shipped templates, whose definition template a test may
// change first.
class NewDocuments : public studio_test::DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    // The copy lies in the test's own folder, so ChangeTemplate never writes to the shipped
    // templates. The path is set through a temporary cCustomize, and the tests rely on the setting
    // outlasting that object.
    templates = folder.file("templates");
    testkit::CopyTree(studio_test::Templates(), templates);
    cCustomize().SetTemplatesPath(templates);
  }

  // The definition template after `change` has had its say.
  void ChangeTemplate(const std::function<void(xml::Document&)>& change) const {
    xml::Document definition;
    // A failed load leaves this helper alone, before the save; the calling test runs on with the
    // failure recorded.
    ASSERT_TRUE(definition.load(TemplateFile()));
    change(definition);
    definition.save(TemplateFile());
  }
  std::string TemplateFile() const { return templates + "/BPDefinition.xml"; }

  // A new document of id 7, made and shown.
  std::unique_ptr<cDocument> Create(const std::string& name = "Claims intake", const std::string& type = "") {
    std::unique_ptr<cDocument> document = NewDocument("K|7");
    EXPECT_TRUE(document->DocCreate(7, name, type));
    // Without a window there is nothing to show, so after a failed DocCreate the caller gets a
    // recorded failure instead of a call to DocShow.
    if (document->ofrmDocument()) document->DocShow();
    return document;
  }
  static xml::Document Xml(const cDocument& document) {
    // The result is a snapshot: later changes to the document do not reach it, and edits to it do
    // not reach the document.
    xml::Document dom;
    EXPECT_TRUE(dom.loadXML(document.GetDocumentAsXML()));
    return dom;
  }
  static std::string Text(const xml::Document& dom, const std::string& path) {
    const xml::Node node = dom.selectSingleNode(path);
    // A missing element reads as "(none)", which keeps it apart from an element that is there but
    // empty.
    return node ? node.text() : "(none)";
  }
  // The document's languages, the default one followed by "*".
  static Strings Languages(const xml::Document& dom) {
    // Ids keep the order of the XML, so a comparison checks the position of a language as well as
    // its mark: {"Spanish*", "English"} differs from {"English", "Spanish*"}.
    Strings ids;
    for (const xml::Node& language : dom.selectNodes("/BPDefinition/Languages/Language"))
      ids.push_back(language.selectSingleNode("LanguageId").text() +
                    (language.selectSingleNode("Default").text() == "1" ? "*" : ""));
    return ids;
  }

  std::string templates;
};

TEST_F(NewDocuments, TheTemplateBecomesADocumentWithoutAFileNamedAfterItsId) {
  std::unique_ptr<cDocument> document = Create();
  const xml::Document dom = Xml(*document);
  // The id 7 passed to DocCreate gives the name "Process7"; "Claims intake" names the process and
  // its root net instead.
  EXPECT_EQ(Text(dom, "/BPDefinition/Properties/FileName"), "Process7");
  EXPECT_EQ(document->Caption(), "Process7");
  EXPECT_EQ(window->caption, "Process7");
  EXPECT_FALSE(document->HasFile());
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_TRUE(window->WasAsked("ShowWindow"));
  // Every pattern path names a folder of the templates folder, whatever the template says.
  for (const char* element : {"EntitiesPatternPath", "NetPatternPath", "BehaviorPatternPath"})
    EXPECT_EQ(Text(dom, std::string("/BPDefinition/Properties/") + element).rfind(templates + "/", 0), 0u)
        << element;
  // The loop above tests just the beginning of each path; this pins one of them in full.
  EXPECT_EQ(Text(dom, "/BPDefinition/Properties/NetPatternPath"), templates + "/Net");

  // The root net, named after the process, and the process description.
  EXPECT_EQ(Text(dom, "/BPDefinition/KorvanBPGraph/LastNetId"), "1");
  // Asserted, not expected, because the checks below read from this one net. Its id equals the net
  // counter, 1, and its parent id 0 marks it as the root.
  ASSERT_EQ(dom.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net").size(), 1u);
  const xml::Node net = dom.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets/Net");
  EXPECT_EQ(net.selectSingleNode("NetParentId").text(), "0");
  EXPECT_EQ(document->RootNetId(), 1);
  EXPECT_EQ(document->CurrentNetId(), 1);
  const xml::Node title = net.selectSingleNode("Entities/Entity[Type='TitleEntity']");
  ASSERT_TRUE(title);
  EXPECT_EQ(Text(dom,
                 "/BPDefinition/KorvanBPGraph/Nets/Net/Entities/Entity[Type='TitleEntity']/Properties/"
                 "Description/Languages/Language[Default='1']/Description"),
            "Claims intake");
  EXPECT_EQ(document->GetActualNetName(), "Claims intake");
  const std::vector<xml::Node> process = dom.selectNodes(kProcessLanguages);
  // Stops the test before process[0] would index an empty list.
  ASSERT_EQ(process.size(), 1u);
  EXPECT_EQ(process[0].selectSingleNode("LanguageId").text(), "Spanish");
  EXPECT_EQ(process[0].selectSingleNode("Description").text(), "Claims intake");
  // No type chosen: the document has none.
  EXPECT_FALSE(dom.selectSingleNode("/BPDefinition/Vertical"));
  EXPECT_EQ(document->ObtenerTipoVertical(), "");
}

// Spanish and English are in the template, so choosing one moves the mark to it. French is not, so
// it is added at the end and marked, and the other two lose or lack the mark. Each case therefore
// ends with exactly one "*".
TEST_F(NewDocuments, TheSettingsLanguageIsTheOneDefaultLanguage) {
  struct Case {
    const char* language;
    Strings languages;
  };
  const std::vector<Case> cases = {
      {"Spanish", {"Spanish*", "English"}},
      {"English", {"Spanish", "English*"}},
      {"French", {"Spanish", "English", "French*"}},
  };
  // The template marks a language that is not the settings' as its default.
  ChangeTemplate([](xml::Document& definition) {
    // With English as the template's default, the Spanish case has to move the mark and the French
    // case has to clear it. The change is made once and serves all three cases, since creating a
    // document is expected to leave the template alone.
    definition.selectSingleNode("/BPDefinition/Languages/Language[LanguageId='Spanish']/Default")
        .setText("0");
    definition.selectSingleNode("/BPDefinition/Languages/Language[LanguageId='English']/Default")
        .setText("1");
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Set before Create, because the language is taken up while the document is being made.
    cCustomize().SetDocDefaultLanguage(c.language);
    std::unique_ptr<cDocument> document = Create();
    const xml::Document dom = Xml(*document);
    EXPECT_EQ(Languages(dom), c.languages);
    EXPECT_EQ(document->GetDefaultLanguageId(), c.language);
    // The root net and the process are described in that language.
    EXPECT_EQ(Text(dom, std::string(kProcessLanguages) + "/LanguageId"), c.language);
  }
}

TEST_F(NewDocuments, TheChosenTypeIsStoredWithoutItsIcons) {
  std::unique_ptr<cDocument> document = Create("Claims intake", kInsurance);
  const xml::Document dom = Xml(*document);
  ASSERT_EQ(dom.selectNodes("/BPDefinition/Vertical").size(), 1u);
  // Compares the whole element, so even an emptied icon element left behind would fail.
  EXPECT_EQ(dom.selectSingleNode("/BPDefinition/Vertical").xml(),
            "<Vertical><Id>Insurance</Id><Label>Claims</Label></Vertical>");
  EXPECT_TRUE(window->WasAsked("ActualizarTipoVertical Insurance"));
}

TEST_F(NewDocuments, UndoStartsWithTheNewDocumentAlone) {
  std::unique_ptr<cDocument> document = Create();
  EXPECT_FALSE(document->CanUndo());
  EXPECT_FALSE(document->CanRedo());
  EXPECT_TRUE(logged("Undo off"));
  EXPECT_TRUE(logged("Redo off"));
  // Asked before the zoom change below, while the log covers no edit yet.
  EXPECT_FALSE(logged("Undo on"));
  // One change, and its undo brings back the document as it was made.
  const std::string made = document->GetDocumentAsXML();
  // The zoom change becomes an undoable step once SaveNet has run; CanUndo is checked after both.
  document->ChangeZoomLevel(150);
  document->SaveNet();
  ASSERT_TRUE(document->CanUndo());
  document->Undo();
  EXPECT_EQ(document->GetDocumentAsXML(), made);
  EXPECT_FALSE(document->CanUndo());
}

// The first save asks for the file and keeps the history: the change before it is undone, the
// document is then marked as differing from that file, and the next save goes to it unasked.
TEST_F(NewDocuments, TheFirstSaveKeepsTheHistoryAndTheFileChosen) {
  std::unique_ptr<cDocument> document = Create();
  // Kept from before the change, to compare with the zoom after the undo and with the one in the
  // saved file.
  const int32_t zoom = window->diagram.xZoom();
  document->ChangeZoomLevel(150);
  document->SaveNet();
  const std::string path = folder.file("Claims intake.wfz");
  // Queued before DocSave, which takes it as the user's answer when it asks for a file.
  ui.files.push_back(path);
  ASSERT_TRUE(document->DocSave());
  EXPECT_FALSE(document->DocumentChanged());
  ASSERT_TRUE(document->CanUndo());
  document->Undo();
  EXPECT_EQ(window->diagram.xZoom(), zoom);
  EXPECT_TRUE(document->DocumentChanged());
  // The undone step dates from when the document was still called "Process7", yet the undo must
  // bring back the zoom without bringing back that name.
  EXPECT_EQ(Text(Xml(*document), "/BPDefinition/Properties/FileName"), path);
  ASSERT_TRUE(document->DocSave());
  // Still one question after two saves: the second went to the known path.
  EXPECT_EQ(ui.saveChoices.size(), 1u);
  xml::Document saved;
  ASSERT_TRUE(saved.load(path));
  // The root net is the one with parent 0. The file now holds the zoom from before the change,
  // which shows that the second save wrote the undone state.
  EXPECT_EQ(Text(saved, "//Nets/Net[NetParentId=0]/Properties/ZoomLevel"), std::to_string(zoom));
}

TEST_F(NewDocuments, SavedReopenedAndSavedAgainTheFileStaysTheSame) {
  std::unique_ptr<cDocument> document = Create();
  const std::string path = folder.file("Claims intake.wfz");
  ui.files.push_back(path);
  ASSERT_TRUE(document->DocSave());
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  const std::string first = testkit::ReadAll(path);
  // The first document is gone before the file is opened again, so the second one can draw on
  // nothing but the file.
  document.reset();

  std::unique_ptr<cDocument> reopened = Open(path);
  ASSERT_TRUE(reopened->DocSave());
  // The count stays at the one question of the first save, as a document opened from a file
  // already has its path.
  EXPECT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_EQ(testkit::ReadAll(path), first);
}

// The shipped template carries notes for whoever keeps it; the user's file gets none of them.
TEST_F(NewDocuments, TheTemplatesNotesStayOutOfTheSavedFile) {
  // Without a note in the template the final check would pass whatever the save did.
  ASSERT_NE(testkit::ReadAll(TemplateFile()).find("<!--"), std::string::npos);
  std::unique_ptr<cDocument> document = Create();
  const std::string path = folder.file("Claims intake.wfz");
  ui.files.push_back(path);
  ASSERT_TRUE(document->DocSave());
  const std::string saved = testkit::ReadAll(path);
  // A failure prints at most the first 400 characters of the file.
  EXPECT_EQ(saved.find("<!--"), std::string::npos) << saved.substr(0, 400);
}

TEST_F(NewDocuments, ABrokenTemplateMakesNoDocumentAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    // The error number, 0 for the pattern engine's own, and what its description names.
    int32_t number;
    std::string reason;
  };
  // Returns a function instead of removing at once: the element must go when its case runs, after
  // the template has been restored, not while the table is being built.
  const auto removing = [this](const char* path) {
    return [this, path] {
      ChangeTemplate([path](xml::Document& definition) {
        const xml::Node node = definition.selectSingleNode(path);
        node.parentNode().removeChild(node);
      });
    };
  };
  const std::vector<Case> cases = {
      {"no process model", removing("/BPDefinition/KorvanBPEngine"), com::kObjectNotSet,
       "/BPDefinition/KorvanBPEngine/BusinessProcess"},
      {"no file name", removing("/BPDefinition/Properties/FileName"), com::kObjectNotSet,
       "/BPDefinition/Properties/FileName"},
      {"no languages", removing("/BPDefinition/Languages"), com::kObjectNotSet, "/BPDefinition/Languages"},
      {"not XML", [this] { testkit::WriteAll(TemplateFile(), "<BPDefinition><Properties>"); }, 0, "DOM : "},
  };
  const std::string shipped = testkit::ReadAll(TemplateFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the shipped text, so the damage of one does not add to that of the
    // next.
    testkit::WriteAll(TemplateFile(), shipped);
    c.spoil();
    // Cleared so that a window opened by DocCreate would show up in the null check below.
    window = nullptr;
    std::unique_ptr<cDocument> document = NewDocument("K|7");
    const com::ComError error = testkit::Catch([&] { document->DocCreate(7, "Claims intake", ""); });
    EXPECT_NE(error.description().find(c.reason), std::string::npos) << error.description();
    // A missing element must be reported with both its path and the template's file name; the case
    // that is not XML is held only to the "DOM : " text.
    if (c.number != 0) {
      EXPECT_EQ(error.number(), c.number);
      EXPECT_NE(error.description().find(TemplateFile()), std::string::npos) << error.description();
    }
    EXPECT_TRUE(testkit::EndsWith(error.source(), " cDocument.DocCreate() ")) << error.source();
    // Nothing of the document is kept.
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(document->ofrmDocument(), nullptr);
    EXPECT_EQ(document->GetBusinessProcess(), nullptr);
    EXPECT_EQ(document->Caption(), "");
  }
}

TEST_F(NewDocuments, ATemplateOfANewerLayoutIsDeclinedWithANotice) {
  ChangeTemplate([](xml::Document& definition) {
    xml::WriteValue(definition.selectSingleNode("/BPDefinition/Properties/Version"), "2002.001");
  });
  // Create is not used here, since it expects DocCreate to succeed. A newer layout is refused by a
  // false result and one message naming the version, not by an error as a broken template is.
  std::unique_ptr<cDocument> document = NewDocument("K|7");
  EXPECT_FALSE(document->DocCreate(7, "Claims intake", ""));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("2002.001"), std::string::npos) << ui.messages[0].text;
  EXPECT_EQ(document->ofrmDocument(), nullptr);
  EXPECT_EQ(document->Caption(), "");
}

}  // namespace
