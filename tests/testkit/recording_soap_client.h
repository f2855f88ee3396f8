#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "com/com_error.h"
#include "soap/soap_client.h"

namespace testkit {

// A value as the recording client writes it down: texts as they are, switches as true/false.
inline std::string SoapValueText(const soap::Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>)
          return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>)
          return v;
        else
          return std::to_string(v);
      },
      value);
}

// What the recording clients of one test did, in order, and the answers they give: each call of
// an operation takes the operation's canned answer, or raises the canned error; a failure kept
// under "mssoapinit" makes the binding fail after it was written down.
struct SoapRecord {
  std::vector<std::string> steps;
  std::map<std::string, std::string> answers;
  std::map<std::string, com::ComError> failures;
  int clientsMade = 0;
};

// A SOAP client that only writes down what it is asked ("ClientProperty Name=value",
// "mssoapinit url|service|port", "ConnectorProperty Name=value", "Call Operation(a,b)").
class RecordingSoapClient : public soap::SoapClient {
 public:
  explicit RecordingSoapClient(SoapRecord& record) : record_(record) {}

  void ClientProperty(const std::string& pName, const soap::Value& pValue) override {
    record_.steps.push_back("ClientProperty " + pName + "=" + SoapValueText(pValue));
  }
  void mssoapinit(const std::string& pWsdlUrl, const std::string& pServiceName,
                  const std::string& pPortName) override {
    record_.steps.push_back("mssoapinit " + pWsdlUrl + "|" + pServiceName + "|" + pPortName);
    if (auto failure = record_.failures.find("mssoapinit"); failure != record_.failures.end())
      throw failure->second;
  }
  void ConnectorProperty(const std::string& pName, const soap::Value& pValue) override {
    record_.steps.push_back("ConnectorProperty " + pName + "=" + SoapValueText(pValue));
  }
  std::string Call(const std::string& pOperation, const std::vector<soap::Value>& pArguments) override {
    std::string step = "Call " + pOperation + "(";
    for (size_t i = 0; i < pArguments.size(); ++i) step += (i ? "," : "") + SoapValueText(pArguments[i]);
    record_.steps.push_back(step + ")");
    if (auto failure = record_.failures.find(pOperation); failure != record_.failures.end())
      throw failure->second;
    if (auto answer = record_.answers.find(pOperation); answer != record_.answers.end())
      return answer->second;
    throw com::ComError(com::kMethodNotSupported, "no canned answer for " + pOperation);
  }

 private:
  SoapRecord& record_;
};

// Puts a factory of recording clients in force for the lifetime of the object.
class RecordingSoapFactory {
 public:
  RecordingSoapFactory()
      : previous_(soap::SetSoapClientFactory([this] {
          ++record.clientsMade;
          return std::make_unique<RecordingSoapClient>(record);
        })) {}
  ~RecordingSoapFactory() { soap::SetSoapClientFactory(std::move(previous_)); }
  RecordingSoapFactory(const RecordingSoapFactory&) = delete;
  RecordingSoapFactory& operator=(const RecordingSoapFactory&) = delete;

  SoapRecord record;

 private:
  soap::SoapClientFactory previous_;
};

}  // namespace testkit
