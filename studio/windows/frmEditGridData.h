#pragma once

#include <QDialog>

#include "xml/xml.h"

namespace VireoStudio {

// The column editor of a grid-valued attribute: the ordered columns of a grid definition, each
// with an id and a name. It hands back a definition built anew from its rows after OK.
class frmEditGridData : public QDialog {
 public:
  // `pGridXML` is the current definition, none for a new grid; it is only read.
  explicit frmEditGridData(xml::Node pGridXML, QWidget* pParent = nullptr);
  ~frmEditGridData() override;

  // True unless the user confirmed with OK.
  bool Cancelado() const { return cancelado_; }
  // After OK, a deep copy of the new definition.
  xml::Node GridXML() const { return gridXML_; }

 private:
  xml::Node gridXML_;
  bool cancelado_ = true;
};

}  // namespace VireoStudio
