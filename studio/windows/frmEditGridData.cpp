#include "frmEditGridData.h"

namespace VireoStudio {

frmEditGridData::frmEditGridData(xml::Node pGridXML, QWidget* pParent)
    : QDialog(pParent), gridXML_(std::move(pGridXML)) {
  setObjectName("frmEditGridData");
}

frmEditGridData::~frmEditGridData() = default;

}  // namespace VireoStudio
