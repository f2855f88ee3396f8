// Components created by name from the plug-in folder, as the proxies create them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "com/dispatch.h"
#include "engines.h"
#include "modFnc.h"
#include "test_plugins.h"
#include "testkit.h"
#include "xmlFncReturn.h"

namespace {

using testplugins::kRepoComponent;
using testplugins::ScopedPluginFolder;

std::string Answered(com::Dispatch& component, const std::string& operation,
                     const std::vector<com::Value>& arguments) {
  return std::get<std::string>(component.Invoke(operation, arguments));
}

// A component of the process's own, standing in for the library of the same name.
class InProcess : public com::Dispatch {
 public:
  com::Value Invoke(const std::string&, const std::vector<com::Value>&) override {
    return std::string("own");
  }
};

class PluginComponent : public testing::Test {
 protected:
  ScopedPluginFolder folder_;
};

TEST_F(PluginComponent, AnswersEveryOperationWithItsNameAndArgumentsInTheServersForm) {
  std::unique_ptr<com::Dispatch> repo = modFnc::CreateObject(kRepoComponent, "");
  ASSERT_TRUE(repo);
  EXPECT_EQ(Answered(*repo, "Connect", {std::string("u"), std::string("p")}),
            "<FncReturn><ReturnValue><![CDATA[Connect|u|p]]></ReturnValue><Errors/></FncReturn>");

  struct Case {
    std::string operation;
    std::vector<com::Value> arguments;
    std::string echoed;
  };
  const std::vector<Case> cases = {
      {"BusinessProcessGetAll", {}, "BusinessProcessGetAll"},
      {"Add", {std::string("<a>&]]>ñ"), int64_t{-7}, true, false, 2.5}, "Add|<a>&]]>ñ|-7|true|false|2.5"},
      {"GetNewPngId", {std::string(""), std::string("")}, "GetNewPngId||"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(xmlFncReturn::fncReturnGetReturnValueFromString(Answered(*repo, c.operation, c.arguments)),
              c.echoed)
        << c.operation;
  for (const char* sibling : {"VireoLaunchSoapLink.Engine", "VireoRosterSoapLink.Engine"})
    EXPECT_EQ(xmlFncReturn::fncReturnGetReturnValueFromString(
                  Answered(*modFnc::CreateObject(sibling, ""), "Connect", {std::string("u")})),
              "Connect|u")
        << sibling;
}

TEST_F(PluginComponent, RaisesItsOwnErrorFromTheFailingOperation) {
  std::unique_ptr<com::Dispatch> repo = modFnc::CreateObject(kRepoComponent, "");
  com::ComError e = testkit::Catch([&] { repo->Invoke(testplugins::kFailingOperation, {std::string("x")}); });
  EXPECT_EQ(e.number(), com::kInvalidProcedureCall);
  EXPECT_EQ(e.description(), "Fail|x");
  EXPECT_EQ(e.source(), " Engine.Fail() ");
}

TEST_F(PluginComponent, MakesAnObjectOfItsOwnOnEachCreation) {
  std::unique_ptr<com::Dispatch> first = modFnc::CreateObject(kRepoComponent, "");
  std::unique_ptr<com::Dispatch> second = modFnc::CreateObject(kRepoComponent, "");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  first.reset();
  EXPECT_EQ(xmlFncReturn::fncReturnGetReturnValueFromString(Answered(*second, "Connect", {})), "Connect");
}

TEST_F(PluginComponent, RaisesCannotCreateNamingTheClassForWhatTheFolderLacks) {
  struct Case {
    std::string className;
    std::string why;  // a part of the description
  };
  const std::vector<Case> cases = {
      {"NoSuchLibrary.Engine", "there is no library NoSuchLibrary"},
      {std::string(testplugins::kTestPlugin) + ".Engine", "exports no flowquill_dispatch_contract"},
      {std::string(testplugins::kTestPlugin) + ".cFormEngine", "exports no flowquill_dispatch_contract"},
      {"VireoRepoSoapLink.Other", "has no class Other"},
      {"VireoRepoSoapLink", "is not <library>.<class>"},
      {"../VireoRepoSoapLink.Engine", "refused"},
      {"test-plugins/VireoRepoSoapLink.Engine", "refused"},
  };
  for (const Case& c : cases) {
    com::ComError e = testkit::Catch([&] { modFnc::CreateObject(c.className, ""); });
    EXPECT_EQ(e.number(), com::kCannotCreateComponent) << c.className;
    EXPECT_NE(e.description().find("\"" + c.className + "\""), std::string::npos) << e.description();
    EXPECT_NE(e.description().find(c.why), std::string::npos) << e.description();
    EXPECT_TRUE(e.description().ends_with("\r\n Class : " + c.className)) << e.description();
  }
}

TEST_F(PluginComponent, AFactoryRegisteredInTheProcessWinsOverTheFolder) {
  com::RegisterComponent(kRepoComponent, [] { return std::make_unique<InProcess>(); });
  std::unique_ptr<com::Dispatch> own = modFnc::CreateObject(kRepoComponent, "");
  com::RegisterComponent(kRepoComponent, {});
  EXPECT_EQ(Answered(*own, "Connect", {}), "own");
  std::unique_ptr<com::Dispatch> fromFolder = modFnc::CreateObject(kRepoComponent, "");
  EXPECT_EQ(xmlFncReturn::fncReturnGetReturnValueFromString(Answered(*fromFolder, "Connect", {})), "Connect");
}

}  // namespace

// The engines' local transport creates the library's component for every call and reads its
// answer like a server's.
TEST_F(PluginComponent, TheEnginesLocalTransportCallsTheLibrarysComponent) {
  proxies::RegisterEngines();
  const std::pair<const char*, const char*> engines[] = {
      {"VireoRepoLink.Engine", "BusinessProcessGetAll|u|p|"},
      {"VireoLaunchLink.Engine", "BusinessProcessGetAll|u|p|"},
  };
  for (const auto& [progId, echoed] : engines) {
    std::unique_ptr<com::Dispatch> engine = com::CreateComponent(progId);
    engine->PropertyPut("pubPxySOAPWsdlUrl", "http://h/r");
    EXPECT_EQ(engine->Invoke("BusinessProcessGetAll", {"u", "p"}), com::Value(echoed)) << progId;
  }
  std::unique_ptr<com::Dispatch> roster = com::CreateComponent("VireoRosterLink.Engine");
  EXPECT_EQ(roster->Invoke("Connect", {"u", "p"}), com::Value("Connect|u|p"));
  EXPECT_COM_ERROR(roster->Invoke("Fail", {}), com::kMethodNotSupported, "");
}
