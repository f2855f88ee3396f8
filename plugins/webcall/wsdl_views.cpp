#include "wsdl_views.h"

namespace VireoWebCall {

void FinishRows(ParameterGrid& grid) {
  for (ParameterRow& row : grid.rows) {
    row.parameterPicture = "picParameter";
    row.attributePicture = "picAttribute";
  }
  grid.currentRow = grid.rows.empty() ? -1 : 0;
}

}  // namespace VireoWebCall
