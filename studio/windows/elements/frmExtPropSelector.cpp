/*
 * Supplies the base selector with its layout and with the catalogue rows that suit one element,
 * then wraps the chosen row's node in a new property object.
 */
#include "frmExtPropSelector.h"

#include <QApplication>
#include <QStyle>

#include "cCustomize.h"
#include "cExtendedProperties.h"

namespace VireoStudio {

// The icon comes from the application's style, because the dialog's own style cannot be asked
// before its base is constructed.
frmExtPropSelector::frmExtPropSelector(QWidget* pParent)
    : CatalogueSelector(
          {"frmExtPropSelector", "Extended Properties Selector", QSize(549, 220), "PanelExtProp",
           QRect(3, 22, 543, 170), "dtExtProp", QMargins(4, 5, 5, 5), QRect(385, 193, 80, 24),
           QRect(466, 192, 80, 25), QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
           "FillExtendedProperties"},
          pParent) {}

frmExtPropSelector::~frmExtPropSelector() = default;

std::vector<CatalogueSelector::Row> frmExtPropSelector::ReadRows() {
  // Raised before the catalogue is read, since the filter below dereferences the pointer.
  if (!pubExtendedProperties) com::Raise(com::kObjectNotSet);
  cExtendedProperties catalogue;
  catalogue.SetExtendedPropertiesXML(cCustomize().GetExtendedProperties());
  std::vector<Row> rows;
  for (const auto& entry : catalogue.GetExtendedPropertiesAsCollection()) {
    if (!entry->AllowEntity(pubEntityType)) continue;
    const std::string type = entry->GetType();
    const std::string interfaceType = entry->GetInterfaceType();
    // The key is both values together: an element that has a type with one interface type is still
    // offered it with another.
    if (pubExtendedProperties->ExistExtendedProperty(type, interfaceType)) continue;
    // The deep clone gives the row a node of its own, independent of the local catalogue, which
    // ends with this method.
    rows.push_back({type, interfaceType, entry->GetDescription(), entry->GetXMLNode().cloneNode(true)});
  }
  return rows;
}

std::shared_ptr<cExtendedProperty> frmExtPropSelector::GetSelectedExtendedProperty() const {
  return Raising("GetSelectedExtendedProperty", [&] {
    auto property = std::make_shared<cExtendedProperty>();
    property->SetExtendedPropertyXML(selected());
    return property;
  });
}

}  // namespace VireoStudio
