#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/dispatch.h"

namespace testkit {

// What the engines made under one name were told, and what they answer. Every engine the
// factory makes shares one record, so that a test sees the calls of each connection.
struct EngineRecord {
  // "put <name>=<value>" and "<operation>(<argument>, ...)" lines, in order; texts are shown
  // in double quotes, so that a number sent as text stands out.
  std::vector<std::string> calls;
  // The answer of an operation; one that is not listed answers the empty text. An answer may
  // raise instead.
  std::map<std::string, std::function<com::Value()>> answers;
  // How many engines are alive.
  int alive = 0;
};

// A repository engine that records its settings and operations and answers canned values.
class RecordingEngine : public com::Dispatch {
 public:
  explicit RecordingEngine(std::shared_ptr<EngineRecord> pRecord) : record_(std::move(pRecord)) {
    ++record_->alive;
  }
  ~RecordingEngine() override { --record_->alive; }

  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override {
    std::string line = pOperation + "(";
    for (size_t i = 0; i < pArguments.size(); ++i) line += (i ? ", " : "") + Shown(pArguments[i]);
    record_->calls.push_back(line + ")");
    const auto answer = record_->answers.find(pOperation);
    return answer == record_->answers.end() ? com::Value(std::string()) : answer->second();
  }

  void PropertyPut(const std::string& pName, const com::Value& pValue) override {
    record_->calls.push_back("put " + pName + "=" + Shown(pValue));
  }

  static std::string Shown(const com::Value& pValue) {
    const std::string text = com::ValueText(pValue);
    return std::holds_alternative<std::string>(pValue) ? "\"" + text + "\"" : text;
  }

 private:
  std::shared_ptr<EngineRecord> record_;
};

// Registers recording engines under `pName` while the object lives, then puts back what was
// registered before.
class ScopedRecordingEngine {
 public:
  explicit ScopedRecordingEngine(std::string pName) : name_(std::move(pName)) {
    previous_ = com::RegisterComponent(
        name_, [record = record_] { return std::make_unique<RecordingEngine>(record); });
  }
  ~ScopedRecordingEngine() { com::RegisterComponent(name_, previous_); }
  ScopedRecordingEngine(const ScopedRecordingEngine&) = delete;
  ScopedRecordingEngine& operator=(const ScopedRecordingEngine&) = delete;

  EngineRecord& record() const { return *record_; }

 private:
  std::string name_;
  std::shared_ptr<EngineRecord> record_ = std::make_shared<EngineRecord>();
  com::DispatchFactory previous_;
};

}  // namespace testkit
