#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "com/com_error.h"
#include "module_host.h"
#include "script/host_object.h"
#include "word/document.h"
#include "xml/xml.h"

namespace docs {

class FieldObject;

// The template filler the documentation modules reach as objProcess. It opens the main
// template, fills each document-variable field with what the named module function computes
// (text, RTF as formatted text, or filled sub-templates), takes the fields out keeping their
// results and saves the document to PathDocsToSave only once all of it is filled. Everything is
// done in memory: no copy of a template is ever written. A template that exists but cannot be
// read (not a zip, no main part, a broken relationship, over a limit) stops the filling even
// where a module catches its error, so nothing is saved.
class Process : public script::HostObject {
 public:
  xml::Document objXmlDefinitions;
  std::string DefaultValueNotDescriptions;
  std::string DefaultValueNotExist;
  std::string DefaultValueNotFileAsign;
  std::string GraphicsPath;
  std::string PathDocsToRead;
  std::string PathDocsToSave;
  std::string LanguageId;
  std::string TemplateBPName;
  int32_t ReportId = 0;

  // The host whose modules fill the fields; the functions of `notRun` modules are not run and
  // their fields get the "cannot be executed" text.
  void SetModules(script::ModuleHost* host, std::set<std::string> notRun);
  // The most a template may hold, and what the templates of one filling may take in memory
  // together; one over them is refused as unreadable.
  void SetTemplateLimits(const word::PackageLimits& limits) { limits_ = limits; }

  // Fills the main template and writes it to PathDocsToSave.
  void InitProcess();
  // What scripts call as Process(field, name, arg): fills the template `pTemplateName` with
  // `pArg` inherited and adds it to the field's result; a missing template writes
  // DefaultValueNotFileAsign instead, once for a run of missing ones.
  void ProcessTemplate(FieldObject& pObjField, const std::string& pTemplateName, const std::string& pArg);
  // True when the report filter ReportId holds the element `pId` of the kind `pEntityType`
  // ("net", "profile", "activity", "state", "subprocess", any case).
  bool FilterEntity(const std::string& pEntityType, const std::string& pId);

  bool HasMethod(const std::string& pName) const override;
  script::HostValue Get(const std::string& pName) override;
  void Set(const std::string& pName, const script::HostValue& pValue) override;
  script::HostValue Call(const std::string& pName, const std::vector<script::HostValue>& pArguments) override;

 private:
  struct Trace;
  // The opened template, or none when its file is missing.
  std::optional<word::Document> OpenTemplate(const std::string& pTemplateName, Trace& trace);
  void FillFields(word::Document& document, const std::string& pArg, Trace& trace);
  void FillField(word::Document& document, const word::Field& field, const std::string& pArg, Trace& trace);
  // The value function's result, or none when it cannot be run or fails.
  std::optional<std::string> RunValueFunction(const std::string& module, const std::string& function,
                                              const std::string& args);
  bool RunFieldFunction(const std::string& module, const std::string& function,
                        const std::shared_ptr<FieldObject>& field, const std::string& args);
  bool Runs(const std::string& module) const;
  // Raises again the first template that could not be read, once a module call returned.
  void StopIfUnreadable() const;

  script::ModuleHost* host_ = nullptr;
  int depth_ = 0;  // sub-templates being filled inside one another
  std::set<std::string> notRun_;
  word::PackageLimits limits_;
  // The memory the templates of one filling share once parsed: the main template, every
  // sub-template open and every body added (limits_.memoryBytes).
  std::shared_ptr<xml::ParseBudget> budget_;
  std::optional<com::ComError> unreadable_;
  bool NotFileAsignShown = false;
};

}  // namespace docs
