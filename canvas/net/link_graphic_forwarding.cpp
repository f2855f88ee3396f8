/*
 * Wraps each link operation in `run`, which builds a location from the class name and the
 * operation's name and hands it, with a lambda, to com::WithLocation. The lambda makes the single
 * call into the General routines, and its result, if there is one, goes back to the caller. The
 * object's own state is two string views that no operation changes, so the object itself asks for
 * no order of calls.
 */
#include "net/link_graphic_forwarding.h"

#include "com/location.h"
#include "net/General.h"

namespace VireoCanvas {

namespace G = General;

// The deduced return type lets one template serve operations that give back a node, a number or
// nothing.
template <class Body>
decltype(auto) LinkGraphicForwarding::run(const char* operation, Body&& body) const {
  // A named local, so that the pointer from c_str() stays valid while the body runs.
  std::string location = " " + std::string(className_) + ".cLinkGraphic_" + operation + "() ";
  return com::WithLocation(location.c_str(), std::forward<Body>(body));
}

void LinkGraphicForwarding::ChangeDescription(const xml::Node& pLink, const xml::Node& pTextXML,
                                              diagram::FlowLink* oLinkFlow) const {
  run("ChangeDescription", [&] { G::gLinkChangeDescription(pLink, pTextXML, oLinkFlow); });
}

xml::Node LinkGraphicForwarding::Create(const std::string& pEntitiesPath, int32_t pId, int32_t pDstId) const {
  // `kind_` is only a view: the text behind it must outlive this object.
  return run("Create", [&] { return G::gLinkCreate(std::string(kind_), pEntitiesPath, pId, pDstId); });
}

void LinkGraphicForwarding::Draw(int32_t pEntityId, const xml::Node& pLink, diagram::FlowDiagram& pAddflow,
                                 bool pUseDiagramSettings) const {
  run("Draw", [&] { G::gLinkDraw(std::string(kind_), pEntityId, pLink, pAddflow, pUseDiagramSettings); });
}

int32_t LinkGraphicForwarding::GetStateId(const xml::Node& pLink) const {
  return run("GetStateId", [&] { return G::gLinkGetStateId(pLink); });
}

int32_t LinkGraphicForwarding::GetConditionId(const xml::Node& pLink) const {
  return run("GetConditionId", [&] { return G::gLinkGetConditionId(pLink); });
}

void LinkGraphicForwarding::SaveChanges(const xml::Node& pLink, const diagram::FlowLink& pLinkFlow,
                                        const std::string& pEntitiesPatternPath) const {
  run("SaveChanges", [&] { G::gLinkSaveChanges(pLink, pLinkFlow, pEntitiesPatternPath); });
}

xml::Node LinkGraphicForwarding::GetDocumentation(const xml::Node& pLink) const {
  return run("GetDocumentation", [&] { return G::gLinkGetDocumentation(pLink); });
}

xml::Node LinkGraphicForwarding::GetExtendedDocumentation(const xml::Node& pLink) const {
  return run("GetExtendedDocumentation", [&] { return G::gLinkGetExtendedDocumentation(pLink); });
}

xml::Node LinkGraphicForwarding::GetDescription(const xml::Node& pLink) const {
  return run("GetDescription", [&] { return G::gLinkGetDescription(pLink); });
}

// An error's location names GetShowTextStatus, although the routine called is
// gLinkGetShowTextValue.
int32_t LinkGraphicForwarding::GetShowTextStatus(const xml::Node& pLink) const {
  return run("GetShowTextStatus", [&] { return G::gLinkGetShowTextValue(pLink); });
}

void LinkGraphicForwarding::SetShowTextStatus(const xml::Node& pLink, int32_t pShowText) const {
  run("SetShowTextStatus", [&] { G::gLinkSetShowTextValue(pLink, pShowText); });
}

void LinkGraphicForwarding::SetLinkBusinessProcessData(const xml::Node& pLink, int32_t pSttId,
                                                       int32_t pConditionId) const {
  run("SetLinkBusinessProcessData", [&] { G::gLinkSetBusinessProcessData(pLink, pSttId, pConditionId); });
}

}  // namespace VireoCanvas
