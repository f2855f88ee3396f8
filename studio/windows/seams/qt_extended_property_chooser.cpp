#include "qt_extended_property_chooser.h"

#include "frmExtPropSelector.h"

namespace VireoStudio {

xml::Node QtExtendedPropertyChooser::ChooseExtendedProperty(const std::string& pEntityType,
                                                            cExtPropertiesGroups& pGroups) {
  frmExtPropSelector dialog(owner_);
  dialog.pubEntityType = pEntityType;
  dialog.pubExtendedProperties = &pGroups;
  dialog.exec();
  if (dialog.Cancelado()) return {};
  return dialog.GetSelectedExtendedProperty()->GetXMLNode();
}

}  // namespace VireoStudio
