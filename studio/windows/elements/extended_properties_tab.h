#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "extended_property_host.h"
#include "xml/xml.h"

class QPushButton;
class QTableWidget;

namespace VireoStudio {

// The element editors that carry the extended-property tab: the editor's form name (the section
// of its texts) and the element-type text the selector offers entries for. The activity editor
// sets its own text ("Activity", "Initial_Activity" or "External_Process") when it loads.
struct ExtendedPropertyEditor {
  const char* formName;
  const char* entityType;
};

// The editor of that form name, or null.
const ExtendedPropertyEditor* FindExtendedPropertyEditor(const std::string& pFormName);

// The host context of the editor `pFormName` (one of the table's; 5 otherwise) over the element
// whose `ExtendedPropertiesGroups` element `pGroupsXml` gives, with the table's element-type text.
ExtendedPropertyContext EditorContext(const std::string& pFormName, std::function<xml::Node()> pGroupsXml,
                                      xml::Node pLanguages, std::shared_ptr<cAttributes> pAttributes,
                                      std::string pCaption);

// The tab of an element editor that lists the element's extended-property groups (type with the
// extended-property picture, interface type, description) and adds, edits and deletes them
// through the extended-property host. Insert, the New button and nothing else make a group;
// Enter, a double-click, the cell button of a new row and the Edit button edit the first
// selected row's group; the Delete key and button delete it. The cells are never edited in
// place. The grid is filled once, by Bind, and then kept in step with the element row by row.
class ExtendedPropertiesTab : public QWidget {
 public:
  explicit ExtendedPropertiesTab(QWidget* pParent = nullptr);
  ~ExtendedPropertiesTab() override;

  // Binds the tab to the editor's element and fills the grid (FillExtendedProperties).
  void Bind(ExtendedPropertyContext pContext, ExtendedPropertyChooser& pChooser);

  void FillExtendedProperties();
  void NewExtendedProperty();
  void EditExtendedProperty();
  void DeleteExtendedProperty();
  // The list of the process attributes handed to the plug-ins.
  xml::Node MakeAttributesForExtProp() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The first selected row, -1 when none is.
  int selectedRow() const;
  // How many rows above `row` show the same type and interface type.
  std::size_t occurrence(int row) const;
  std::string cellText(int row, int column) const;
  void addRow(cExtendedPropertyGroup& group, bool pWithButton);

  QTableWidget* grid_;
  QPushButton* new_;
  QPushButton* edit_;
  QPushButton* delete_;
  ExtendedPropertyContext context_;
  std::unique_ptr<ExtendedPropertyHost> host_;
};

}  // namespace VireoStudio
