// The driver on the function-library plug-in: functions picked in the picker against the test
// repository server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_folder.h"
#include "fs/files.h"
#include "plugin_host_fixture.h"
#include "repository_session.h"
#include "repository_test_server.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using hosttest::Outcome;
using hosttest::Parsed;
using hosttest::Quoted;

// Runs the function-library plug-in against a repository server living in the test process and
// checks which functions the answer lists. SetUp fills the server's store before the driver
// starts, and Exchange passes the server's address, a login and a cache folder to the plug-in
// inside the document. The picker's choices must end up behind the function the document already
// held.
class FormulasHostTest : public hosttest::PluginHostTest {
 protected:
  void SetUp() override {
    UseShippedPlugin("VireoFormulas", formulasData);
    prefs::PrepareConfigFolder();
    studio_test::UseTestServersDirectly();
    // Function 11 is the one the document has chosen already; 12 and 14 are there to be picked.
    server.Edit([](repotest::RepositoryStore& store) {
      store.functions = {{11, "Send mail", "T1", "", "1.0", "Mail", ""},
                         {12, "Sum of lines", "T1", "", "2.0", "Finance", ""},
                         {14, "Tax and duty", "T1", "", "2.0", "Finance", ""}};
    });
  }

  // A menu item's exchange document with one function chosen already.
  std::string Exchange() const {
    return "<DataExchange><Definition><Operation>1</Operation><Result>5</Result><LogErrorPath/>"
           "<Language>English</Language><Description>Menu item</Description><FunctionsPath>" +
           cache.path() + "</FunctionsPath><DataConnection><Url>" + server.Url() +
           "</Url><UsrId>ana</UsrId><Pwd>s3cret</Pwd></DataConnection></Definition>"
           "<FreeDefinition><Functions><Function><Properties><Id>11</Id><Description>Send mail</Description>"
           "<TypeId>T1</TypeId><Remarks/><Version>1.0</Version><Category>Mail</Category><Default>0</Default>"
           "</Properties></Function></Functions></FreeDefinition></DataExchange>";
  }

  const std::string homePath = data.file("home");
  testkit::ScopedEnv env{"FLOWQUILL_HOME", homePath};
  testkit::TempDir formulasData;
  testkit::TempDir cache;
  repotest::RepositoryTestServer server;
};

TEST_F(FormulasHostTest, TwoFunctionsPickedAndOkAnswerOneWithThemAfterTheChosenOne) {
  // The first step waits because the list to select from comes from the server. Each select is
  // followed by its own add, so the functions are added one at a time.
  fs::WriteFileAtomic(data.file("steps.txt"),
                      "wait\nselect dtFunctions 12\nclick cmdAddToSelected\nselect dtFunctions 14\n"
                      "click cmdAddToSelected\nclick cmdOk\n");
  const Outcome outcome =
      Run("--trace --steps " + Quoted(data.file("steps.txt")) + " VireoFormulas", Exchange());
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  std::vector<std::string> ids;
  for (const xml::Node& id :
       answer.selectNodes("DataExchange/FreeDefinition/Functions/Function/Properties/Id"))
    ids.push_back(id.text());
  // The order counts as well: the stored 11 comes first, then 12 and 14 as they were picked.
  EXPECT_EQ(ids, (std::vector<std::string>{"11", "12", "14"})) << outcome.out;
  EXPECT_NE(outcome.err.find("ButtonClick(1)"), std::string::npos) << outcome.err;
  // The document carries the login's password, which must not show up in the trace.
  EXPECT_EQ(outcome.err.find("s3cret"), std::string::npos) << outcome.err;
}

}  // namespace
