#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "com/event.h"
#include "trace_animation.h"
#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
class FlowNode;
}  // namespace diagram

namespace ui {
class UiServices;
}

namespace replay {

// The worker behind the trace control: holds a process definition and an instances log, draws
// one net of the definition on the control's diagram, marks what the instances passed through
// (at once, or replayed blink by blink), applies a profile's view rights, and turns clicks on
// the diagram into navigation requests and click events. It never changes the net on a
// navigation request: it raises GoToNetEvent and the host decides what to draw.
//
// The control hands over its visible diagram (whose clicks the engine handles), its hidden
// picture diagram and its animation timer (a switch; the timer's ticks call Step). Both
// diagrams and the timer must outlive the engine. A new drawing, a new definition, a click and
// the engine's end stop a running replay first; drawing is never re-entered.
class cEngine {
 public:
  cEngine() = default;
  ~cEngine();
  cEngine(const cEngine&) = delete;
  cEngine& operator=(const cEngine&) = delete;

  diagram::FlowDiagram* AddFlowGraphic() const { return addFlowGraphic_; }
  void setAddFlowGraphic(diagram::FlowDiagram* pDiagram) { addFlowGraphic_ = pDiagram; }
  const std::string& strXmlBusinessProcessDefinition() const { return strXmlDefinition_; }
  void setStrXmlBusinessProcessDefinition(const std::string& pText) { strXmlDefinition_ = pText; }
  const std::string& strXmlInstancesLog() const { return strXmlInstances_; }
  void setStrXmlInstancesLog(const std::string& pText) { strXmlInstances_ = pText; }
  const xml::Document& DomDefinition() const { return domDefinition_; }
  void setDomDefinition(const xml::Document& pDocument) { domDefinition_ = pDocument; }
  const xml::Document& DomInstances() const { return domInstances_; }
  void setDomInstances(const xml::Document& pDocument) { domInstances_ = pDocument; }
  // 1: opening a refined activity's sub-net needs the profile's "ViewInTrace" right.
  int16_t intValidateProfRights() const { return intValidateProfRights_; }
  void setIntValidateProfRights(int16_t pValue) { intValidateProfRights_ = pValue; }
  // The steps counted in the current blink.
  int32_t intAnimateTicks() const { return animation_.Ticks(); }
  // The control's animation timer, switched on while a replay runs.
  void setoTimer(std::function<void(bool pEnabled)> pSwitch) { timer_ = std::move(pSwitch); }
  diagram::FlowDiagram* AddFlow() const { return addFlow_; }
  // Handles the diagram's clicks from now on.
  void setAddFlow(diagram::FlowDiagram* pDiagram);
  // Where the debug boxes and the replay's error box are shown; none shows nothing.
  void setUiServices(ui::UiServices* pUi) { ui_ = pUi; }

  // The business process's description in its default language (or its first one).
  std::string GetDefaultDescription() const;
  // Draws net `pNetId` and marks what the log `pData` (a file path for load type 0, else the
  // XML itself) passed through: nodes by their last entry, then the links of finished nodes.
  void DrawInstancesForNet(const std::string& pData, int32_t pLoadType, int32_t pNetId);
  // Draws the current net again, keeping the viewer's zoom, and starts replaying the last log
  // loaded; the timer's ticks carry it on. A log that names an entity or a status that is not a
  // number is refused before anything blinks.
  void AnimateInstancesForNet();
  // One tick of the animation timer: one step of the replay, switching the timer off when the
  // replay ends. Ignored while a net is being drawn.
  void Step();
  bool Animating() const { return animation_.Running(); }
  // Ends a running replay where it is and switches the timer off.
  void StopAnimation();

  const std::string& ProfileId() const { return profileId_; }
  void setProfileId(const std::string& pValue) { profileId_ = pValue; }
  const std::string& LanguageId() const { return languageId_; }
  void setLanguageId(const std::string& pValue) { languageId_ = pValue; }

  // Loads the definition (a file path for load type 0, else the XML itself) and takes its top
  // net as the current one; nothing is drawn.
  void SetDefinition(const std::string& pDefinition, int32_t pLoadData);

  // GoToNet (net id); EntityClick (net id, entity id, kind); LinkClick (net id, origin id and
  // kind, destination id and kind); DiagramClick (net id); ShowMsgId (6300: the profile may not
  // open the clicked refined activity's sub-net).
  com::Event<int32_t> GoToNetEvent;
  com::Event<int32_t, int32_t, const std::string&> EntityClickEvent;
  com::Event<int32_t, int32_t, const std::string&, int32_t, const std::string&> LinkClickEvent;
  com::Event<int32_t> DiagramClickEvent;
  com::Event<int32_t> ShowMsgIdEvent;

 private:
  bool HaveRightForView(const std::string& pProfileId, int32_t pNetId, int32_t pEntityId) const;
  void HideEntitiesForRights();
  void LoadNet(int32_t pNetId);
  void DrawNet();
  void AddFlow_Click();
  void RefinedActivityClick(const diagram::FlowNode& pNode);
  void GoToParentNet();
  void markNodes();
  void markLinks();
  void switchTimer(bool pOn);
  void debugBox(const std::string& pText) const;
  diagram::FlowDiagram& diagram() const;

  diagram::FlowDiagram* addFlowGraphic_ = nullptr;
  diagram::FlowDiagram* addFlow_ = nullptr;
  std::string strXmlDefinition_;
  std::string strXmlInstances_;
  xml::Document domDefinition_;
  xml::Document domInstances_;
  bool instancesLoaded_ = false;
  int16_t intValidateProfRights_ = 0;
  std::function<void(bool)> timer_;
  ui::UiServices* ui_ = nullptr;
  std::string profileId_;
  std::string languageId_;
  int32_t lngCurrentNetId_ = 0;
  xml::Node nodNets_;
  xml::Node nodCurrentNet_;
  xml::Node nodBusinessProcess_;
  TraceAnimation animation_;
  bool drawing_ = false;
  int clickToken_ = 0;
};

}  // namespace replay
