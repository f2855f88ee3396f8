// The test component library: a stand-in for the server-side components the proxies create
// by name (test_plugins.h tells what it answers). Built once per library name it stands for.
#include <string>
#include <vector>

#include "com/com_error.h"
#include "com/dispatch.h"
#include "test_plugins.h"
#include "xml/xml.h"

namespace {

// The operation's name and its arguments as a SOAP client sends them, joined by "|".
std::string Echo(const std::string& operation, const std::vector<com::Value>& arguments) {
  std::string echo = operation;
  for (const com::Value& argument : arguments) echo += "|" + com::ValueText(argument);
  return echo;
}

// An answer of the servers' form whose value is `value` in a CDATA section, without errors.
std::string Answer(const std::string& value) {
  xml::Document answer;
  xml::Node root = answer.setDocumentElement(answer.createElement("FncReturn"));
  root.appendChild(answer.createElement("ReturnValue")).appendChild(answer.createCDATASection(value));
  root.appendChild(answer.createElement("Errors"));
  return root.xml();
}

class Engine : public com::Dispatch {
 public:
  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override {
    if (pOperation == testplugins::kFailingOperation)
      throw com::ComError(com::kInvalidProcedureCall, Echo(pOperation, pArguments), " Engine.Fail() ");
    return Answer(Echo(pOperation, pArguments));
  }
};

}  // namespace

FLOWQUILL_DISPATCH_PLUGIN(Engine)
