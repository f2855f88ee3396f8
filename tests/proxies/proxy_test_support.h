#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Registry.h"
#include "com/com_error.h"
#include "com/dispatch.h"
#include "engines.h"
#include "recording_soap_client.h"
#include "testkit.h"

namespace proxytest {

// Everything the component stand-ins of one test were asked, "Operation(a,b,c)" each.
struct ComponentRecord {
  std::vector<std::string> calls;
  int created = 0;
  std::string answer = "<FncReturn><ReturnValue>from component</ReturnValue><Errors/></FncReturn>";
};

// A server-side component on this machine: writes down each call and answers with the canned text.
class RecordingComponent : public com::Dispatch {
 public:
  explicit RecordingComponent(ComponentRecord& record) : record_(record) {}
  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override {
    std::string call = pOperation + "(";
    for (size_t i = 0; i < pArguments.size(); ++i) call += (i ? "," : "") + com::ValueText(pArguments[i]);
    record_.calls.push_back(call + ")");
    return record_.answer;
  }

 private:
  ComponentRecord& record_;
};

// A private config folder, the engines under their names, a recording SOAP client in force and,
// when asked, recording components under the names of the local components.
class ProxyTest : public testing::Test {
 protected:
  void SetUp() override { proxies::RegisterEngines(); }
  void TearDown() override {
    for (const std::string& name : registered_) com::RegisterComponent(name, {});
  }

  void RegisterComponent(const std::string& progId) {
    com::RegisterComponent(progId, [this] {
      ++component.created;
      return std::make_unique<RecordingComponent>(component);
    });
    registered_.push_back(progId);
  }

  // A per-user value of "Korvan Soap", section "Config".
  static void SetConfig(const std::string& key, const std::string& value) {
    Registry().SetStringKey(HKEY_CURRENT_USER, "Software\\VB and VBA Program Settings\\Korvan Soap\\Config",
                            key, value);
  }

  static std::unique_ptr<com::Dispatch> MakeEngine(const std::string& progId, const std::string& type,
                                                   const std::string& url) {
    std::unique_ptr<com::Dispatch> engine = com::CreateComponent(progId);
    engine->PropertyPut("pubPxyType", type);
    engine->PropertyPut("pubPxySOAPWsdlUrl", url);
    return engine;
  }

  // The steps of the recording client that called an operation.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const std::string& step : soapFactory.record.steps)
      if (step.rfind("Call ", 0) == 0) calls.push_back(step.substr(5));
    return calls;
  }
  std::string Binding() const {
    for (const std::string& step : soapFactory.record.steps)
      if (step.rfind("mssoapinit ", 0) == 0) return step.substr(11);
    return {};
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  testkit::RecordingSoapFactory soapFactory;
  ComponentRecord component;

 private:
  std::vector<std::string> registered_;
};

inline std::string Answer(const std::string& value) {
  return "<FncReturn><ReturnValue><![CDATA[" + value + "]]></ReturnValue><Errors/></FncReturn>";
}

}  // namespace proxytest
