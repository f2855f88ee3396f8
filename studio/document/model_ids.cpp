#include "model_ids.h"

#include <limits>

#include "cBusinessProcess.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "node_wrapper.h"
#include "xml/xml.h"

namespace VireoStudio::ModelIds {

namespace {

constexpr const char* kLastNetId = "/BPDefinition/KorvanBPGraph/LastNetId";

}  // namespace

int32_t Following(int32_t pLast) {
  if (pLast == std::numeric_limits<int32_t>::max()) throw com::ComError(com::kOverflow, "Overflow");
  return pLast + 1;
}

int32_t TakeEntityId(cBusinessProcess& pProcess) {
  const int32_t id = Following(pProcess.GetLastEntityId());
  pProcess.SetLastEntityId(id);
  return id;
}

int32_t NextNetId(const xml::Document& pDocument) {
  return Following(com::ToLong(model::Need(pDocument.selectSingleNode(kLastNetId)).text()));
}

void SetLastNetId(const xml::Document& pDocument, int32_t pNetId) {
  model::Need(pDocument.selectSingleNode(kLastNetId)).setText(std::to_string(pNetId));
}

}  // namespace VireoStudio::ModelIds
