// The two runs of the profile page through the organisation-chart plug-in's engine: a new
// dispatcher made from a finished page without the editor ever showing, and the editor's wizard
// button, whose page replaces script, profiles and send-mail option only when it is finished.
#include <gtest/gtest.h>

#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "com/DispatcherNotifier.h"
#include "roster_page_support.h"

namespace {

using rostertest::Chain;
using rostertest::ChartItems;
using rostertest::Find;

// A notifier that records the buttons it hears.
class RecordingNotifier : public DispatcherNotifier {
 public:
  void ButtonClick(int32_t DSPButton) override { clicks.push_back(DSPButton); }
  std::vector<int32_t> clicks;
};

// The exchange document of a new dispatcher (operation 0) or of an existing one, whose free
// definition holds the chain Manager > Director, send-mail on and the script "x = 1".
std::string Exchange(int pOperation) {
  // Result starts as 5, which no run expects, so a 1 or 0 read afterwards was written by the
  // engine. LogErrorPath stays an empty element here because Run looks for exactly that text to
  // fill in the path.
  std::string text = "<DataExchange><Definition><Operation>" + std::to_string(pOperation) +
                     "</Operation><Result>5</Result><Description/><Language>English</Language>"
                     "<LogErrorPath/><Attributes/><ExtraProperties><ExecutionEngine/></ExtraProperties>"
                     "</Definition>";
  // Operation 0 gets no FreeDefinition at all, so whatever a test later reads under it for a new
  // dispatcher was put there during the run.
  if (pOperation != 0)
    text +=
        "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[x = 1]]></EvalCode>"
        "<Language><![CDATA[VBScript]]></Language></Script><ExtraData><Profiles>"
        "<Profile><PrfId><![CDATA[Manager]]></PrfId><Parent><![CDATA[Director]]></Parent></Profile>"
        "<Profile><PrfId><![CDATA[Director]]></PrfId><Parent/></Profile>"
        "</Profiles><SendMail>1</SendMail></ExtraData></RobotScript></FreeDefinition>";
  return text + "</DataExchange>";
}

// Each Run makes its own engine, but the notifier and the fixture's records last for the whole
// test. A test that loops over cases therefore clears the records it compares at the top of each
// pass.
class ProfilesRuns : public rostertest::RosterPageFixture {
 protected:
  // The engine's road up to ShowForm on `pData`, then ShowForm; the document it gives back.
  xml::Document Run(std::string pData) {
    // 15 is the length of "<LogErrorPath/>". The document is taken by value, so only this copy
    // changes. The marker must be present: without it find gives npos and replace throws
    // std::out_of_range.
    pData.replace(pData.find("<LogErrorPath/>"), 15,
                  "<LogErrorPath>" + state.strLogErrorPath + "</LogErrorPath>");
    // The calls follow a fixed road: data path, LoadForm with the notifier, SetData, ShowForm,
    // then GetData for the result. Nothing in this method closes a window, so the steps that do so
    // must be registered with OnShown before Run is called.
    VireoRoster::cFormEngine engine;
    engine.SetPathData(data.path());
    EXPECT_TRUE(engine.LoadForm(notifier, {}, nullptr));
    engine.SetData(pData);
    engine.ShowForm();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "every window closed";
    xml::Document document;
    EXPECT_TRUE(document.loadXML(engine.GetData()));
    return document;
  }
  // The path is relative to DataExchange. A missing element reads as "(missing)" rather than "",
  // so an expectation can tell an absent element from an empty one.
  static std::string Text(const xml::Document& pDocument, const std::string& pPath) {
    const xml::Node node = pDocument.selectSingleNode("/DataExchange/" + pPath);
    return node ? node.text() : "(missing)";
  }
  // Chain gives an empty list for a null node, so a missing Profiles element and one without
  // profiles look the same here.
  static std::vector<std::string> StoredChain(const xml::Document& pDocument) {
    return Chain(pDocument.selectSingleNode("/DataExchange/FreeDefinition/RobotScript/ExtraData/Profiles"));
  }

  // The test shares ownership with the engine, so the recorded clicks can still be read after Run
  // has destroyed its engine.
  std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
};

TEST_F(ProfilesRuns, ANewDispatcherIsSavedFromAFinishedPageWithoutTheEditor) {
  // A finished page must give result 1 and one click of button 1. A cancelled page must give
  // result 0 and no click, hence the empty list.
  const struct {
    const char* name;
    bool finish;
    const char* result;
    std::vector<int32_t> clicks;
  } cases[] = {{"finished", true, "1", {1}}, {"cancelled", false, "0", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    notifier->clicks.clear();
    const std::string known = Known();
    // The steps hold a reference to the current row, which is good only for this pass; Run uses
    // them before the pass ends.
    OnShown("frmProfiles", [&c, known](QWidget& page) {
      if (c.finish)
        rostertest::FinishWith(page, known, {"Intern", "Clerk", "Manager", "Director"}, true);
      else
        Find<QPushButton>(page, "cmdCancel").click();
    });
    const xml::Document done = Run(Exchange(0));
    EXPECT_EQ(opened, std::vector<std::string>{"frmProfiles"}) << "the editor is never shown";
    EXPECT_EQ(notifier->clicks, c.clicks);
    EXPECT_EQ(Text(done, "Definition/Result"), c.result);
    const std::string script = Text(done, "FreeDefinition/RobotScript/Script/EvalCode");
    // Even a cancelled run returns a free definition: SendMail must read "0", and a missing
    // element would read "(missing)" and fail. Only the chain is empty, and the script checks
    // below do not apply.
    if (!c.finish) {
      EXPECT_TRUE(StoredChain(done).empty());
      EXPECT_EQ(Text(done, "FreeDefinition/RobotScript/ExtraData/SendMail"), "0") << "the template's";
      continue;
    }
    EXPECT_EQ(StoredChain(done), (std::vector<std::string>{"Intern", "Clerk", "Manager", "Director"}));
    EXPECT_EQ(Text(done, "FreeDefinition/RobotScript/ExtraData/SendMail"), "1");
    EXPECT_NE(script.find("VireoRosterRuntime.OrgChart"), std::string::npos) << script;
    // A leftover "||Replace" would mean that a placeholder of the script template had not been
    // filled in.
    EXPECT_EQ(script.find("||Replace"), std::string::npos) << script;
  }
}

TEST_F(ProfilesRuns, TheWizardButtonTakesThePagesResultsOnlyFromAFinishedPage) {
  // Two decisions are crossed here. Finishing the page decides what the editor shows next, and the
  // editor's own button decides what is stored. In the third row the page is finished but the
  // editor cancelled, so chain, send-mail option and script must all stay as they were handed in.
  const struct {
    const char* name;
    bool finish;
    const char* editorButton;
    const char* result;
    bool scriptReplaced;
    std::vector<std::string> chain;
    const char* sendMail;
  } cases[] = {
      {"page cancelled, editor OK", false, "cmdOk", "1", false, {"Manager", "Director"}, "1"},
      {"page finished, editor OK", true, "cmdOk", "1", true, {"Clerk", "Manager", "Director"}, "0"},
      {"page finished, editor Cancel", true, "cmdCancel", "0", false, {"Manager", "Director"}, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    const std::string known = Known();
    std::vector<std::string> handedIn;
    bool sendMailHandedIn = false;
    std::string shownAfter;
    // These steps run while the editor's steps are still inside their click on cmdWizard, so the
    // locals they fill are ready when that click returns.
    const rostertest::RosterPageFixture::Steps page = [&](QWidget& shown) {
      sendMailHandedIn = Find<QCheckBox>(shown, "chkSendMail").isChecked();
      // On a cancelled page handedIn is never filled, which is why it is compared only in the
      // finished rows.
      if (!c.finish) return Find<QPushButton>(shown, "cmdCancel").click();
      rostertest::Connect(shown, known);
      // The chart is read before Clerk is ticked, so the "+" marks on Director and Manager come
      // from the stored chain alone. The new tick then extends that chain to Clerk, Manager,
      // Director.
      handedIn = ChartItems(shown);
      rostertest::Tick(shown, {"Clerk"});
      Find<QCheckBox>(shown, "chkSendMail").setChecked(false);
      Find<QPushButton>(shown, "cmdNext").click();
    };
    const rostertest::RosterPageFixture::Steps editor = [&](QWidget& shown) {
      // This text differs from the stored "x = 1", so it shows whether the page replaced the
      // editor's current text or left it alone.
      Find<QTextEdit>(shown, "rtfScript").setPlainText("hand = 2");
      Find<QToolButton>(shown, "cmdWizard").click();
      shownAfter = Find<QTextEdit>(shown, "rtfScript").toPlainText().toStdString();
      Find<QPushButton>(shown, c.editorButton).click();
    };
    // Both sets of steps are registered before the run because the page opens from within the
    // editor's steps.
    OnShown({{"frmMain", editor}, {"frmProfiles", page}});
    const xml::Document done = Run(Exchange(1));
    EXPECT_EQ(opened, (std::vector<std::string>{"frmMain", "frmProfiles"}));
    EXPECT_TRUE(sendMailHandedIn);
    if (c.finish) {
      EXPECT_EQ(handedIn,
                (std::vector<std::string>{"Director+", "Manager+", "Clerk", "Intern", "Cashier", "Auditor"}));
    }
    EXPECT_EQ(shownAfter.find("hand = 2") == std::string::npos, c.finish) << shownAfter;
    EXPECT_EQ(Text(done, "Definition/Result"), c.result);
    EXPECT_EQ(StoredChain(done), c.chain);
    EXPECT_EQ(Text(done, "FreeDefinition/RobotScript/ExtraData/SendMail"), c.sendMail);
    const std::string stored = Text(done, "FreeDefinition/RobotScript/Script/EvalCode");
    // The unreplaced rows differ by the editor's button: OK after a cancelled page stores the
    // typed "hand = 2", while Cancel leaves the original "x = 1".
    if (c.scriptReplaced)
      EXPECT_NE(stored.find("VireoRosterRuntime.OrgChart"), std::string::npos) << stored;
    else
      EXPECT_EQ(stored, c.editorButton == std::string("cmdOk") ? "hand = 2" : "x = 1");
  }
}

}  // namespace
