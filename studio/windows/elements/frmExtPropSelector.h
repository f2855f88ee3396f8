#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cExtPropertiesGroups.h"
#include "cExtendedProperty.h"
#include "catalogue_selector.h"

namespace VireoStudio {

// The dialog in which the user picks the kind of a new extended property of an element: it lists
// the catalogue's entries offered for the element's kind that the element does not have yet
// (type, interface type and description, in catalogue order) and hands back the one chosen
// with OK. The caller sets pubEntityType and pubExtendedProperties, shows it modally, reads
// Cancelado and, when it is false, takes GetSelectedExtendedProperty.
class frmExtPropSelector : public CatalogueSelector {
 public:
  explicit frmExtPropSelector(QWidget* pParent = nullptr);
  ~frmExtPropSelector() override;

  // The element's kind, compared exactly with the entries' `Entities/Entity` texts
  // ("Attribute", "BusinessProcess", "State", "Subprocess", "Activity", "Initial_Activity",
  // "External_Process"); set before showing.
  std::string pubEntityType;
  // The extended properties the element already has (the caller's, which must outlive the
  // dialog's run); an entry of a key among them is left out. Set before showing: without it the
  // list cannot be made.
  cExtPropertiesGroups* pubExtendedProperties = nullptr;

  // A new entry object over the copy of the entry chosen with OK; its reads raise 91 before an
  // OK.
  std::shared_ptr<cExtendedProperty> GetSelectedExtendedProperty() const;
  // Makes the list again from the catalogue; selects the first row and enables OK when there is
  // one. Raises when the catalogue cannot be read, leaving the list empty.
  void FillExtendedProperties() { Fill(); }

 protected:
  std::vector<Row> ReadRows() override;
};

}  // namespace VireoStudio
