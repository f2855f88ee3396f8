#include "VireoSnapshot.h"

#include <algorithm>

#include "com/com_error.h"
#include "com/location.h"
#include "net/cNet.h"

using com::WithLocation;

void VireoSnapshot::AddFileToDiskUndoRedo(const xml::Document& pDocument, int32_t pNumber) {
  WithLocation(" VireoSnapshot.AddFileToDiskUndoRedo() ", [&] { states_[pNumber] = pDocument.xml(); });
}

void VireoSnapshot::AddFileToDiskUndoRedo(const xml::Document& pDocument, int32_t pNumber, bool pDropOldest,
                                          int32_t pOldest) {
  WithLocation(" VireoSnapshot.AddFileToDiskUndoRedo() ", [&] {
    states_[pNumber] = pDocument.xml();
    if (pDropOldest && pOldest != pNumber) states_.erase(pOldest);
  });
}

void VireoSnapshot::Undo(xml::Document& pDocument, int32_t pNumber) const {
  WithLocation(" VireoSnapshot.Undo() ", [&] { Restore(pDocument, pNumber); });
}

void VireoSnapshot::Redo(xml::Document& pDocument, int32_t pNumber) const {
  WithLocation(" VireoSnapshot.Redo() ", [&] { Restore(pDocument, pNumber); });
}

void VireoSnapshot::Restore(xml::Document& pDocument, int32_t pNumber) const {
  const auto found = states_.find(pNumber);
  if (found == states_.end()) com::Raise(com::kFileNotFound);
  xml::Document restored;
  if (!restored.loadXML(found->second)) {
    const xml::ParseError& error = restored.parseError();
    throw com::ComError(error.errorCode, "DOM : " + error.reason);
  }
  pDocument = restored;
}

void VireoSnapshot::SaveNet(xml::Node& pNet, const cNet& pNetObject, const diagram::FlowDiagram& pAddflow,
                            const std::string& pEntitiesPatternPath) {
  WithLocation(" VireoSnapshot.SaveNet() ",
               [&] { pNetObject.SaveChanges(pNet, pAddflow, pEntitiesPatternPath); });
}

void VireoSnapshot::DeleteFilesFromVector(const std::vector<int32_t>& pNumbers) {
  WithLocation(" VireoSnapshot.DeleteFilesFromVector() ", [&] {
    std::erase_if(states_, [&](const auto& state) {
      return std::find(pNumbers.begin(), pNumbers.end(), state.first) == pNumbers.end();
    });
  });
}

void VireoSnapshot::DeleteFilesTempUndoRedo() {
  WithLocation(" VireoSnapshot.DeleteFilesTempUndoRedo() ", [&] { states_.clear(); });
}
