#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cApplication.h"
#include "cCustomize.h"
#include "cSinchronize.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "dialog_settings.h"
#include "new_process_types.h"
#include "process_type.h"
#include "program_home.h"
#include "recording_engine.h"
#include "recording_soap_client.h"
#include "soap/soap_client.h"
#include "soap_test_server.h"
#include "testkit.h"
#include "xml/base64.h"
#include "xml/xml.h"

namespace {

constexpr const char* kOk = "The process types were imported.";
constexpr const char* kError = "The process types could not be imported.";
constexpr const char* kOperation = "GetXmlVerticalsAndImages";

std::string Base64(const std::string& bytes) { return xml::EncodeBase64({bytes.begin(), bytes.end()}); }

// A type with its own icons (bytes that include a NUL) and one without any.
const std::string kSmallIcon("ico\0small", 9);
const std::string kLargeIcon("ico\0large", 9);
std::string TwoTypes() {
  return "<Answer><Verticals><Vertical><Id>Claims</Id><Description>Claims handling</Description><Icon16>" +
         Base64(kSmallIcon) + "</Icon16><Icon32>" + Base64(kLargeIcon) +
         "</Icon32><Owner>Ops</Owner></Vertical><Vertical><Id>Plain</Id><Description>No icons</Description>"
         "<Owner>Back office</Owner></Vertical></Verticals></Answer>";
}

// Every file below the folder, by its path relative to the folder, with its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), folder).generic_string()] =
          testkit::ReadAll(entry.path().string());
  return files;
}

xml::Document ShippedTypes() {
  xml::Document types;
  EXPECT_TRUE(types.load(prefs::DataFolder() + "/templates/Verticals.xml"));
  return types;
}

// The running program with the shipped settings, connected to a server whose process-types
// service answers through a recording SOAP client. An earlier import left its template.
class ImportVerticals : public studio_test::ProgramHome {
 protected:
  void SetUp() override {
    ProgramHome::SetUp();
    std::filesystem::create_directories(home.file("templates"));
    testkit::WriteAll(TemplatePath(), kOldTemplate);
    ConnectTo("http://repo.test");
  }

  static std::string images() { return cCustomize().GetPathImagesVerticals(); }
  // Where the import writes the template: the per-user templates folder.
  std::string TemplatePath() const { return home.file("templates/Verticals.xml"); }
  std::string Icon(const std::string& name) const { return images() + "/" + name; }
  std::vector<std::string> IconFiles() const {
    std::vector<std::string> names;
    if (!std::filesystem::exists(images())) return names;
    for (const auto& entry : std::filesystem::directory_iterator(images()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Clicks the command with the server answering `answer`; the one message box it showed.
  ui::Message Import(const std::string& answer) {
    soap.record.answers[kOperation] = answer;
    boxes.messages.clear();
    tools().Click("ID_ImportVerticals");
    EXPECT_EQ(boxes.messages.size(), 1u);
    return boxes.messages.empty() ? ui::Message{} : boxes.messages.back();
  }
  // The failure box: the import failed, and why (the text of `cause` in the shipped English
  // file, "%1" the service's address).
  void ExpectFailed(const ui::Message& box, const char* cause) {
    EXPECT_EQ(box.caption, "Flowquill");
    std::string why = prefs::ReadWindowTexts("frmMain")->Text(cause);
    if (const size_t at = why.find("%1"); at != std::string::npos)
      why.replace(at, 2, app().GetSynchronize().Url() + "/UsrSync/VerticalsLicense.asmx");
    EXPECT_EQ(box.text, std::string(kError) + "\n" + why);
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    // The log names the same cause, followed by what stopped the import.
    ASSERT_FALSE(logger.calls.empty());
    EXPECT_TRUE(logger.calls.back().description.starts_with(why + " ")) << logger.calls.back().description;
    EXPECT_TRUE(logger.calls.back().source.ends_with(" cApplication.ImportVerticals() "))
        << logger.calls.back().source;
  }
  // Points the program's folder, where the default icons lie, at `folder`.
  static void UseProgramFolder(const std::string& folder) {
    xml::Document settings;
    ASSERT_TRUE(settings.load(prefs::SettingsPath()));
    settings.selectSingleNode("/Settings/Paths/Application").setText(folder);
    settings.save(prefs::SettingsPath());
  }

  // Logs the program's repository client on to the server at `url`, through the recording engine.
  void ConnectTo(const std::string& url) {
    cSinchronize& client = app().GetSynchronize();
    client.SetUrl(url);
    client.SetUsrId("ana");
    client.SetPassword("pw");
    ASSERT_TRUE(client.Connect());
  }

  static constexpr const char* kOldTemplate = "<Verticals><Vertical><Id>Old</Id></Vertical></Verticals>\n";
  testkit::ScopedRecordingEngine engine{"VireoRepoLink.Engine"};
  testkit::RecordingSoapFactory soap;
};

TEST_F(ImportVerticals, WritesFourIconsAndTheTemplateWithTheirPaths) {
  const ui::Message box = Import(TwoTypes());
  EXPECT_EQ(box.caption, "Flowquill");
  EXPECT_EQ(box.text, kOk);
  EXPECT_EQ(box.icon, ui::Icon::Information);
  EXPECT_EQ(box.buttons, ui::Buttons::Ok);
  EXPECT_EQ(soap.record.steps, (std::vector<std::string>{
                                   "mssoapinit http://repo.test/UsrSync/VerticalsLicense.asmx?wsdl||",
                                   "ConnectorProperty Timeout=300000", "Call GetXmlVerticalsAndImages()"}));

  EXPECT_EQ(IconFiles(),
            (std::vector<std::string>{"Claims 16.ico", "Claims 32.ico", "Plain 16.ico", "Plain 32.ico"}));
  EXPECT_EQ(testkit::ReadAll(Icon("Claims 16.ico")), kSmallIcon);
  EXPECT_EQ(testkit::ReadAll(Icon("Claims 32.ico")), kLargeIcon);
  const std::string shipped = cCustomize().GetPathApplication();
  EXPECT_EQ(testkit::ReadAll(Icon("Plain 16.ico")), testkit::ReadAll(shipped + "/Default.ico"));
  EXPECT_EQ(testkit::ReadAll(Icon("Plain 32.ico")), testkit::ReadAll(shipped + "/Default32.ico"));

  xml::Document saved;
  ASSERT_TRUE(saved.load(TemplatePath()));
  ASSERT_EQ(saved.documentElement().nodeName(), "Answer");
  const std::vector<xml::Node> types = saved.selectNodes("/Answer/Verticals/Vertical");
  ASSERT_EQ(types.size(), 2u);
  std::vector<std::string> claims;
  for (const xml::Node& child : types[0].childNodes())
    claims.push_back(child.nodeName() + "=" + child.text());
  EXPECT_EQ(claims, (std::vector<std::string>{"Id=Claims", "Description=Claims handling",
                                              "Icon16=" + Icon("Claims 16.ico"),
                                              "Icon32=" + Icon("Claims 32.ico"), "Owner=Ops"}));
  // A type without icons stays as the server sent it.
  EXPECT_EQ(
      types[1].xml(),
      "<Vertical><Id>Plain</Id><Description>No icons</Description><Owner>Back office</Owner></Vertical>");
}

TEST_F(ImportVerticals, ASecondImportReplacesTheTemplateAndTheIcons) {
  ASSERT_EQ(Import(TwoTypes()).text, kOk);
  // A template that had long settled, just read: the types read next are the new ones all the same.
  std::filesystem::last_write_time(TemplatePath(),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_EQ(VireoStudio::DocGetTypes().selectNodes(".//Vertical").size(), 2u);
  const std::string answer =
      "<Verticals><Vertical><Id>Claims</Id><Description>Renamed</Description><Icon16>" + Base64("new small") +
      "</Icon16><Icon32>" + Base64("new large") + "</Icon32></Vertical></Verticals>";
  ASSERT_EQ(Import(answer).text, kOk);
  EXPECT_EQ(VireoStudio::DocGetTypes().selectSingleNode(".//Vertical/Description").text(), "Renamed");
  EXPECT_EQ(testkit::ReadAll(Icon("Claims 16.ico")), "new small");
  EXPECT_EQ(testkit::ReadAll(Icon("Claims 32.ico")), "new large");
  xml::Document saved;
  ASSERT_TRUE(saved.load(TemplatePath()));
  EXPECT_EQ(saved.documentElement().xml(),
            "<Verticals><Vertical><Id>Claims</Id><Description>Renamed</Description><Icon16>" +
                Icon("Claims 16.ico") + "</Icon16><Icon32>" + Icon("Claims 32.ico") +
                "</Icon32></Vertical></Verticals>");
}

TEST_F(ImportVerticals, AnEmptyListIsSavedAsItIs) {
  EXPECT_EQ(Import("<Verticals/>").text, kOk);
  xml::Document saved;
  ASSERT_TRUE(saved.load(TemplatePath()));
  EXPECT_EQ(saved.documentElement().xml(), "<Verticals/>");
  EXPECT_TRUE(IconFiles().empty());
}

// Identifiers that could name a file outside the images folder stop the import before any
// write, even when a harmless type comes first; the template stays as it was, and so does its
// absence before the first import.
TEST_F(ImportVerticals, AnUnsafeIdentifierWritesNothing) {
  const std::string shipped = prefs::DataFolder() + "/templates/Verticals.xml";
  for (const bool imported : {true, false}) {
    // Before any import the config folder's templates hold the shipped types.
    if (!imported)
      std::filesystem::copy_file(shipped, TemplatePath(), std::filesystem::copy_options::overwrite_existing);
    for (const char* id : {"../x", "", "a/b", "a\\b", "..", "x..y"}) {
      SCOPED_TRACE(std::string(imported ? "after an import, " : "before any import, ") + id);
      const std::string answer = "<Verticals><Vertical><Id>Fine</Id></Vertical><Vertical><Id>" +
                                 std::string(id) + "</Id><Icon16>" + Base64("i") + "</Icon16><Icon32>" +
                                 Base64("j") + "</Icon32></Vertical></Verticals>";
      ExpectFailed(Import(answer), "MsgImportVrtUnreadable");
      EXPECT_TRUE(IconFiles().empty());
      EXPECT_FALSE(std::filesystem::exists(images() + "/../x 16.ico"));
      if (imported)
        EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
      else
        EXPECT_EQ(testkit::ReadAll(TemplatePath()), testkit::ReadAll(shipped));
    }
  }
  // Still no imported template: a new process offers the shipped types.
  EXPECT_EQ(VireoStudio::DocGetTypes().xml(), ShippedTypes().documentElement().xml());
}

// Broken answers fail the import and keep the old template.
TEST_F(ImportVerticals, ABrokenAnswerKeepsTheOldTemplate) {
  const std::string icons = "<Icon16>" + Base64("i") + "</Icon16><Icon32>" + Base64("j") + "</Icon32>";
  for (const std::string& answer :
       {std::string("not xml"), std::string("<Other/>"),
        "<Verticals><Vertical>" + icons + "</Vertical></Verticals>",
        "<Verticals><Vertical><Id>A</Id><Icon16>" + Base64("i") + "</Icon16></Vertical></Verticals>",
        std::string(
            "<Verticals><Vertical><Id>A</Id><Icon16>*not base64*</Icon16><Icon32>AA==</Icon32></Vertical>"
            "</Verticals>")}) {
    SCOPED_TRACE(answer);
    ExpectFailed(Import(answer), "MsgImportVrtUnreadable");
    EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
  }
}

TEST_F(ImportVerticals, AFailedCallKeepsTheOldTemplate) {
  soap.record.failures.emplace(kOperation, com::ComError(500, "Server error"));
  ExpectFailed(Import(TwoTypes()), "MsgImportVrtRefused");
  EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
  EXPECT_TRUE(IconFiles().empty());
}

// The server is asked while the main window waits, naming the server; an import the user
// cancels there writes and says nothing, even when the whole answer had come by then.
TEST_F(ImportVerticals, ACancelledImportWritesAndSaysNothing) {
  for (const bool imported : {true, false}) {
    SCOPED_TRACE(imported ? "after an import" : "before any import");
    if (!imported) std::filesystem::remove(TemplatePath());
    shell.window->cancelServerWait = true;
    soap.record.answers[kOperation] = TwoTypes();
    boxes.messages.clear();
    logger.calls.clear();
    tools().Click("ID_ImportVerticals");
    EXPECT_NE(shell.journal.indexOf(
                  "waiting for the server: Importing the process types from http://repo.test ..."),
              -1);
    EXPECT_EQ(soap.record.steps.back(), "Call GetXmlVerticalsAndImages()");
    EXPECT_TRUE(app().ImportVrtCancelled);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_TRUE(logger.calls.empty());
    EXPECT_TRUE(IconFiles().empty());
    if (imported)
      EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
    else
      EXPECT_FALSE(std::filesystem::exists(TemplatePath()));
  }
  // The next import that is not cancelled goes through.
  shell.window->cancelServerWait = false;
  EXPECT_EQ(Import(TwoTypes()).text, kOk);
  EXPECT_FALSE(app().ImportVrtCancelled);
}

TEST_F(ImportVerticals, WithoutConnectionNothingIsAskedOrWritten) {
  app().GetSynchronize().Disconnect();
  ExpectFailed(Import(TwoTypes()), "MsgImportVrtNotConnected");
  EXPECT_EQ(soap.record.clientsMade, 0);
  EXPECT_TRUE(IconFiles().empty());
  EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
}

TEST_F(ImportVerticals, AMissingLargeDefaultIconStopsAfterTheSmallOne) {
  testkit::TempDir program;
  testkit::WriteAll(program.file("Default.ico"), "small default");
  UseProgramFolder(program.path());
  ExpectFailed(Import(TwoTypes()), "MsgImportVrtNotWritten");
  EXPECT_EQ(IconFiles(), (std::vector<std::string>{"Claims 16.ico", "Claims 32.ico", "Plain 16.ico"}));
  EXPECT_EQ(testkit::ReadAll(Icon("Plain 16.ico")), "small default");
  EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
}

// With the shipped settings, whose templates folder is the config folder's copy of the shipped
// one, the first import writes the template into it and the icons into the per-user images
// folder, and a new process offers the imported types; nothing of the shipped data changes.
TEST_F(ImportVerticals, WithTheShippedSettingsTheImportStaysInTheConfigFolder) {
  std::filesystem::remove(TemplatePath());
  ASSERT_EQ(cCustomize().GetPathTemplates(), home.path() + "/templates");
  const std::map<std::string, std::string> shipped = FolderContents(prefs::DataFolder());
  const std::map<std::string, std::string> before = FolderContents(home.path());
  // The type without icons has no third child, so the dialog takes its icons from the images
  // folder by its id.
  const std::string answer =
      "<Verticals><Vertical><Id>Claims</Id><Description>Claims handling</Description><Icon16>" +
      Base64(kSmallIcon) + "</Icon16><Icon32>" + Base64(kLargeIcon) +
      "</Icon32></Vertical><Vertical><Id>Plain</Id><Description>No "
      "icons</Description></Vertical></Verticals>";
  ASSERT_EQ(Import(answer).text, kOk);
  EXPECT_EQ(FolderContents(prefs::DataFolder()), shipped);
  std::vector<std::string> written;
  for (const auto& [path, bytes] : FolderContents(home.path()))
    if ((path.starts_with("templates/") || path.starts_with("images/")) &&
        (!before.contains(path) || before.at(path) != bytes))
      written.push_back(path);
  EXPECT_EQ(written,
            (std::vector<std::string>{"images/verticals/Claims 16.ico", "images/verticals/Claims 32.ico",
                                      "images/verticals/Plain 16.ico", "images/verticals/Plain 32.ico",
                                      "templates/Verticals.xml"}));

  // What the new-process dialog lists: the imported types with the icons just written.
  std::vector<std::string> offered;
  for (const VireoStudio::ProcessTypeEntry& type :
       VireoStudio::ListProcessTypes(VireoStudio::DocGetTypes(), images()))
    offered.push_back(type.id + "|" + type.description + "|" + type.icon16 + "|" + type.icon32);
  EXPECT_EQ(offered, (std::vector<std::string>{
                         "Claims|Claims handling|" + Icon("Claims 16.ico") + "|" + Icon("Claims 32.ico"),
                         "Plain|No icons|" + Icon("Plain 16.ico") + "|" + Icon("Plain 32.ico")}));
}

// The program never writes into the shipped data folder: an images folder there fails the
// import before the first file.
TEST_F(ImportVerticals, NeverWritesIntoTheShippedData) {
  const std::map<std::string, std::string> shipped = FolderContents(prefs::DataFolder());
  cCustomize().SetImagesVerticalsPath(prefs::DataFolder() + "/images");
  ExpectFailed(Import(TwoTypes()), "MsgImportVrtNotWritten");
  EXPECT_EQ(FolderContents(prefs::DataFolder()), shipped);
  EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
}

TEST_F(ImportVerticals, TheCommandIsOnOnlyWhileConnected) {
  // The tools follow the connection when a document opens or closes.
  ASSERT_NE(OpenExample(), nullptr);
  EXPECT_TRUE(tools().Get("ID_ImportVerticals").enabled);
  app().oNotifier().DisconnectByError();
  EXPECT_FALSE(tools().Get("ID_ImportVerticals").enabled);
}

}  // namespace

// The running program connected to a recording peer on 127.0.0.1 whose process-types service
// answers with the answer in force; every request it sees is counted.
class ImportVerticalsOverHttp : public ImportVerticals {
 protected:
  void SetUp() override {
    ImportVerticals::SetUp();
    soap::SetSoapClientFactory({});
    server_.ServeWsdl(kServicePath, testkit::ReadAll(testkit::Fixture("soap/verticals.wsdl")),
                      server_.Url(kServicePath));
    ConnectTo(server_.Url(""));
  }
  static std::unique_ptr<httplib::Server> CountingServer(std::atomic<int>& count) {
    auto server = std::make_unique<httplib::Server>();
    server->set_logger([&count](const httplib::Request&, const httplib::Response&) { ++count; });
    return server;
  }
  ui::Message ImportFromServer(const std::string& answer) {
    server_.Answer([answer](const httplib::Request&, httplib::Response& response) {
      response.set_content(soaptest::ResultEnvelope("GetXmlVerticalsAndImagesResponse", answer), "text/xml");
    });
    boxes.messages.clear();
    tools().Click("ID_ImportVerticals");
    EXPECT_EQ(boxes.messages.size(), 1u);
    return boxes.messages.empty() ? ui::Message{} : boxes.messages.back();
  }

  static constexpr const char* kServicePath = "/UsrSync/VerticalsLicense.asmx";
  std::atomic<int> requests_{0};
  soaptest::SoapTestServer server_{CountingServer(requests_)};
};

TEST_F(ImportVerticalsOverHttp, TheServersTypesReplaceTheTemplateUnlessAnIdIsUnsafe) {
  ASSERT_EQ(ImportFromServer(TwoTypes()).text, kOk);
  EXPECT_EQ(IconFiles(),
            (std::vector<std::string>{"Claims 16.ico", "Claims 32.ico", "Plain 16.ico", "Plain 32.ico"}));
  EXPECT_EQ(testkit::ReadAll(Icon("Claims 32.ico")), kLargeIcon);
  xml::Document saved;
  ASSERT_TRUE(saved.load(TemplatePath()));
  EXPECT_EQ(saved.selectSingleNode("/Answer/Verticals/Vertical/Icon16").text(), Icon("Claims 16.ico"));
  EXPECT_EQ(saved.selectSingleNode("/Answer/Verticals/Vertical/Owner").text(), "Ops");

  const std::string renamed =
      "<Verticals><Vertical><Id>Claims</Id><Description>Renamed</Description><Icon16>" + Base64("new small") +
      "</Icon16><Icon32>" + Base64("new large") + "</Icon32></Vertical></Verticals>";
  ASSERT_EQ(ImportFromServer(renamed).text, kOk);
  EXPECT_EQ(testkit::ReadAll(Icon("Claims 16.ico")), "new small");
  const std::string imported = testkit::ReadAll(TemplatePath());
  EXPECT_NE(imported.find("Renamed"), std::string::npos);

  ExpectFailed(ImportFromServer("<Verticals><Vertical><Id>../x</Id><Icon16>" + Base64("i") +
                                "</Icon16><Icon32>" + Base64("j") + "</Icon32></Vertical></Verticals>"),
               "MsgImportVrtUnreadable");
  EXPECT_EQ(testkit::ReadAll(TemplatePath()), imported);
  EXPECT_FALSE(std::filesystem::exists(images() + "/../x 16.ico"));
  EXPECT_EQ(server_.Requests().size(), 3u);
}

TEST_F(ImportVerticalsOverHttp, WithoutConnectionTheServerSeesNoRequest) {
  app().GetSynchronize().Disconnect();
  ExpectFailed(ImportFromServer(TwoTypes()), "MsgImportVrtNotConnected");
  EXPECT_EQ(requests_.load(), 0);
  EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
}

// Each way the import can fail against a real peer names its cause in the box and in the log.
TEST_F(ImportVerticalsOverHttp, EachFailureNamesItsCause) {
  std::string gone;
  {
    const soaptest::SoapTestServer stopped;
    gone = stopped.Url("");
  }
  const auto answering = [this](int status, const std::string& body) {
    server_.Answer([status, body](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "text/xml");
    });
  };
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* cause;
    const char* logged;  // a part of what the log line gives after the cause
  };
  const std::vector<Case> cases = {
      {"nothing listens at the address", [&] { ConnectTo(gone); }, "MsgImportVrtNoService", "failed"},
      {"the address serves no process-types service", [&] { ConnectTo(server_.Url("/elsewhere")); },
       "MsgImportVrtNoService", "HTTP status 404"},
      {"the service refuses the log-on", [&] { answering(401, ""); }, "MsgImportVrtLogOnRefused",
       "HTTP status 401"},
      {"the service answers a fault",
       [&] { answering(500, soaptest::FaultEnvelope("soap:Server", "License expired")); },
       "MsgImportVrtRefused", "License expired"},
      {"the answer is not XML",
       [&] { answering(200, soaptest::ResultEnvelope("GetXmlVerticalsAndImagesResponse", "not xml")); },
       "MsgImportVrtUnreadable", "not XML"},
      {"the answer lists no process types",
       [&] { answering(200, soaptest::ResultEnvelope("GetXmlVerticalsAndImagesResponse", "<Other/>")); },
       "MsgImportVrtUnreadable", "no Verticals element"},
      {"the images folder lies in the program's data",
       [&] {
         cCustomize().SetImagesVerticalsPath(prefs::DataFolder() + "/images");
         answering(200, soaptest::ResultEnvelope("GetXmlVerticalsAndImagesResponse", TwoTypes()));
       },
       "MsgImportVrtNotWritten", "program's own data"},
      {"no server is connected", [&] { app().GetSynchronize().Disconnect(); }, "MsgImportVrtNotConnected",
       "No repository server"}};
  const std::string images = cCustomize().GetPathImagesVerticals();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConnectTo(server_.Url(""));
    cCustomize().SetImagesVerticalsPath(images);
    answering(200, soaptest::ResultEnvelope("GetXmlVerticalsAndImagesResponse", TwoTypes()));
    c.arrange();
    boxes.messages.clear();
    logger.calls.clear();
    tools().Click("ID_ImportVerticals");
    ASSERT_EQ(boxes.messages.size(), 1u);
    ExpectFailed(boxes.messages.back(), c.cause);
    // Logged in both of the log's modes, each line with the cause and the reason.
    EXPECT_EQ(logger.calls.size(), 2u);
    for (const studio_test::LogCall& call : logger.calls)
      EXPECT_NE(call.description.find(c.logged), std::string::npos) << call.description;
    EXPECT_EQ(testkit::ReadAll(TemplatePath()), kOldTemplate);
  }
}
