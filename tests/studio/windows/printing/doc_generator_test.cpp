#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cCustomize.h"
#include "doc_engines.h"
#include "frmDocGenerator.h"
#include "frmReportFilters.h"
#include "open_document.h"
#include "qt_app.h"
#include "testkit.h"

namespace {

using Texts = std::vector<std::string>;

// What the generator was handed, argument by argument.
struct Generation {
  std::string documentXml;
  std::string pathDocToSave;
  std::string pathDocumentation;
  std::string languageId;
  std::string pathTemplates;
  int32_t reportId = 0;
};

// A generator that records its calls and writes a stand-in file, or raises the failure set.
class FakeBuilder : public VireoStudio::DocBuilderEngine {
 public:
  FakeBuilder(std::vector<Generation>& calls, const std::optional<com::ComError>& failure)
      : calls_(calls), failure_(failure) {}
  void GenerateDocumentations(const std::string& pXml, const std::string& pPath, const std::string& pFolder,
                              const std::string& pLanguage, const std::string& pTemplates,
                              int32_t pReportId) override {
    calls_.push_back({pXml, pPath, pFolder, pLanguage, pTemplates, pReportId});
    if (failure_) throw *failure_;
    testkit::WriteAll(pPath, "word document");
  }

 private:
  std::vector<Generation>& calls_;
  const std::optional<com::ComError>& failure_;
};

// A style wizard that adds a style folder, as a user creating one there does.
class FakeStyler : public VireoStudio::DocStylerEngine {
 public:
  FakeStyler(int& runs, std::string folder) : runs_(runs), folder_(std::move(folder)) {}
  void InitWizard() override {
    ++runs_;
    if (!folder_.empty()) std::filesystem::create_directories(folder_);
  }

 private:
  int& runs_;
  std::string folder_;
};

constexpr const char* kFilters =
    "<ReportsFilter><ReportFilter><ReportId>3</ReportId><Description>Claims overview</Description><Nets/>"
    "<Profiles/></ReportFilter><ReportFilter><ReportId>7</ReportId><Description>All</Description><Nets/>"
    "<Profiles/></ReportFilter></ReportsFilter>";

// The Spanish name of the model's activity `actId` in the process document `xml`.
std::string ModelActivityName(const std::string& xml, const std::string& actId) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(xml));
  const xml::Node name = document.selectSingleNode(
      "/BPDefinition/KorvanBPEngine/BusinessProcess/Activities/Activity[ActId='" + actId +
      "']/Description/Languages/Language[LanguageId='Spanish']/Description");
  return name ? name.text() : "(none)";
}

class DocGeneratorWindow : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    for (const char* folder : {"Templates/English/Classic", "Templates/English/Modern",
                               "Templates/Spanish/Formal", "Templates/German", "Images"})
      std::filesystem::create_directories(word.file(folder));
    cCustomize().SetWordDocumentationPath(word.path());
    previousBuilder_ = VireoStudio::RegisterDocBuilder(
        [this] { return std::make_unique<FakeBuilder>(generations, builderFailure); });
    previousStyler_ = VireoStudio::RegisterDocStyler(
        [this] { return std::make_unique<FakeStyler>(wizardRuns, wizardCreates); });
    // The desktop's opener found first on the path: it notes the file it is asked to open, and
    // fails as xdg-open does on a desktop without a program for the file once told to.
    testkit::WriteAll(
        opener.file("xdg-open"),
        "#!/bin/sh\n"
        "if [ -e \"$0.fails\" ]; then echo \"xdg-open: no method available for opening '$1'\" >&2; "
        "exit 3; fi\n"
        "printf '%s\\n' \"$1\" >> \"$0.opened\"\n");
    std::filesystem::permissions(opener.file("xdg-open"), std::filesystem::perms::owner_all);
    path_ = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(opener.path()) + ":" + path_);
  }
  void TearDown() override {
    qputenv("PATH", path_);
    window.reset();
    VireoStudio::RegisterDocBuilder(previousBuilder_);
    VireoStudio::RegisterDocStyler(previousStyler_);
    DocumentEditorHome::TearDown();
  }

  static std::string Example() { return testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")); }

  // Opens the program on `text` with `filters` as the document's report filters, then the dialog.
  void Open(const std::string& text = Example(), const std::string& filters = kFilters) {
    OpenDocument(text);
    xml::Document edited;
    ASSERT_TRUE(edited.loadXML(filters));
    document->UpdateReportsFilter(edited.documentElement());
    window = std::make_unique<VireoStudio::frmDocGenerator>(*document);
    window->show();
  }

  template <class Control>
  Control& Find(const char* name) {
    auto* control = window->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  QPushButton& Button(const char* name) { return Find<QPushButton>(name); }
  QListWidget& List(const char* name) { return Find<QListWidget>(name); }
  Texts Entries(const char* name) {
    Texts texts;
    for (int i = 0; i < List(name).count(); ++i) texts.push_back(List(name).item(i)->text().toStdString());
    return texts;
  }
  std::string Current(const char* name) {
    QListWidgetItem* item = List(name).currentItem();
    return List(name).currentRow() >= 0 && item ? item->text().toStdString() : "";
  }
  void Select(const char* name, const std::string& text) {
    const QList<QListWidgetItem*> found =
        List(name).findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name << " " << text;
    List(name).setCurrentItem(found[0]);
  }
  void ChooseFile(std::optional<std::string> file) {
    ui.files.push_back(std::move(file));
    Find<QAbstractButton>("cmdOpenFile").click();
  }
  void Next() { Button("cmdNext").click(); }
  bool NextEnabled() { return Button("cmdNext").isEnabled(); }
  std::string Message() { return Find<QLabel>("lblMsg").text().toStdString(); }
  // Chooses the file and walks, with each list's preselection, to the styles of `templates`.
  void WalkToStyles(const std::string& templates = "English") {
    ChooseFile(out.file("Report"));
    Next();
    Next();
    Next();
    Select("lstTemplateLanguages", templates);
    Next();
  }
  // The files the desktop's opener was asked to open.
  std::vector<std::string> Opened() {
    std::vector<std::string> files;
    std::istringstream lines(std::filesystem::exists(opener.file("xdg-open.opened"))
                                 ? testkit::ReadAll(opener.file("xdg-open.opened"))
                                 : std::string());
    for (std::string line; std::getline(lines, line);) files.push_back(line);
    return files;
  }
  // Lets the event loop run until `done` holds, for five seconds at most.
  static void WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // Waits until the desktop's opener has ended and its end was taken in.
  static void WaitForTheOpener() {
    WaitFor([] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); });
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    return texts;
  }

  testkit::TempDir word;
  testkit::TempDir out;
  std::vector<Generation> generations;
  std::optional<com::ComError> builderFailure;
  int wizardRuns = 0;
  std::string wizardCreates;
  testkit::TempDir opener;
  std::unique_ptr<VireoStudio::frmDocGenerator> window;

 private:
  QByteArray path_;
  VireoStudio::DocBuilderFactory previousBuilder_;
  VireoStudio::DocStylerFactory previousStyler_;
};

TEST_F(DocGeneratorWindow, FinishHandsTheGeneratorTheChoicesMadeAndOpensTheFile) {
  Open();
  ChooseFile(out.file("Report"));
  Next();
  Select("lstFilters", "Claims overview");
  Next();
  Select("lstLanguages", "Spanish");
  Next();
  Select("lstTemplateLanguages", "English");
  Next();
  Select("lstStyles", "Modern");
  const std::string documentXml = document->GetDocumentAsXMLAsItStands();
  Next();
  ASSERT_EQ(generations.size(), 1u);
  const Generation& made = generations[0];
  EXPECT_EQ(made.documentXml, documentXml);
  EXPECT_EQ(made.pathDocToSave, out.file("Report.docx"));
  EXPECT_EQ(made.pathDocumentation, word.path());
  EXPECT_EQ(made.languageId, "Spanish");
  EXPECT_EQ(made.pathTemplates, "English/Modern");
  EXPECT_EQ(made.reportId, 3);
  // The pictures of the nets went to the Word documentation's images folder first.
  EXPECT_FALSE(std::filesystem::is_empty(word.file("Images")));
  WaitFor([&] { return !Opened().empty(); });
  EXPECT_EQ(Opened(), Texts{out.file("Report.docx")});
  // The opener ended well: nothing is told.
  WaitForTheOpener();
  EXPECT_TRUE(ui.messages.empty()) << Boxes()[0];
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->isEnabled());
}

TEST_F(DocGeneratorWindow, TheFirstStepIsPassedOnlyOnceAFileIsChosen) {
  Open();
  EXPECT_TRUE(Find<QLineEdit>("txtFileName").text().isEmpty());
  EXPECT_FALSE(NextEnabled());
  EXPECT_FALSE(Button("cmdBack").isVisible());
  EXPECT_EQ(Message(), "Welcome to Report Wizard. Please select Filename for your report:");
  ChooseFile(std::nullopt);
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_EQ(ui.saveChoices[0].fileName, home.file("Claims.docx"));
  ASSERT_EQ(ui.saveChoices[0].filters.size(), 1u);
  EXPECT_EQ(ui.saveChoices[0].filters[0].name, "DOCX Files (*.docx)");
  EXPECT_EQ(ui.saveChoices[0].defaultSuffix, "docx");
  EXPECT_TRUE(Find<QLineEdit>("txtFileName").text().isEmpty());
  EXPECT_FALSE(NextEnabled());
  ChooseFile(out.file("Report.txt"));
  EXPECT_EQ(Find<QLineEdit>("txtFileName").text().toStdString(), out.file("Report.txt.docx"));
  ASSERT_TRUE(NextEnabled());
  Next();
  EXPECT_TRUE(Button("cmdBack").isVisible());
  EXPECT_EQ(Message(), "Select the report filter that the documentation covers:");
  Button("cmdBack").click();
  EXPECT_FALSE(Button("cmdBack").isVisible());
  EXPECT_EQ(Message(), "Welcome to Report Wizard. Please select Filename for your report:");
}

// Next looks as it acts in the skinned wizard: on the file step it is disabled and drawn so
// until a file is chosen; the step's text colour is the skin's only while it can act.
TEST_F(DocGeneratorWindow, NextLooksDisabledOnTheFileStepUntilAFileIsChosen) {
  Open();
  QPushButton& next = Button("cmdNext");
  const QColor skinText = next.palette().color(QPalette::Active, QPalette::ButtonText);
  EXPECT_FALSE(next.isEnabled());
  EXPECT_NE(next.palette().color(QPalette::Disabled, QPalette::ButtonText), skinText);
  const QImage disabled = next.grab().toImage();
  next.click();
  EXPECT_EQ(Message(), "Welcome to Report Wizard. Please select Filename for your report:");

  ChooseFile(out.file("Report"));
  EXPECT_TRUE(next.isEnabled());
  EXPECT_EQ(next.palette().color(QPalette::ButtonText), skinText);
  EXPECT_NE(next.grab().toImage(), disabled);
  next.click();
  EXPECT_EQ(Message(), "Select the report filter that the documentation covers:");
  EXPECT_TRUE(ui.messages.empty());
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the skinned wizard on its file step,
// Next disabled, for five seconds.
TEST_F(DocGeneratorWindow, DISABLED_ShowsTheFileStepForAWhile) {
  UseLanguage("Spanish", testkit::DataPath("languages"));
  Open();
  QTimer::singleShot(5000, &studio_test::App(), &QApplication::quit);
  QApplication::exec();
}

// The languages step preselects the document's default language; with several marked, the last
// one; with none, the step waits for a choice.
TEST_F(DocGeneratorWindow, TheLanguagesStepPreselectsTheLastDefaultLanguage) {
  const std::string spanish =
      "<LanguageId>Spanish</LanguageId><Description><![CDATA[Español]]></Description><Default>";
  const std::string english =
      "<LanguageId>English</LanguageId><Description><![CDATA[English]]></Description><Default>";
  struct Case {
    const char* name;
    const char* englishDefault;
    const char* spanishDefault;
    const char* selected;
  };
  for (const Case& c : {Case{"English marked", "1", "0", "English"}, Case{"both marked", "1", "1", "Spanish"},
                        Case{"none marked", "0", "0", ""}}) {
    SCOPED_TRACE(c.name);
    std::string text = Example();
    text.replace(text.find(english + "1"), english.size() + 1, english + c.englishDefault);
    text.replace(text.find(spanish + "0"), spanish.size() + 1, spanish + c.spanishDefault);
    Open(text);
    ChooseFile(out.file("Report"));
    Next();
    Next();
    EXPECT_EQ(Entries("lstLanguages"), (Texts{"English", "Spanish"}));
    EXPECT_EQ(Current("lstLanguages"), c.selected);
    EXPECT_EQ(NextEnabled(), std::string(c.selected) != "");
    Select("lstLanguages", "English");
    EXPECT_TRUE(NextEnabled());
  }
}

TEST_F(DocGeneratorWindow, TemplateLanguagesAndStylesAreTheFoldersOfTheTemplates) {
  Open();
  ChooseFile(out.file("Report"));
  Next();
  Next();
  Next();
  EXPECT_EQ(Entries("lstTemplateLanguages"), (Texts{"English", "German", "Spanish"}));
  EXPECT_EQ(Current("lstTemplateLanguages"), "");
  EXPECT_FALSE(NextEnabled());
  Select("lstTemplateLanguages", "Spanish");
  EXPECT_EQ(Entries("lstStyles"), Texts{"Formal"});
  EXPECT_TRUE(NextEnabled());
  EXPECT_EQ(Button("cmdNext").text().toStdString(), "&Next >>");
  Select("lstTemplateLanguages", "English");
  EXPECT_EQ(Entries("lstStyles"), (Texts{"Classic", "Modern"}));
  Next();
  EXPECT_EQ(Current("lstStyles"), "Classic");
  EXPECT_EQ(Button("cmdNext").text().toStdString(), "&Finish");
  EXPECT_EQ(Message(), "Select the style of your report and press Finish:");
  Button("cmdBack").click();
  EXPECT_EQ(Button("cmdNext").text().toStdString(), "&Next >>");
  // A template language without styles leaves nothing to finish with.
  Select("lstTemplateLanguages", "German");
  Next();
  EXPECT_TRUE(Entries("lstStyles").empty());
  EXPECT_FALSE(NextEnabled());
  Next();
  EXPECT_TRUE(generations.empty());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(DocGeneratorWindow, AGeneratorFailureIsToldWithItsSourceAndTheDialogCloses) {
  builderFailure = com::ComError(9300, "Main Template Not Exist", "Business Process Word Documentation");
  Open();
  WalkToStyles();
  Next();
  ASSERT_EQ(generations.size(), 1u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Error: Main Template Not Exist\nSource: Business Process Word Documentation");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(ui.messages[0].caption, window->windowTitle().toStdString());
  bool logged = false;
  for (const auto& call : logger.calls)
    logged |= call.number == 9300 &&
              call.source == "Business Process Word Documentation frmDocGenerator.GenerateReport ";
  EXPECT_TRUE(logged);
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->isEnabled());
}

TEST_F(DocGeneratorWindow, WithoutTheNetPicturesTheGeneratorIsNeverCalled) {
  std::filesystem::remove_all(word.file("Images"));
  Open();
  WalkToStyles();
  Next();
  EXPECT_TRUE(generations.empty());
  EXPECT_FALSE(std::filesystem::exists(out.file("Report.docx")));
  for (const std::string& text : Boxes()) EXPECT_EQ(text.rfind("Error: ", 0), std::string::npos) << text;
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(window->isVisible());
}

// On a desktop without a program for Word documents the opener fails after it started: the user
// is told where the document was written and that no program opened it.
TEST_F(DocGeneratorWindow, ADocumentNoProgramOpensIsToldWithWhereItWasWritten) {
  testkit::WriteAll(opener.file("xdg-open.fails"), "");
  Open();
  WalkToStyles();
  Next();
  ASSERT_EQ(generations.size(), 1u);
  WaitForTheOpener();
  ASSERT_EQ(ui.messages.size(), 1u) << "no word about the document";
  EXPECT_EQ(ui.messages[0].text,
            "No program opened the Word document; it was written to: " + out.file("Report.docx"));
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_TRUE(Opened().empty());
  // Without an opener at all it is told as well.
  std::filesystem::remove(opener.file("xdg-open"));
  ui.messages.clear();
  qputenv("PATH", QByteArray::fromStdString(opener.path()));
  window.reset();
  Open();
  WalkToStyles();
  Next();
  WaitForTheOpener();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "No program opened the Word document; it was written to: " + out.file("Report.docx"));
}

// A shape renamed and not saved yet is documented by its new name: the model's activity that
// the shape shows carries it in what the generator is handed, as a save would have put it
// there. The document stays as it was: not marked changed, the rename still its last undo step.
TEST_F(DocGeneratorWindow, TheGeneratorDocumentsTheShapesAsTheyStandWithoutTouchingTheDocument) {
  Open();
  const std::string renamed = "Check the claim, renamed";
  diagram::FlowDiagram& flow = *document->GetAddFlowHandle();
  flow.deselectAll();
  flow.nodes().Item("K|2").setSelected(true);  // the shape of activity 2, "Check"
  // As the text editor does: the shape's texts, the default language's edited, handed back.
  bool editable = false;
  const xml::Node texts = document->GetTextEntitySelected(editable);
  ASSERT_TRUE(editable);
  texts.selectSingleNode("Languages/Language[Default='1']/Description").setText(renamed);
  document->ChangeEntityText(texts);
  document->SaveNet();  // the rename's undo step, as the command takes it
  ASSERT_EQ(flow.nodes().Item("K|2").Text(), renamed);
  const std::string documentXml = document->GetDocumentAsXML();
  ASSERT_EQ(ModelActivityName(documentXml, "2"), "Check") << "the model took the name before any save";
  document->SetDocumentChanged(false);
  WalkToStyles();
  Next();

  ASSERT_EQ(generations.size(), 1u);
  EXPECT_EQ(ModelActivityName(generations[0].documentXml, "2"), renamed);
  EXPECT_EQ(document->GetDocumentAsXML(), documentXml);
  EXPECT_FALSE(document->DocumentChanged());
  // The rename is still the step that one undo takes back.
  ASSERT_TRUE(document->CanUndo());
  document->Undo();
  EXPECT_EQ(document->GetAddFlowHandle()->nodes().Item("K|2").Text(), "Check");
}

TEST_F(DocGeneratorWindow, WithoutLaunchTheGeneratedFileIsAnnounced) {
  Open();
  WalkToStyles();
  Find<QCheckBox>("chkLaunch").setChecked(false);
  Next();
  ASSERT_EQ(generations.size(), 1u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The Word document was generated: " + out.file("Report.docx"));
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(DocGeneratorWindow, WithoutAGeneratorInstalledNothingIsWritten) {
  VireoStudio::RegisterDocBuilder({});
  Open();
  WalkToStyles();
  Next();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(
      ui.messages[0].text.rfind("Error: ActiveX component can't create object \"VireoDocBuilder.Engine\"", 0),
      0u)
      << ui.messages[0].text;
  EXPECT_FALSE(std::filesystem::exists(out.file("Report.docx")));
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(window->isVisible());
}

// Filters made in the filters window are listed as soon as it closes, the first one selected.
TEST_F(DocGeneratorWindow, TheFiltersButtonListsTheFiltersAsTheirWindowLeftThem) {
  Open(Example(), "<ReportsFilter/>");
  ChooseFile(out.file("Report"));
  Next();
  EXPECT_TRUE(Entries("lstFilters").empty());
  EXPECT_FALSE(NextEnabled());
  QTimer poll;
  poll.callOnTimeout([&] {
    auto* filters = dynamic_cast<frmReportFilters*>(QApplication::activeModalWidget());
    if (!filters) return;
    poll.stop();
    filters->findChild<QLineEdit*>("txtName")->setText("Weekly");
    filters->findChild<QAction*>("ID_Ok")->trigger();
    filters->close();
  });
  poll.start(5);
  Button("cmdFilters").click();
  poll.stop();
  EXPECT_EQ(Entries("lstFilters"), Texts{"Weekly"});
  EXPECT_EQ(Current("lstFilters"), "Weekly");
  EXPECT_TRUE(NextEnabled());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(DocGeneratorWindow, TheStylesButtonListsTheStylesTheWizardMade) {
  wizardCreates = word.file("Templates/Spanish/Plain");
  Open();
  WalkToStyles("Spanish");
  EXPECT_EQ(Entries("lstStyles"), Texts{"Formal"});
  Button("cmdStyles").click();
  EXPECT_EQ(wizardRuns, 1);
  EXPECT_EQ(Entries("lstStyles"), (Texts{"Formal", "Plain"}));
  EXPECT_EQ(Current("lstStyles"), "Formal");
  // Without the wizard installed the failure is reported and the dialog stays on its step.
  VireoStudio::RegisterDocStyler({});
  Button("cmdStyles").click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("VireoDocStyler.Engine"), std::string::npos) << ui.messages[0].text;
  EXPECT_EQ(Entries("lstStyles"), (Texts{"Formal", "Plain"}));
  EXPECT_TRUE(window->isVisible());
}

TEST_F(DocGeneratorWindow, CancelClosesWithoutGenerating) {
  Open();
  WalkToStyles();
  Button("cmdCancel").click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(generations.empty());
  EXPECT_FALSE(std::filesystem::exists(out.file("Report.docx")));
}

// Clicks "ID_WordDocumentation"; when the dialog comes up, notes whether the document had been
// saved by then and cancels the dialog. None when no dialog came up.
std::optional<bool> SavedWhenTheDialogCameUp(cDocument& document) {
  std::optional<bool> saved;
  QTimer poll;
  poll.callOnTimeout([&] {
    auto* dialog = dynamic_cast<VireoStudio::frmDocGenerator*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    saved = !document.DocumentChanged();
    dialog->findChild<QPushButton*>("cmdCancel")->click();
  });
  poll.start(5);
  VireoStudio::General::oApplication->oToolMain().Click("ID_WordDocumentation");
  return saved;
}

// The command saves first and opens the dialog only over a saved document: a file without
// write permission stops the save, and the dialog with it.
TEST_F(DocGeneratorWindow, TheCommandOpensTheDialogOnlyAfterASuccessfulSave) {
  OpenDocument(Example());
  document->SetDocumentChanged(true);
  EXPECT_EQ(SavedWhenTheDialogCameUp(*document), std::optional<bool>(true));
  ::chmod(example.c_str(), 0444);
  document->SetDocumentChanged(true);
  EXPECT_EQ(SavedWhenTheDialogCameUp(*document), std::nullopt);
  ::chmod(example.c_str(), 0644);
  EXPECT_TRUE(document->DocumentChanged());
}

TEST_F(DocGeneratorWindow, TheStylesCommandRunsTheWizardOrReportsItMissing) {
  OpenDocument(Example());
  VireoStudio::General::oApplication->oToolMain().Click("ID_ReportStyles");
  EXPECT_EQ(wizardRuns, 1);
  EXPECT_TRUE(ui.messages.empty());
  VireoStudio::RegisterDocStyler({});
  VireoStudio::General::oApplication->oToolMain().Click("ID_ReportStyles");
  EXPECT_EQ(wizardRuns, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("429"), std::string::npos) << ui.messages[0].text;
  EXPECT_NE(ui.messages[0].text.find("cApplication.ManageReportStyles()"), std::string::npos)
      << ui.messages[0].text;
}

}  // namespace
