/*
 * Loads a process definition and an instance log as XML, draws one net of the definition and marks
 * the nodes and links the log passed through. SetDefinition must come first, as it supplies the
 * nets that LoadNet searches; DrawInstancesForNet then draws a net and loads the log, which
 * AnimateInstancesForNet needs for its replay. The replay advances by Step calls from the owner's
 * timer, which the engine only switches on and off. Loading a definition, drawing a net or
 * clicking stops a running replay. A click never changes the net here: it becomes an event, and
 * the host decides what to show.
 */
#include "cEngine.h"

#include <cctype>

#include "General.h"
#include "cNet.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/net_values.h"
#include "trace_settings.h"
#include "ui/ui_services.h"
#include "xml/keyed.h"

namespace replay {

using com::WithLocation;
using VireoCanvas::General::gIdFromKey;
using VireoCanvas::General::gKeyFromId;

namespace {

constexpr std::string_view kRefinedActivity = "Refined_Activity";
constexpr int32_t kMsgNoRightForSubNet = 6300;

// Loads `data` into a fresh document: the file it names for load type 0, else the XML text. A
// document that does not parse raises the parser's code and reason, `procedure` after its place.
xml::Document LoadDocument(const std::string& data, int32_t loadType, const std::string& procedure) {
  xml::Document document;
  bool loaded = loadType != 0 ? document.loadXML(data) : document.load(data);
  if (!loaded) {
    const xml::ParseError& error = document.parseError();
    std::string place = "line " + std::to_string(error.line) + ", column " + std::to_string(error.linepos);
    throw com::ComError(error.errorCode != 0 ? error.errorCode : com::kInvalidProcedureCall, error.reason,
                        place + " - cEngine." + procedure + "() ");
  }
  return document;
}

// The number a log entry's text starts with; 0 when it starts with none or is missing.
int32_t LeadingNumber(const xml::Node& entry, const char* path) {
  // Lenient on purpose of its result: " 12abc" gives 12, "-5" gives -5, and "abc", a lone "-" or a
  // missing field gives 0.
  xml::Node field = entry.selectSingleNode(path);
  std::string text = field ? com::Trim(field.text()) : std::string();
  size_t end = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  size_t last = end + 9;  // nine digits always fit in 32 bits
  while (end < text.size() && end < last && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // After a lone sign end is 1 but the character before it is no digit, so the result is 0 and
  // ToLong is not given a bare sign.
  bool digits = end > 0 && std::isdigit(static_cast<unsigned char>(text[end - 1]));
  return digits ? com::ToLong(text.substr(0, end)) : 0;
}

// The log's entries in replay order; every id and status must be a number.
std::vector<AnimationEntry> ReplayEntries(const xml::Document& log) {
  std::vector<AnimationEntry> entries;
  for (const xml::Node& instance : log.selectNodes("/Instances/Instance")) {
    // The value is dropped; the read is there so that an instance without a numeric id is
    // rejected. The replay is stricter than the static marks, which read the same fields through
    // LeadingNumber.
    VireoCanvas::ReadNumber(instance, "InstanceId");
    for (const xml::Node& entity : instance.selectNodes("Entities/Entity"))
      entries.push_back(
          {VireoCanvas::ReadNumber(entity, "EntityId"), VireoCanvas::ReadNumber(entity, "Status")});
  }
  return entries;
}

}  // namespace

cEngine::~cEngine() {
  try {
    StopAnimation();
  } catch (const std::exception&) {
    // The control goes; a timer that cannot be switched off any more has nothing left to step.
  }
  // The subscription captures this engine, and the diagram belongs to someone else and may live
  // longer, so a click after this point must not find it.
  if (addFlow_) addFlow_->ClickEvent.Unsubscribe(clickToken_);
}

// Stops the replay first because it runs on the old diagram, then moves the click subscription.
// Null is allowed and leaves the engine without a diagram until the next call.
void cEngine::setAddFlow(diagram::FlowDiagram* pDiagram) {
  StopAnimation();
  if (addFlow_) addFlow_->ClickEvent.Unsubscribe(clickToken_);
  addFlow_ = pDiagram;
  if (addFlow_) clickToken_ = addFlow_->ClickEvent.Subscribe([this] { AddFlow_Click(); });
}

std::string cEngine::GetDefaultDescription() const {
  return WithLocation(" cEngine.GetDefaultDescription() ", [&] {
    // The empty language selects the default entry, or else the first one.
    return General::DescriptionText(VireoCanvas::NeedNode(nodBusinessProcess_), "", true);
  });
}

void cEngine::SetDefinition(const std::string& pDefinition, int32_t pLoadData) {
  WithLocation(" cEngine.SetDefinition() ", [&] {
    StopAnimation();
    // The new document replaces the old only once it has parsed. The steps after it can still
    // raise, for instance without a Nets element, and the new document is then already in place.
    domDefinition_ = LoadDocument(pDefinition, pLoadData, "SetDefinition");
    strXmlDefinition_ = domDefinition_.xml();
    nodNets_ = VireoCanvas::NeedNode(domDefinition_.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets"));
    // The starting net is the one without a parent, stored with NetParentId 0.
    nodCurrentNet_ = VireoCanvas::NeedNode(xml::FindKeyed(nodNets_, "Net", "NetParentId", "0"));
    lngCurrentNetId_ = cNet().GetId(nodCurrentNet_.cloneNode(true));
    // May be null without an error here; the description and the rights check demand it when they
    // are used.
    nodBusinessProcess_ = domDefinition_.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess");
  });
}

void cEngine::LoadNet(int32_t pNetId) {
  WithLocation(" cEngine.LoadNet() ", [&] {
    // Cleared first, so an unknown id leaves no current net instead of the previous one, and a
    // DrawNet that follows fails in NeedNode before it clears the picture.
    nodCurrentNet_ = {};
    for (const xml::Node& net : xml::ChildElements(VireoCanvas::NeedNode(nodNets_), "Net"))
      if (VireoCanvas::ReadNumber(net, "NetId") == pNetId) {
        nodCurrentNet_ = net;
        break;
      }
    lngCurrentNetId_ = pNetId;
  });
}

diagram::FlowDiagram& cEngine::diagram() const { return VireoCanvas::Need(addFlow_); }

void cEngine::DrawNet() {
  WithLocation(" cEngine.DrawNet() ", [&] {
    // A nested call while a drawing is under way is refused, and Step does nothing during that
    // time. Done resets the flag on every way out, errors included, or the engine would refuse all
    // later drawings.
    if (drawing_) com::Raise(com::kInvalidProcedureCall);
    StopAnimation();
    drawing_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{drawing_};
    diagram::FlowDiagram& flow = diagram();
    diagram::FlowDiagram& pictures = VireoCanvas::Need(addFlowGraphic_);
    // Fetched before the diagram is emptied, so a missing net raises with the old picture still
    // there.
    const xml::Node& net = VireoCanvas::NeedNode(nodCurrentNet_);
    flow.selectAll();
    flow.deleteSelection();
    flow.Refresh();
    // Colour and zoom are read from copies of the net, while Draw gets the net itself. The zoom is
    // reset to the net's stored value at each drawing.
    flow.setBackColor(cNet().GetNetBackColor(net.cloneNode(true)));
    flow.setXZoom(cNet().GetNetZoomValue(net.cloneNode(true)));
    flow.setYZoom(cNet().GetNetZoomValue(net.cloneNode(true)));
    cNet().Draw(flow, net, pictures, languageId_);
    HideEntitiesForRights();
    flow.Refresh();
  });
}

bool cEngine::HaveRightForView(const std::string& pProfileId, int32_t pNetId, int32_t pEntityId) const {
  return WithLocation(" cEngine.HaveRightForView() ", [&] {
    // Follows Profiles, Profile, Entities, Entity, Rights and Right, and a gap at any step means
    // no right. The entity must match on both ids: a right for entity 7 in net 2 does not count
    // for entity 7 in net 3.
    xml::Node profiles = VireoCanvas::NeedNode(nodBusinessProcess_).selectSingleNode("Profiles");
    xml::Node profile = profiles ? xml::FindKeyed(profiles, "Profile", "PrfId", pProfileId) : xml::Node();
    xml::Node entities = profile ? profile.selectSingleNode("Entities") : xml::Node();
    std::string entityId = std::to_string(pEntityId);
    std::string netId = std::to_string(pNetId);
    xml::Node entity = entities
                           ? xml::FindKeyed(entities, "Entity", {{"EntityId", entityId}, {"NetId", netId}})
                           : xml::Node();
    xml::Node rights = entity ? entity.selectSingleNode("Rights") : xml::Node();
    return rights && xml::FindKeyed(rights, "Right", "Type", "ViewInTrace");
  });
}

void cEngine::HideEntitiesForRights() {
  WithLocation(" cEngine.HideEntitiesForRights() ", [&] {
    // Nothing is removed: a frame the profile may not view is brought to the front, over what it
    // encloses. The frames are collected first so that the z-order does not change while the nodes
    // are being walked.
    std::vector<diagram::FlowNode*> hidden;
    for (diagram::FlowNode& node : diagram().nodes())
      if (node.Tag() == "Organizational_Frame" &&
          !HaveRightForView(profileId_, lngCurrentNetId_, gIdFromKey(node.Key())))
        hidden.push_back(&node);
    for (diagram::FlowNode* node : hidden) node->zOrder(diagram::kZOrderFront);
  });
}

void cEngine::DrawInstancesForNet(const std::string& pData, int32_t pLoadType, int32_t pNetId) {
  WithLocation(" cEngine.DrawInstancesForNet() ", [&] {
    // The net is drawn before the log is parsed. If the log does not load, the net stands without
    // marks and an earlier log stays the one used for a replay.
    LoadNet(pNetId);
    DrawNet();
    if (pLoadType != 0) {
      debugBox("DrawInstances - String");
      debugBox(pData);
    }
    domInstances_ = LoadDocument(pData, pLoadType, "DrawInstancesForNet");
    instancesLoaded_ = true;
    strXmlInstances_ = domInstances_.xml();
    // Nodes before links, because markLinks finds the visited nodes by the marks that markNodes
    // set.
    markNodes();
    diagram().Refresh();
    markLinks();
    diagram().Refresh();
  });
}

void cEngine::markNodes() {
  const TraceSettings& settings = SharedTraceSettings();
  for (const xml::Node& instance : domInstances_.selectNodes("//Instance"))
    for (const xml::Node& entity : instance.selectNodes("Entities/Entity")) {
      // Entries for entities that have no node on this net are skipped, so one log can cover
      // several nets.
      diagram::FlowNode* node = diagram().nodes().find(gKeyFromId(LeadingNumber(entity, "EntityId")));
      if (!node) continue;
      // Status 1 gives the starting colour, anything else the finishing one. Later entries
      // overwrite earlier ones: an entity logged with 1 and then 2 ends in the finishing colour.
      bool started = LeadingNumber(entity, "Status") == 1;
      SetTraceMark(*node, started ? settings.TraceColorInit : settings.TraceColorFinish);
    }
}

void cEngine::markLinks() {
  const TraceSettings& settings = SharedTraceSettings();
  for (diagram::FlowNode& node : diagram().nodes()) {
    // Width and colour together serve as the visited flag, so the settings must not change between
    // markNodes and this loop.
    if (node.DrawWidth() != settings.TraceDrawWidth || node.DrawColor() != settings.TraceColorFinish)
      continue;
    for (diagram::FlowLink& link : node.OutLinks())
      if (IsVisited(link.Dst())) SetTraceMark(link, settings.TraceColorFinish);
    for (diagram::FlowLink& link : node.InLinks()) {
      // A refined activity is marked through its visited successor, together with the link between
      // them, even when the log has no entry for it.
      if (link.Org().Tag() != kRefinedActivity) continue;
      SetTraceMark(link, settings.TraceColorFinish);
      SetTraceMark(link.Org(), settings.TraceColorFinish);
    }
  }
}

void cEngine::AnimateInstancesForNet() {
  WithLocation(" cEngine.AnimateInstancesForNet() ", [&] {
    if (!instancesLoaded_) com::Raise(com::kObjectNotSet);
    std::vector<AnimationEntry> entries;
    // The log is read in full before anything is redrawn, so a bad number leaves the picture as it
    // was.
    try {
      entries = ReplayEntries(domInstances_);
    } catch (const com::ComError& e) {
      if (ui_)
        ui_->ShowMessage({ui::Icon::Critical, ui::Buttons::Ok, std::nullopt, "",
                          "Error.\nDesc: " + e.description() + "\nSource: " + e.source()});
      throw;
    }
    LoadNet(lngCurrentNetId_);
    // DrawNet resets the zoom to the net's own. With the viewer at 150 and the net stored at 100,
    // the replay would jump to 100 without this.
    int32_t zoom = diagram().xZoom();
    DrawNet();
    diagram().setXZoom(zoom);
    diagram().setYZoom(zoom);
    if (animation_.Start(diagram(), std::move(entries))) switchTimer(true);
  });
}

void cEngine::Step() {
  // A tick can still arrive while a net is being drawn or after the replay ended; it is ignored.
  if (drawing_ || !animation_.Running()) return;
  if (!animation_.Step()) switchTimer(false);
}

void cEngine::StopAnimation() {
  // With no replay running the timer switch is not touched, which lets the other methods call this
  // freely.
  if (!animation_.Running()) return;
  animation_.Stop();
  switchTimer(false);
}

void cEngine::switchTimer(bool pOn) {
  if (timer_) timer_(pOn);
}

void cEngine::debugBox(const std::string& pText) const {
  if (SharedTraceSettings().Debug && ui_) ui_->ShowMessage({.text = pText});
}

void cEngine::AddFlow_Click() {
  WithLocation(" cEngine.AddFlow_Click() ", [&] {
    // Stops the replay before reading the selection. A selected node takes precedence over a
    // selected link, and with neither the click counts as one on the diagram.
    StopAnimation();
    diagram::FlowLink* link = diagram().SelectedLink();
    diagram::FlowNode* node = diagram().SelectedNode();
    if (node && node->Tag() == kRefinedActivity) {
      RefinedActivityClick(*node);
    } else if (node && (node->Tag() == "InputEntity" || node->Tag() == "OutputEntity")) {
      GoToParentNet();
    } else if (node) {
      EntityClickEvent.Raise(lngCurrentNetId_, gIdFromKey(node->Key()), node->Tag());
    } else if (!link) {
      DiagramClickEvent.Raise(lngCurrentNetId_);
    } else {
      LinkClickEvent.Raise(lngCurrentNetId_, gIdFromKey(link->Org().Key()), link->Org().Tag(),
                           gIdFromKey(link->Dst().Key()), link->Dst().Tag());
    }
  });
}

void cEngine::RefinedActivityClick(const diagram::FlowNode& pNode) {
  int32_t entityId = gIdFromKey(pNode.Key());
  // The test is repeated here, although debugBox makes it too, so that the extra rights lookup
  // runs only in debug mode.
  if (SharedTraceSettings().Debug) {
    debugBox("intValidateProfRights =  " + std::to_string(intValidateProfRights_));
    bool right = HaveRightForView(profileId_, lngCurrentNetId_, entityId);
    debugBox("HaveRightForView(" + profileId_ + " , " + std::to_string(lngCurrentNetId_) + " , " +
             std::to_string(entityId) + ") : " + (right ? "True" : "False"));
  }
  // Rights count only when validation is set to 1; with any other value the sub net opens for
  // every profile. A refusal raises message 6300 instead of an error.
  if (intValidateProfRights_ != 1 || HaveRightForView(profileId_, lngCurrentNetId_, entityId)) {
    xml::Node net = VireoCanvas::NeedNode(nodCurrentNet_).cloneNode(true);
    GoToNetEvent.Raise(cNet().EntityGetSubNetId(net, pNode.Key(), std::string(kRefinedActivity)));
  } else {
    ShowMsgIdEvent.Raise(kMsgNoRightForSubNet);
  }
}

void cEngine::GoToParentNet() {
  WithLocation(" cEngine.GoToParentNet() ", [&] {
    GoToNetEvent.Raise(cNet().GetParentNetId(VireoCanvas::NeedNode(nodCurrentNet_).cloneNode(true)));
  });
}

}  // namespace replay
