// The organisation-chart dispatcher's profile page against the organisation-chart service of the
// test repository server: connecting fills the chart, Finish checks the ticked chain and makes
// the script, the address rule and the known servers, a failed connection, the profiles handed in
// and what a new showing starts from.
#include <gtest/gtest.h>

#include <QTextEdit>
#include <string>
#include <vector>

#include "Encode.h"
#include "roster_page_support.h"

namespace {

using rostertest::Chain;
using rostertest::ChartItems;
using rostertest::Find;
using rostertest::PageShown;
using VireoRoster::frmProfiles;

// The message boxes and the server's call list gather over a whole test, so tests clear the boxes
// or compare call counts when one pass must not see another's.
class ProfilesPage : public rostertest::RosterPageFixture {
 protected:
  // The texts of the boxes shown so far.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    return texts;
  }
  // Shows `page` with `steps` run on it, then cancels it when the steps left it open.
  void Run(frmProfiles& page, const std::function<void(QWidget&)>& steps) {
    // A page left open by its steps is cancelled, since ShowModal would otherwise not return. A
    // finished page is no longer visible and keeps its results. Every run that does not finish
    // therefore ends in Cancel, which leaves EvalCode empty.
    OnShown("frmProfiles", [steps](QWidget& shown) {
      steps(shown);
      if (shown.isVisible()) Find<QPushButton>(shown, "cmdCancel").click();
    });
    page.ShowModal();
  }
};

TEST_F(ProfilesPage, ConnectFillsTheChartAndFinishAcceptsOnlyOneChain) {
  // Levels count from the top: Director 1, Manager 2, Clerk and Cashier 3, hence "level 3 twice
  // (3)". Clerk, Auditor, Director has one profile on each level, but Clerk's parent is Manager,
  // so it is refused. Cashier, Manager is accepted, so a chain need not reach Director.
  const struct {
    const char* name;
    std::vector<std::string> ticks;
    const char* box;  // "" when Finish succeeds
  } cases[] = {
      {"nothing ticked", {}, "nothing ticked"},
      {"two on level 3", {"Clerk", "Cashier", "Manager", "Director"}, "level 3 twice (3)"},
      {"a level skipped", {"Clerk", "Director"}, "wrong parent"},
      {"a parent of another branch", {"Clerk", "Auditor", "Director"}, "wrong parent"},
      {"a chain from the top", {"Intern", "Clerk", "Manager", "Director"}, ""},
      {"a chain from the middle", {"Cashier", "Manager"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    frmProfiles page(state);
    std::vector<std::string> chart;
    Run(page, [&](QWidget& shown) {
      rostertest::Connect(shown, Known());
      // A failed ASSERT leaves only this lambda. Run then cancels the open page and the test body
      // goes on, with chart still empty.
      ASSERT_EQ(PageShown(shown), 1);
      chart = ChartItems(shown);
      EXPECT_EQ(Find<QPushButton>(shown, "cmdNext").text(), "Done");
      EXPECT_TRUE(Find<QPushButton>(shown, "cmdBack").isVisible());
      rostertest::Tick(shown, c.ticks);
      Find<QCheckBox>(shown, "chkSendMail").setChecked(true);
      Find<QPushButton>(shown, "cmdNext").click();
      EXPECT_EQ(shown.isVisible(), *c.box != '\0') << "a refused chain keeps the page";
    });
    EXPECT_EQ(chart,
              (std::vector<std::string>{"Director", "Manager", "Clerk", "Intern", "Cashier", "Auditor"}));
    if (*c.box != '\0') {
      EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
      EXPECT_EQ(ui.messages.front().caption, "VireoRoster");
      EXPECT_EQ(page.EvalCode(), "");
      continue;
    }
    EXPECT_TRUE(Boxes().empty());
    // The ticks of the accepted rows are listed deepest first, so the same list serves as the
    // expected chain. The tree itself runs from Director down, so the chain is not simply in tree
    // order.
    std::vector<std::string> deepestFirst(c.ticks.begin(), c.ticks.end());
    EXPECT_EQ(Chain(page.ProfilesChecked), deepestFirst);
    EXPECT_TRUE(page.SendMail);
    EXPECT_NE(page.EvalCode().find("VireoRosterRuntime.OrgChart"), std::string::npos) << page.EvalCode();
    EXPECT_EQ(page.EvalCode().find("||Replace"), std::string::npos) << "both placeholders filled";
    // The chain must not stand in the script as plain profile elements. The row that ticks Intern
    // is the one that puts this to the test.
    EXPECT_EQ(page.EvalCode().find("Intern</PrfId>"), std::string::npos) << "the chain is sealed";
  }
}

TEST_F(ProfilesPage, TheAddressRuleDecidesWhatConnectsAndWhatIsRemembered) {
  const std::string known = Known();
  // This spelling combines outer blanks, capitals and two trailing slashes, and must still count
  // as the address already known.
  std::string shouted = "  " + QString::fromStdString(known).toUpper().toStdString() + "//  ";
  std::string backslashed = known;
  backslashed.replace(0, 7, "http:\\\\");
  const struct {
    std::string typed;
    bool connects;
  } cases[] = {
      {"ftp://" + known.substr(7), false},
      {"http:/", false},
      {"http://", false},
      {shouted, true},
      {backslashed, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.messages.clear();
    const size_t callsBefore = server.Calls().size();
    frmProfiles page(state);
    // -1 is no page index, so a run whose steps never happened cannot pass for page 0.
    int pageShown = -1;
    Run(page, [&](QWidget& shown) {
      rostertest::Connect(shown, c.typed);
      pageShown = PageShown(shown);
    });
    EXPECT_EQ(pageShown, c.connects ? 1 : 0);
    if (!c.connects) {
      EXPECT_EQ(Boxes(), std::vector<std::string>{"address incomplete"});
      EXPECT_EQ(server.Calls().size(), callsBefore) << "no connection was tried";
    }
    // This holds after each row: refused addresses are not recorded, and the two accepted
    // spellings lead back to the one entry already there.
    EXPECT_EQ(KnownServers(), std::vector<std::string>{known}) << "a known address is not recorded again";
  }
}

TEST_F(ProfilesPage, ANewAddressIsRememberedOnceInItsNormalForm) {
  // Taking the port after the last colon gives the same test server under another host name, so
  // the connection works while the address counts as new.
  const std::string other = "http://localhost:" + Known().substr(Known().rfind(':') + 1);
  // The second showing uses a new page object, so the address must be recognised from what the
  // first one stored. The blanks and the trailing slash must be gone from the entry.
  for (int showing = 0; showing < 2; ++showing) {
    frmProfiles page(state);
    Run(page, [&](QWidget& shown) { rostertest::Connect(shown, " " + other + "/ "); });
  }
  EXPECT_EQ(KnownServers(), (std::vector<std::string>{Known(), other}));
}

TEST_F(ProfilesPage, AFailedConnectionIsLoggedWithoutThePasswordAndNextAsksToConnect) {
  frmProfiles page(state);
  std::string log;
  int pageShown = -1;
  Run(page, [&](QWidget& shown) {
    rostertest::Connect(shown, Known());
    ASSERT_EQ(PageShown(shown), 1);
    // Going back after a success sets up the case that matters: the refused login that follows
    // must also end the earlier connection, or Next would go on to the chart instead of asking to
    // connect.
    Find<QPushButton>(shown, "cmdBack").click();
    rostertest::Connect(shown, Known(), rostertest::kUser, "not-the-password");
    Find<QPushButton>(shown, "cmdNext").click();
    log = Find<QTextEdit>(shown, "txtErrors").toPlainText().toStdString();
    pageShown = PageShown(shown);
  });
  EXPECT_EQ(pageShown, 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"connect failed", "connect first"}))
      << "after an earlier success too";
  EXPECT_EQ(ui.messages.front().caption, " Pick Profiles");
  EXPECT_EQ(ui.messages.front().icon, ui::Icon::Critical);
  const std::string separator(90, '-');
  // rfind with position 0 can match only at the start, so this checks that the log begins with the
  // first attempt. The log is not cleared between attempts: the second follows a line of 90 dashes
  // and carries the error number and description.
  EXPECT_EQ(log.rfind("connecting\n", 0), 0u) << log;
  EXPECT_NE(log.find("\n" + separator + "\nconnecting\nError: " + std::to_string(repotest::kLoginRefused) +
                     "\nDescription: "),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("not-the-password"), std::string::npos) << log;
  EXPECT_EQ(page.EvalCode(), "");
}

TEST_F(ProfilesPage, AFailedFetchKeepsTheFirstPageWithBackShownAndNamesTheButton) {
  // Only the chart's fetch is made to fail. The login still succeeds, so the single box expected
  // below comes from the fetch and not from connecting.
  server.Fail("ProfilesGetAllEx", {-2147220900, "The chart is being rebuilt.", "OrgChart"});
  frmProfiles page(state);
  int pageShown = -1;
  bool backShown = false;
  Run(page, [&](QWidget& shown) {
    rostertest::Connect(shown, Known());
    pageShown = PageShown(shown);
    // The page index is still 0 although Back is already visible, so pressing it must be harmless.
    backShown = Find<QPushButton>(shown, "cmdBack").isVisible();
    Find<QPushButton>(shown, "cmdBack").click();
    EXPECT_EQ(PageShown(shown), 0) << "Back on the first page does nothing";
  });
  EXPECT_EQ(pageShown, 0);
  EXPECT_TRUE(backShown);
  // This must stop the test when there is no box, because front() on an empty list is undefined.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.front().icon, ui::Icon::Critical);
  EXPECT_NE(ui.messages.front().text.find("The chart is being rebuilt."), std::string::npos)
      << ui.messages.front().text;
  // The steps pressed cmdConnect, yet the error's source names cmdNext_Click.
  EXPECT_NE(ui.messages.front().text.find(" frmProfiles.cmdNext_Click() "), std::string::npos)
      << ui.messages.front().text;
  EXPECT_EQ(page.EvalCode(), "");
}

TEST_F(ProfilesPage, AProxyThatCannotBeReachedFailsWithoutShowingItsStoredPassword) {
  // The settings are written before the page is made. The proxy points at port 1 of the local
  // machine, where no proxy is expected to answer, and its password is stored in the form Encode
  // produces, so the plain text could appear only after decoding.
  testkit::WriteAll(
      home.file("BPSettings.xml"),
      Settings("<UseProxy>1</UseProxy><ProxyServer>127.0.0.1</ProxyServer><ProxyPort>1</ProxyPort>"
               "<ProxyUser>pxuser</ProxyUser><ProxyPassword>" +
               Encode().Encrypt("proxy-secret") + "</ProxyPassword>"));
  frmProfiles page(state);
  std::string log;
  Run(page, [&](QWidget& shown) {
    rostertest::Connect(shown, Known());
    log = Find<QTextEdit>(shown, "txtErrors").toPlainText().toStdString();
  });
  EXPECT_EQ(Boxes(), std::vector<std::string>{"connect failed"});
  EXPECT_NE(log.find("Error: "), std::string::npos) << log;
  EXPECT_EQ(log.find("proxy-secret"), std::string::npos) << log;
  const std::string logged = testkit::ReadAll(home.file("roster.Log"));
  // The file must have content first, or the search for the password below would pass on an empty
  // log.
  EXPECT_NE(logged, "") << "the failure was logged";
  EXPECT_EQ(logged.find("proxy-secret"), std::string::npos) << logged;
}

TEST_F(ProfilesPage, TheProfilesHandedInAreTickedAfterEveryLoadOfTheChart) {
  xml::Document handed;
  // Gone is not in the chart and must simply have no effect. Manager is handed in with an empty
  // parent although the chart puts it under Director, and it is ticked all the same.
  ASSERT_TRUE(
      handed.loadXML("<Profiles><Profile><PrfId>Clerk</PrfId><Parent>Manager</Parent></Profile>"
                     "<Profile><PrfId>Manager</PrfId><Parent/></Profile><Profile><PrfId>Gone</PrfId><Parent/"
                     "></Profile></Profiles>"));
  frmProfiles page(state);
  page.ProfilesChecked = handed.documentElement();
  page.SendMail = true;
  std::vector<std::string> first, again;
  bool sendMail = false;
  Run(page, [&](QWidget& shown) {
    // The option is read before connecting, so it must come from the page's SendMail and not from
    // a load of the chart.
    sendMail = Find<QCheckBox>(shown, "chkSendMail").isChecked();
    rostertest::Connect(shown, Known());
    first = ChartItems(shown);
    // Auditor is ticked by hand between two loads. Going Back and then onward fetches the chart
    // again, and only the profiles handed in may be ticked after that.
    rostertest::Tick(shown, {"Auditor"});
    Find<QPushButton>(shown, "cmdBack").click();
    EXPECT_EQ(Find<QPushButton>(shown, "cmdNext").text(), "Again onward");
    Find<QPushButton>(shown, "cmdNext").click();
    again = ChartItems(shown);
  });
  const std::vector<std::string> ticked{"Director", "Manager+", "Clerk+", "Intern", "Cashier", "Auditor"};
  EXPECT_TRUE(sendMail);
  EXPECT_EQ(first, ticked);
  EXPECT_EQ(again, ticked) << "the chart is fetched again and the user's tick is gone";
}

TEST_F(ProfilesPage, EveryShowingStartsUnconnectedWithAnEmptyChartAndCancelEmptiesTheScript) {
  frmProfiles page(state);
  const std::string known = Known();
  OnShown("frmProfiles", [known](QWidget& shown) {
    rostertest::FinishWith(shown, known, {"Manager", "Director"}, false);
  });
  page.ShowModal();
  // Without a script from the first showing, the empty script at the end would prove nothing.
  ASSERT_FALSE(page.EvalCode().empty());
  EXPECT_EQ(Chain(page.ProfilesChecked), (std::vector<std::string>{"Manager", "Director"}));

  // The count is taken after the first showing, so a connection kept or reopened by the second
  // would show up as a further call.
  const size_t calls = server.Calls().size();
  int pageShown = -1;
  // The placeholder entry makes sure that an empty list was really read from the chart.
  std::vector<std::string> chart{"not read"};
  std::string next;
  Run(page, [&](QWidget& shown) {
    pageShown = PageShown(shown);
    chart = ChartItems(shown);
    next = Find<QPushButton>(shown, "cmdNext").text().toStdString();
    Find<QPushButton>(shown, "cmdNext").click();
  });
  EXPECT_EQ(pageShown, 0);
  EXPECT_TRUE(chart.empty());
  EXPECT_EQ(next, "Onward");
  EXPECT_EQ(Boxes().back(), "connect first") << "the earlier connection was closed";
  EXPECT_EQ(server.Calls().size(), calls);
  EXPECT_EQ(page.EvalCode(), "") << "Cancel empties what an earlier Finish made";
}

}  // namespace
