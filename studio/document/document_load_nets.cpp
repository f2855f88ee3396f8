// The nets a document must have to be opened: each of its own id, their parent chains ending,
// and a root net; and the model's objects, each of its own id in its collection.
#include <optional>
#include <string>
#include <vector>

#include "cDocument.h"
#include "com/com_error.h"
#include "graph_lookup.h"
#include "model_ids.h"

namespace {

// A net as the report names it: its id as written and its description, `3 "Review"`.
std::string NetName(const xml::Node& pNet) {
  const xml::Node id = pNet.selectSingleNode("NetId");
  const xml::Node description = pNet.selectSingleNode("Description");
  std::string name = id ? id.text() : std::string("?");
  if (description && !description.text().empty()) name += " \"" + description.text() + "\"";
  return name;
}

std::string NetNames(const std::vector<xml::Node>& pNets) {
  std::string names;
  for (const xml::Node& net : pNets) names += (names.empty() ? "" : ", ") + NetName(net);
  return names;
}

}  // namespace

// Ids come first: with two nets of one id, a parent chain or the root could be either.
void cDocument::RefuseDamagedNets(const xml::Node& pNets, const std::string& pFile) const {
  if (const std::vector<xml::Node> shared = VireoStudio::Graph::FirstSharedNetId(pNets); !shared.empty())
    RaiseRefused(com::kInvalidProcedureCall, pFile,
                 MsgDocNetIdShared + " " + std::to_string(VireoStudio::Graph::Id(shared.front(), "NetId")) +
                     ": " + NetNames(shared));
  if (const std::vector<xml::Node> loop = VireoStudio::Graph::FirstParentLoop(pNets); !loop.empty())
    RaiseRefused(com::kInvalidProcedureCall, pFile, MsgDocNetParentLoop + " " + NetNames(loop));
  if (!VireoStudio::Graph::RootNet(pNets)) RaiseRefused(com::kObjectNotSet, pFile, MsgDocNoRootNet);
}

void cDocument::RefuseSharedModelIds(const xml::Node& pProcess, const std::string& pFile) const {
  using Fault = VireoStudio::ModelIds::IdFault;
  if (const std::optional<Fault> fault = VireoStudio::ModelIds::FirstIdFault(pProcess))
    RaiseRefused(com::kInvalidProcedureCall, pFile,
                 (fault->kind == Fault::Kind::Shared ? MsgDocModelIdShared : MsgDocModelIdTwice) + " " +
                     std::to_string(fault->at.id) + ": " + fault->at.where);
}
