// Nets that cannot be drawn whole: a document holding one is refused on open; one met later (an
// edit, a document made in memory) is shown with what can be drawn, and the user is told once.
#include <string>
#include <vector>

#include "cDocument.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "net/drawable_net.h"
#include "ui/ui_services.h"
#include "xml/keyed.h"

namespace {

// The text of the net's element, "" when it has none.
std::string NetText(const xml::Node& pNet, const char* pElement) {
  const xml::Node element = pNet.selectSingleNode(pElement);
  return element ? com::Trim(element.text()) : std::string();
}

}  // namespace

std::string cDocument::NetFaultsText(const xml::Node& pNet) const {
  const std::vector<VireoCanvas::DrawingFault> faults = VireoCanvas::DrawingFaults(pNet);
  if (faults.empty()) return std::string();
  std::string text = MsgDocNet + " " + NetText(pNet, "NetId") + " \"" + NetText(pNet, "Description") + "\":";
  for (size_t i = 0; i < faults.size(); ++i) {
    const bool duplicate = faults[i].kind == VireoCanvas::DrawingFault::Kind::DuplicateId;
    text += (i == 0 ? " " : ", ") + (duplicate ? MsgDocDuplicateId : MsgDocLinkToMissingEntity) + " " +
            faults[i].id;
  }
  return text;
}

void cDocument::RefuseUndrawableNets(const xml::Node& pNets, const std::string& pFile) const {
  for (const xml::Node& net : xml::ChildElements(pNets, "Net")) {
    const std::string faults = NetFaultsText(net);
    if (!faults.empty()) RaiseRefused(com::kInvalidProcedureCall, pFile, faults);
  }
}

void cDocument::TellUndrawableNet() {
  if (toldUndrawable_.contains(currentNetId_)) return;
  const std::string faults = NetFaultsText(net_);
  if (faults.empty()) return;
  toldUndrawable_.insert(currentNetId_);
  Ui().Inform(Title(), MsgDocNetDrawnInPart + " " + faults);
}
