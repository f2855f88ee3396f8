#pragma once

#include "extended_property_host.h"

class QWidget;

namespace VireoStudio {

// The program's extended-property chooser: each choice shows a new frmExtPropSelector modally,
// offering the entries of the element's kind that the element does not have yet, over `owner`
// when one is given.
class QtExtendedPropertyChooser : public ExtendedPropertyChooser {
 public:
  explicit QtExtendedPropertyChooser(QWidget* owner = nullptr) : owner_(owner) {}

  xml::Node ChooseExtendedProperty(const std::string& pEntityType, cExtPropertiesGroups& pGroups) override;

 private:
  QWidget* owner_;
};

}  // namespace VireoStudio
