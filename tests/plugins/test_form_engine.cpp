// The test plug-in: a form engine without a window whose answer a test scripts in its data
// folder (test_plugins.h tells the script). It records every call it gets.
#include <fstream>
#include <string>
#include <vector>

#include "com/DispatcherNotifier.h"
#include "com/cFormEngine.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "test_plugins.h"
#include "xml/xml.h"

namespace {

// A null parent gives a null node, so callers may pass `script_` even when no script was read.
// Only direct children count, and the first match wins.
xml::Node ChildElement(const xml::Node& parent, const std::string& name) {
  if (!parent) return {};
  for (const xml::Node& child : parent.childNodes())
    if (child.nodeType() == xml::NodeType::Element && child.nodeName() == name) return child;
  return {};
}

// The free definition of a data-exchange document: its root's first element other than Definition.
xml::Node FreeDefinitionOf(const xml::Node& root) {
  for (const xml::Node& child : root.childNodes())
    if (child.nodeType() == xml::NodeType::Element && child.nodeName() != "Definition") return child;
  return {};
}

// Puts `node` in place of `parent`'s child `old`, or appends it when there is none.
void ReplaceOrAppend(const xml::Node& parent, const xml::Node& node, const xml::Node& old) {
  // Replacing keeps the old child's place among its siblings; appending puts the node last.
  if (old)
    parent.replaceChild(node, old);
  else
    parent.appendChild(node);
}

// SetPathData has to come first, since the call log, the script and the received text all live in
// that folder. LoadForm then reads the script that steers the later calls; GetData merges it with
// what SetData kept.
class TestFormEngine : public cFormEngine {
 public:
  void SetPathData(const std::string& pPathData) override {
    // Record opens its file in `folder_`, so the folder is set before the call is recorded.
    folder_ = pPathData;
    Record("SetPathData");
  }

  bool LoadForm(std::shared_ptr<DispatcherNotifier> pNotifier, const xml::Node&,
                std::shared_ptr<const cSkin>) override {
    // On a first load the script is not read yet, so Record cannot find a scripted failure here;
    // ReadScript checks for Fail="LoadForm" itself once the script is there.
    Record("LoadForm");
    ReadScript();
    notifier_ = std::move(pNotifier);
    // Only the exact text "false" refuses the form; a missing attribute or any other text lets it
    // load.
    return !script_ || script_.getAttribute("LoadForm") != "false";
  }

  void SetData(const std::string& pData) override {
    // A scripted failure leaves here, before the text is kept or written, so kReceivedFile then
    // shows nothing of this call.
    Record("SetData");
    received_ = pData;
    std::ofstream(folder_ + "/" + testplugins::kReceivedFile, std::ios::binary | std::ios::trunc) << pData;
  }

  void SetActividadFinal() override { Record("SetActividadFinal"); }

  void ShowForm() override {
    Record("ShowForm");
    xml::Node result = script_ ? script_.selectSingleNode("Definition/Result") : xml::Node();
    // Without a scripted Result no button is raised, and ShowForm simply returns.
    if (result && notifier_) notifier_->ButtonClick(com::ToLong(result.text()));
  }

  std::string GetData() override {
    // Recording comes before the answer is built, so the list in the answer ends with GetData
    // itself.
    Record("GetData");
    // A scripted Document wins over everything else: its text goes out unparsed, which lets a test
    // hand the host malformed XML.
    if (xml::Node verbatim = ChildElement(script_, "Document")) return verbatim.text();
    return Answer();
  }

 protected:
  // The call is noted in memory and in the file before the Fail check, so a member that fails as
  // scripted still appears in both.
  void Record(const std::string& member) {
    calls_.push_back(member);
    std::ofstream log(folder_ + "/" + testplugins::kCallsFile, std::ios::app);
    log << member << "\n";
    if (!log) throw com::ComError(com::kPathFileAccessError, "The test plug-in cannot write to " + folder_);
    if (script_ && script_.getAttribute("Fail") == member)
      throw com::ComError(com::kInvalidProcedureCall, "The test plug-in fails in " + member + " as scripted");
  }

 private:
  void ReadScript() {
    std::string path = folder_ + "/" + testplugins::kScriptFile;
    // A folder without a script is a valid set-up; `script_` stays null and the readers of it fall
    // back to their defaults.
    if (!std::ifstream(path)) return;
    if (!scriptDocument_.load(path))
      throw com::ComError(
          com::kInvalidProcedureCall,
          "The test plug-in's script " + path + " does not parse: " + scriptDocument_.parseError().reason);
    script_ = scriptDocument_.documentElement();
    if (script_.getAttribute("Fail") == "LoadForm")
      throw com::ComError(com::kInvalidProcedureCall, "The test plug-in fails in LoadForm as scripted");
  }

  // The document SetData got, with the script's Definition children and free definition put in
  // and the calls listed at the end of the free definition.
  std::string Answer() {
    xml::Document answer;
    // When SetData never ran or got an empty text, the answer starts from a bare DataExchange
    // element.
    if (!answer.loadXML(received_.empty() ? std::string("<DataExchange/>") : received_))
      throw com::ComError(com::kInvalidProcedureCall,
                          "The test plug-in got no well-formed document: " + answer.parseError().reason);
    xml::Node root = answer.documentElement();
    xml::Node definition = ChildElement(root, "Definition");
    // A missing Definition goes in front of the root's other children; insertBefore with a null
    // first child would mean an empty root.
    if (!definition) definition = root.insertBefore(answer.createElement("Definition"), root.firstChild());
    // With a received Definition of Result 0 and Name A, and a scripted Result 1, the answer holds
    // Result 1 and still Name A. The fields are imported because they belong to the script's
    // document.
    if (xml::Node scripted = ChildElement(script_, "Definition"))
      for (const xml::Node& field : scripted.childNodes())
        if (field.nodeType() == xml::NodeType::Element)
          ReplaceOrAppend(definition, answer.importNode(field, true),
                          ChildElement(definition, field.nodeName()));
    xml::Node freeDefinition = FreeDefinitionOf(root);
    // The received free definition is replaced whatever its element name is, and the new one is
    // named FreeDefinition. The variable moves to the replacement so that the call list lands in
    // the tree that is returned.
    if (xml::Node scripted = ChildElement(script_, "FreeDefinition")) {
      xml::Node replacement = answer.importNode(scripted, true);
      ReplaceOrAppend(root, replacement, freeDefinition);
      freeDefinition = replacement;
    }
    if (!freeDefinition) freeDefinition = root.appendChild(answer.createElement("FreeDefinition"));
    xml::Node list = freeDefinition.appendChild(answer.createElement(testplugins::kCallsElement));
    // `calls_` is never cleared, so the list covers the engine's whole life, from SetPathData on.
    for (const std::string& call : calls_) list.appendChild(answer.createElement("Call")).setText(call);
    return root.xml();
  }

  std::string folder_;
  std::vector<std::string> calls_;
  std::string received_;
  xml::Document scriptDocument_;
  xml::Node script_;
  std::shared_ptr<DispatcherNotifier> notifier_;
};

#ifdef FUNCTION_LIBRARY
// The function library's engine: it also takes the process type whose functions it offers.
class TestFunctionEngine : public TestFormEngine {
 public:
  // The value is part of the recorded name, so a scripted failure must name both, as in
  // Fail="szTipoVertical=3".
  void SetszTipoVertical(const std::string& pValue) override {
    tipoVertical_ = pValue;
    Record("szTipoVertical=" + pValue);
  }
  std::string szTipoVertical() override { return tipoVertical_; }

 private:
  std::string tipoVertical_;
};
#endif

}  // namespace

#ifdef FUNCTION_LIBRARY
// One source builds two libraries; the macro FUNCTION_LIBRARY decides which engine this one
// exports.
FLOWQUILL_FORM_ENGINE_PLUGIN(TestFunctionEngine)
#else
FLOWQUILL_FORM_ENGINE_PLUGIN(TestFormEngine)
#endif
