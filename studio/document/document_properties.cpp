// The property editor of what is selected on the diagram: the process's when nothing is, the
// text dialog for a note or a free text, the editor of the shape's kind otherwise. The editors
// write their own changes into the process model; after an OK that changed something the
// document brings the net and the diagram in line with them. A shape that stands for no
// activity, state or sub-process of the process opens no editor, nor does a sub-process whose
// state the process lacks, nor the process's own properties when the top net lacks its title:
// the user is told so.
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "activity_editor_state.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cCondition.h"
#include "cDocument.h"
#include "cProfiles.h"
#include "cState.h"
#include "cStates.h"
#include "cSubProcess.h"
#include "cSubProcesses.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "net/cNet.h"
#include "net/description_text.h"
#include "net/net_lookup.h"
#include "property_editors.h"
#include "xml/keyed.h"

namespace {

namespace General = VireoStudio::General;

constexpr const char* kFileNamePath = "/BPDefinition/Properties/FileName";

bool IsActivityKind(const std::string& pKind) {
  return pKind == "Activity" || pKind == "FinalActivity" || pKind == "Initial_Activity" ||
         pKind == "External_Process";
}

xml::Node DeepCopy(const xml::Node& pNode) { return pNode ? pNode.cloneNode(true) : xml::Node(); }

std::string XmlOf(const xml::Node& pNode) { return pNode ? pNode.xml() : std::string(); }

// The document and the texts an editor works on, as they stood when it opened: an OK that leaves
// both as they were is no edit, so nothing is redrawn, marked or taken as an undo step.
class EditorBaseline {
 public:
  EditorBaseline(const xml::Document& pDocument, const xml::Node& pTexts)
      : document_(pDocument.xml()), texts_(XmlOf(pTexts)) {}
  bool Kept(const xml::Document& pDocument, const xml::Node& pTexts) const {
    return XmlOf(pTexts) == texts_ && pDocument.xml() == document_;
  }

 private:
  std::string document_;
  std::string texts_;
};

}  // namespace

VireoStudio::PropertyEditors& cDocument::Editors() const {
  if (!propertyEditors_) throw com::ComError(com::kObjectNotSet, "There are no property editors");
  return *propertyEditors_;
}

bool cDocument::EditBPProperties() {
  return com::WithLocation(" cDocument.EditBPProperties() ", [&] {
    const std::vector<diagram::FlowNode*> selected = Window().Diagram().SelNodes();
    if (selected.empty()) return EditProcessProperties();
    if (selected.size() > 1) return false;
    diagram::FlowNode& shape = *selected.front();
    const std::string kind = shape.Tag();
    if (kind == "Note" || kind == "FreeEntity") return ShapeTextDialog && ShapeTextDialog();
    const int32_t entityId = General::GetNumberFromKey(shape.Key());
    const auto description = [&] { return DeepCopy(cNet().GetEntityDescription(net_, entityId, kind)); };
    if (IsActivityKind(kind)) return EditActivityShape(shape, entityId, description());
    if (kind == "Refined_Activity" || kind == "Organizational_Frame")
      return EditProfilesShape(shape, entityId, description());
    if (kind == "State") return EditStateShape(shape, entityId, description());
    if (kind == "Subprocess") return EditSubProcessShape(shape, entityId, description());
    return false;
  });
}

bool cDocument::EditActivityShape(diagram::FlowNode& pShape, int32_t pEntityId,
                                  const xml::Node& pDescription) {
  const diagram::Picture before = pShape.Picture();
  const int32_t activityId = cNet().GetEntityActId(net_, pEntityId, pShape.Tag());
  const std::shared_ptr<cActivities> activities = process_->GetActivities();
  const std::string key = com::ToText(activityId);
  if (activityId == 0 || !activities->ExistActivity(key))
    return ShowNoModelObject(pShape, MsgDocShapeWithoutActivity);
  const std::shared_ptr<cActivity> activity = activities->GetActivity(key);
  const bool wasAutomatic = activity->GetExecutionType() == "A";
  const bool hadDispatchers = VireoStudio::ExistDispatchers(*activity);

  VireoStudio::ActivityEditing editing;
  editing.oEntityDescription = DeepCopy(pDescription);
  editing.oDocLanguages = GetLanguagesAvailablesforDoc();
  editing.oAttributes = process_->GetAttributes();
  editing.oStates = process_->GetStates();
  editing.oSubProcesses = process_->GetSubProcesses();
  editing.oActivities = activities;
  editing.oBusinessProcess = process_;
  editing.IsExternalProcess = pShape.Tag() == "External_Process";
  editing.ActivityId = activityId;
  const EditorBaseline baseline(dom_, editing.oEntityDescription);
  Editors().EditActivity(editing);
  if (editing.Cancelado || baseline.Kept(dom_, editing.oEntityDescription)) return false;

  ChangeEntityText(editing.oEntityDescription);
  ShowDispatcherPicture(pShape, editing.ExistDispatchersInActivity, before, hadDispatchers);
  ShowExecutionFill(pShape, wasAutomatic);
  return true;
}

bool cDocument::ShowNoModelObject(const diagram::FlowNode& pShape, const std::string& pMessage) {
  Ui().Inform(Title(), pMessage + " " + com::Trim(pShape.Text()));
  return false;
}

void cDocument::ShowDispatcherPicture(diagram::FlowNode& pShape, bool pHasDispatchers,
                                      const diagram::Picture& pBefore, bool pHadDispatchers) {
  if (pHasDispatchers) {
    // A shape drawn as a bare picture gets its pattern's look back first, within the edit's one
    // undo step.
    if (pShape.Transparent() && pShape.DrawStyle() == diagram::kDrawNone) ApplyDefaultLook(false);
    const diagram::Picture dispatcher = Window().ProcessImage();
    PutPictureDispatcher(&dispatcher);
  } else if (!pBefore.isEmpty() && !pHadDispatchers) {
    pShape.setPicture(pBefore);
  } else {
    PutPictureDispatcher(nullptr);
  }
}

// The editor holds the profiles only while it is open, and hands them over through the call
// back; an organisational frame's rights go to the process however the editor closed.
bool cDocument::EditProfilesShape(diagram::FlowNode& pShape, int32_t pEntityId,
                                  const xml::Node& pDescription) {
  const bool frame = pShape.Tag() == "Organizational_Frame";
  const cNet net;
  VireoStudio::ProfilesEditing editing;
  editing.oEntityDescription = DeepCopy(pDescription);
  editing.oDocLanguages = GetLanguagesAvailablesforDoc();
  editing.Profiles = GetProfilesFromTree();
  editing.NetId = net.GetId(net_);
  editing.EntityId = pEntityId;
  editing.SubNetId = net.EntityGetSubNetId(net_, General::MakeKey(pEntityId), pShape.Tag());
  editing.UpdateProfiles = [this](const std::shared_ptr<cProfiles>& pProfiles) {
    TakeEditorProfiles(pProfiles);
  };
  const EditorBaseline baseline(dom_, editing.oEntityDescription);
  if (frame)
    Editors().EditOrgFrame(editing);
  else
    Editors().EditRefinedActivity(editing);
  if (frame && editing.Profiles) process_->SetProfilesXML(editing.Profiles->GetProfilesXML());
  if (editing.Cancelado || baseline.Kept(dom_, editing.oEntityDescription)) return false;
  ChangeEntityText(editing.oEntityDescription);
  return true;
}

void cDocument::TakeEditorProfiles(const std::shared_ptr<cProfiles>& pProfiles) {
  com::WithLocation(" cDocument.UpdateProfiles() ", [&] {
    if (!pProfiles) com::Raise(com::kObjectNotSet);
    process_->SetProfilesXML(pProfiles->GetProfilesXML());
    ActualizarEntidades();
  });
}

bool cDocument::EditStateShape(diagram::FlowNode& pShape, int32_t pEntityId, const xml::Node& pDescription) {
  VireoStudio::StateEditing editing;
  const int32_t stateId = cNet().GetEntityStateId(net_, pEntityId, pShape.Tag());
  if (stateId == 0 || !process_->GetStates()->GetState(com::ToText(stateId)))
    return ShowNoModelObject(pShape, MsgDocShapeWithoutState);
  editing.oEntityDescription = DeepCopy(pDescription);
  editing.oDocLanguages = GetLanguagesAvailablesforDoc();
  editing.oAttributes = process_->GetAttributes();
  editing.oStates = process_->GetStates();
  editing.StateId = stateId;
  const EditorBaseline baseline(dom_, editing.oEntityDescription);
  Editors().EditState(editing);
  if (editing.Cancelado || baseline.Kept(dom_, editing.oEntityDescription)) return false;
  ShowStateEdit(pShape, editing.oEntityDescription, stateId);
  return true;
}

bool cDocument::EditSubProcessShape(diagram::FlowNode& pShape, int32_t pEntityId,
                                    const xml::Node& pDescription) {
  VireoStudio::SubProcessEditing editing;
  const int32_t subProcessId = cNet().GetEntitySubProId(net_, pEntityId, pShape.Tag());
  const std::shared_ptr<cSubProcesses> subProcesses = process_->GetSubProcesses();
  const std::shared_ptr<cSubProcess> subProcess =
      subProcessId == 0 ? nullptr : subProcesses->GetSubProcess(com::ToText(subProcessId));
  if (!subProcess) return ShowNoModelObject(pShape, MsgDocShapeWithoutSubProcess);
  const int32_t stateId = subProcess->GetSubProcessStateId();
  if (!process_->GetStates()->GetState(com::ToText(stateId)))
    return ShowNoModelObject(pShape, MsgDocSubProcessWithoutState);
  editing.oEntityDescription = DeepCopy(pDescription);
  editing.oDocLanguages = GetLanguagesAvailablesforDoc();
  editing.oAttributes = process_->GetAttributes();
  editing.oStates = process_->GetStates();
  editing.StateId = stateId;
  editing.oSubProcesses = subProcesses;
  editing.SubprocessId = subProcessId;
  const EditorBaseline baseline(dom_, editing.oEntityDescription);
  Editors().EditSubProcess(editing);
  if (editing.Cancelado || baseline.Kept(dom_, editing.oEntityDescription)) return false;
  ShowStateEdit(pShape, editing.oEntityDescription, stateId);
  return true;
}

void cDocument::ShowStateEdit(diagram::FlowNode& pShape, const xml::Node& pText, int32_t pStateId) {
  ChangeEntityText(pText);
  changed_ = true;
  const cNet net;
  if (const std::shared_ptr<cState> state = process_->GetStates()->GetState(com::ToText(pStateId)))
    for (const std::shared_ptr<cCondition>& condition : state->GetConditionsAsCollection())
      net.ChangeLinkText(nets_, net_, condition->GetDescription(), pStateId, condition->GetConditionId());
  net.RefreshLinkText(net_, pShape);
  RetitleDocumentation({&pShape});
  Window().Diagram().Refresh();
}

// The process's texts are those of the top net's title, whatever net is shown; the diagram and
// the title bar change only while the top net is shown.
bool cDocument::EditProcessProperties() {
  const cNet net;
  const xml::Node topNet = VireoCanvas::NetById(nets_, rootNetId_);
  if (!topNet) throw com::ComError(com::kObjectNotSet, "The document has no net " + com::ToText(rootNetId_));
  const xml::Node title =
      xml::FindKeyed(topNet.selectSingleNode("Entities"), "Entity", "Type", "TitleEntity");
  if (!title) {
    Ui().Inform(Title(), MsgDocNetWithoutTitle + " " + com::Trim(net.GetDescription(topNet)));
    return false;
  }
  const int32_t titleId = com::ToLong(title.selectSingleNode("EntityId").text());
  VireoStudio::ProcessEditing editing;
  editing.oEntityDescription = DeepCopy(net.GetEntityDescription(topNet, titleId, "TitleEntity"));
  editing.oDocLanguages = GetLanguagesAvailablesforDoc();
  editing.oBusinessProcess = process_;
  const xml::Node fileName = dom_.selectSingleNode(kFileNamePath);
  editing.DocumentFileName = fileName ? fileName.text() : std::string();
  const EditorBaseline baseline(dom_, editing.oEntityDescription);
  Editors().EditProcess(editing);
  if (editing.Cancelado || baseline.Kept(dom_, editing.oEntityDescription)) return false;

  net.ChangeTitleSubNet(topNet, DeepCopy(editing.oEntityDescription));
  if (currentNetId_ == rootNetId_) {
    const std::string text = VireoCanvas::BlockDefaultText(editing.oEntityDescription);
    diagram::FlowDiagram& flow = Window().Diagram();
    if (diagram::FlowNode* shape = flow.nodes().find(General::MakeKey(titleId))) {
      shape->setText(text);
      RetitleDocumentation({shape});
    }
    flow.Refresh();
    Window().SetNetTitle(text + "  ");
  }
  Window().RefreshNets(nets_, currentNetId_);
  Window().SelectNet(currentNetId_);
  changed_ = true;
  return true;
}
