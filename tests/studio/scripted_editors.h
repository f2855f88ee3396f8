#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "property_editors.h"
#include "xml/xml.h"

namespace studio_test {

// Property editors that record which editor was opened with what, and answer as their script
// says: by default each cancels. An `answer` may change the request (its texts, Cancelado, its
// answers) and the model it was given, as the editor's OK would.
class ScriptedPropertyEditors : public VireoStudio::PropertyEditors {
 public:
  void EditActivity(VireoStudio::ActivityEditing& pEditing) override {
    run("Activity", activity, pEditing);
    activities.push_back(pEditing);
  }
  void EditRefinedActivity(VireoStudio::ProfilesEditing& pEditing) override {
    run("RefinedActivity", profiles, pEditing);
    profileRequests.push_back(pEditing);
  }
  void EditOrgFrame(VireoStudio::ProfilesEditing& pEditing) override {
    run("OrgFrame", profiles, pEditing);
    profileRequests.push_back(pEditing);
  }
  void EditState(VireoStudio::StateEditing& pEditing) override {
    run("State", state, pEditing);
    states.push_back(pEditing);
  }
  void EditSubProcess(VireoStudio::SubProcessEditing& pEditing) override {
    run("SubProcess", subProcess, pEditing);
    subProcesses.push_back(pEditing);
  }
  void EditProcess(VireoStudio::ProcessEditing& pEditing) override {
    run("Process", process, pEditing);
    processes.push_back(pEditing);
  }
  std::optional<xml::Node> EditText(const xml::Node& pText, const xml::Node&) override {
    opened.push_back("Text");
    if (!text) return std::nullopt;
    const xml::Node copy = pText.cloneNode(true);
    text(copy);
    return copy;
  }

  // Which editors were opened, in order.
  std::vector<std::string> opened;
  std::function<void(VireoStudio::ActivityEditing&)> activity;
  std::function<void(VireoStudio::ProfilesEditing&)> profiles;
  std::function<void(VireoStudio::StateEditing&)> state;
  std::function<void(VireoStudio::SubProcessEditing&)> subProcess;
  std::function<void(VireoStudio::ProcessEditing&)> process;
  // Set: the text editor confirms the copy after this changed it; unset, it cancels.
  std::function<void(const xml::Node&)> text;
  // The requests as the editors answered them.
  std::vector<VireoStudio::ActivityEditing> activities;
  std::vector<VireoStudio::ProfilesEditing> profileRequests;
  std::vector<VireoStudio::StateEditing> states;
  std::vector<VireoStudio::SubProcessEditing> subProcesses;
  std::vector<VireoStudio::ProcessEditing> processes;

 private:
  template <class Editing>
  void run(const char* pName, const std::function<void(Editing&)>& pAnswer, Editing& pEditing) {
    opened.push_back(pName);
    if (pAnswer) pAnswer(pEditing);
  }
};

}  // namespace studio_test
