#include "wsdl_views.h"

#include "script_code_maker.h"
#include "soap/envelope.h"

namespace VireoWebCall {

void FinishRows(ParameterGrid& grid) {
  for (ParameterRow& row : grid.rows) {
    row.parameterPicture = "picParameter";
    row.attributePicture = "picAttribute";
  }
  grid.currentRow = grid.rows.empty() ? -1 : 0;
}

ParameterRow RowOf(const soap::WsdlParameter& pParameter, const std::string& pAttribute) {
  ParameterRow row{pParameter.name, pParameter.typeName, pAttribute, ""};
  // An empty value the client would send as it is, of a type that holds no empty value.
  row.needsValue = soap::NeedsValue(pParameter) && GetsNoValueWithoutDefault(pParameter.typeName);
  return row;
}

std::string ResultType(const soap::WsdlParameter& pResult) {
  return pResult.repeated ? pResult.typeName + "[]" : pResult.typeName;
}

}  // namespace VireoWebCall
