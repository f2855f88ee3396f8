#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "com/dispatch.h"
#include "modFnc.h"

namespace {

// A component that answers "Echo" with its first argument and knows nothing else.
class EchoComponent : public com::Dispatch {
 public:
  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override {
    if (pOperation != "Echo") com::RaiseMethodNotSupported(pOperation);
    return pArguments.at(0);
  }
};

// Registers the echo component under a test name for the test's duration.
class CreateObject : public testing::Test {
 protected:
  void SetUp() override {
    com::RegisterComponent(kName, [] { return std::make_unique<EchoComponent>(); });
  }
  void TearDown() override { com::RegisterComponent(kName, {}); }

  static constexpr const char* kName = "FlowquillTestEcho.Engine";
};

void ExpectCreationFailure(const std::string& className, const std::string& serverName,
                           const std::string& named) {
  try {
    modFnc::CreateObject(className, serverName);
    ADD_FAILURE() << "created " << className;
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kCannotCreateComponent);
    EXPECT_NE(e.description().find(named), std::string::npos) << e.description();
    EXPECT_TRUE(e.description().ends_with("\r\n Class : " + className)) << e.description();
    EXPECT_TRUE(e.source().ends_with(" modFnc.CreateObject() ")) << e.source();
  }
}

TEST_F(CreateObject, MakesARegisteredComponentThatAnswersByName) {
  std::unique_ptr<com::Dispatch> made = modFnc::CreateObject(kName, "");
  ASSERT_TRUE(made);
  EXPECT_EQ(std::get<std::string>(made->Invoke("Echo", {std::string("x")})), "x");
  try {
    made->Invoke("Missing", {});
    ADD_FAILURE() << "a missing operation was called";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kMethodNotSupported);
    EXPECT_NE(e.description().find("Missing"), std::string::npos);
  }
  EXPECT_THROW(made->PropertyPut("pubPxyType", std::string("SOAP")), com::ComError);
}

TEST_F(CreateObject, RefusesUnknownRemoteAndPathNames) {
  ExpectCreationFailure("FlowquillTestNobody.Engine", "", "FlowquillTestNobody.Engine");
  ExpectCreationFailure(kName, "far-host", "far-host");
  for (const char* refused : {"a/b", "..", "a\\b", "Lib..Engine"})
    ExpectCreationFailure(refused, "", refused);
}

TEST(ComponentRegistry, RefusesPathNamesAndGivesBackWhatItReplaces) {
  EXPECT_THROW(com::RegisterComponent("../Evil.Engine", [] { return std::make_unique<EchoComponent>(); }),
               com::ComError);
  const std::string name = "FlowquillTestSwap.Engine";
  EXPECT_FALSE(com::RegisterComponent(name, [] { return std::make_unique<EchoComponent>(); }));
  com::DispatchFactory replaced = com::RegisterComponent(name, {});
  ASSERT_TRUE(replaced);
  EXPECT_TRUE(replaced());
  EXPECT_THROW(com::CreateComponent(name), com::ComError);
}

TEST(WindowsUserName, IsTheAccountRunningTheProgram) {
  const passwd* account = ::getpwuid(::geteuid());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(modFnc::GetWindowsUserName(), account->pw_name);
}

// At most 99 characters fit into the 100-character buffer; a longer name leaves it empty.
TEST(WindowsUserName, KeepsOnlyNamesThatFitTheBuffer) {
  const std::string fits(99, 'u');
  const std::string tooLong(100, 'u');
  EXPECT_EQ(modFnc::UserNameInBuffer(fits.c_str()), fits);
  EXPECT_EQ(modFnc::UserNameInBuffer(tooLong.c_str()), "");
  EXPECT_EQ(modFnc::UserNameInBuffer(""), "");
  EXPECT_EQ(modFnc::UserNameInBuffer(nullptr), "");
}

}  // namespace
