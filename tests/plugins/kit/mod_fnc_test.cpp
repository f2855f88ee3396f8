/*
 * Checks the GUID texts and the creation of components by name in kit::modFnc. A small component
 * that hands back its argument is registered for the length of one test, and the earlier
 * registration is put back afterwards because the registry is shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "com/dispatch.h"
#include "kit/modFnc.h"
#include "testkit.h"

namespace {

TEST(GuidCreate, Answers32UpperCaseHexDigitsNewEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string guid = kit::modFnc::GUIDCreate();
    ASSERT_EQ(guid.size(), 32u) << guid;
    EXPECT_EQ(guid.find_first_not_of("0123456789ABCDEF"), std::string::npos) << guid;
    // Counted from 0, position 12 opens the third group of a GUID, which is where the version
    // digit stands.
    EXPECT_EQ(guid[12], '4') << "a random (version 4) GUID: " << guid;
    seen.insert(guid);
  }
  // A set drops repeats, so a single duplicate would leave fewer than 200.
  EXPECT_EQ(seen.size(), 200u);
}

class Echo : public com::Dispatch {
 public:
  com::Value Invoke(const std::string&, const std::vector<com::Value>& pArguments) override {
    // Ignores the method's name; at() throws on an empty argument list instead of reading past its
    // end.
    return pArguments.at(0);
  }
};

// Puts a component under a name for the test's lifetime.
class Registered {
 public:
  // name_ is declared before previous_ and so is ready when the registration uses it.
  // RegisterComponent hands back what was there before, for the destructor to restore.
  Registered(std::string name, com::DispatchFactory factory)
      : name_(std::move(name)), previous_(com::RegisterComponent(name_, std::move(factory))) {}
  ~Registered() { com::RegisterComponent(name_, previous_); }

 private:
  std::string name_;
  com::DispatchFactory previous_;
};

TEST(CreateObject, MakesARegisteredComponentAndNamesTheClassOnFailure) {
  Registered echo("KitTest.Echo", [] { return std::make_unique<Echo>(); });
  std::unique_ptr<com::Dispatch> object = kit::modFnc::CreateObject("KitTest.Echo", "");
  ASSERT_TRUE(object);
  EXPECT_EQ(com::ValueText(object->Invoke("Say", {std::string("hi")})), "hi");

  // The second name ends in a registered one. It must be refused as a whole and not be cut down to
  // KitTest.Echo.
  for (const char* name : {"KitTest.Missing", "../KitTest.Echo"}) {
    const com::ComError error = testkit::Catch([&] { kit::modFnc::CreateObject(name, ""); });
    EXPECT_EQ(error.number(), com::kCannotCreateComponent) << name;
    EXPECT_TRUE(testkit::EndsWith(error.description(), std::string("\r\n Class : ") + name))
        << error.description();
    EXPECT_TRUE(testkit::EndsWith(error.source(), " modFnc.CreateObject() ")) << error.source();
  }
  // The component is still registered here, so only the server's name can cause the failure.
  EXPECT_EQ(testkit::Catch([] { kit::modFnc::CreateObject("KitTest.Echo", "server"); }).number(),
            com::kCannotCreateComponent)
      << "components are made on this machine only";
}

}  // namespace
