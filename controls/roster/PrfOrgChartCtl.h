#pragma once

#include <QIcon>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ResultType.h"
#include "org_chart_tree.h"
#include "xml/xml.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace com {
class ComError;
class PropertyBag;
}  // namespace com

namespace ui {
class UiServices;
}

// Shows the profiles of an organisation as a tree with a check box on every node, each profile
// under its parent profile, and lets the user tick one chain of profiles: at most one per level,
// each the parent of the ticked profile below it. A tick concerns its own node alone. The host
// fills the tree, ticks a list chosen earlier, asks whether the ticks form a chain and takes the
// chain back as XML. A failing operation shows the error, appends it to the control's log and
// tells the host through its result.
class PrfOrgChartCtl : public QWidget {
  Q_OBJECT

 public:
  // The title of the control's message boxes, and the name of its log file.
  static constexpr const char* kTitle = "VireoRosterView";

  explicit PrfOrgChartCtl(QWidget* pParent = nullptr);

  // Where the control's error messages go; without services none is shown.
  void setUiServices(ui::UiServices* pServices) { ui_ = pServices; }

  bool Enabled() const;
  void SetEnabled(bool New_Enabled);
  // 0 no border, 1 a single fixed border; any other value raises "Invalid property value".
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t New_BorderStyle);
  // 0 flat, 1 three-dimensional; any other value raises "Invalid property value".
  int16_t Appearance() const { return appearance_; }
  void SetAppearance(int16_t New_Appearance);

  // Ticks the profiles of a chosen list; false when it failed part way.
  bool CheckItems(const xml::Node& oNodoProfiles);
  void UnCheckItems();
  // Stores the profile list and rebuilds the tree; false when it failed part way (the nodes added
  // so far stay).
  bool FillProfiles(const xml::Node& oNodoProfiles);
  // The ticked chain as a `Profiles` element; none when it failed (nothing ticked, for instance).
  xml::Node GetProfilesChecked();
  roster::ResultType Validate();
  void Refresh();

  void ReadProperties(const com::PropertyBag& PropBag);
  void WriteProperties(com::PropertyBag& PropBag) const;

  // The description an object browser shows for a property ("" for another name).
  static std::string HelpString(std::string_view pMember);

  const roster::OrgChartTree& tree() const { return tree_; }

 signals:
  // A property let changed the property of that name, so the container should save it again.
  void PropertyChanged(const QString& pName);

 private:
  void ApplyFrame();
  void RebuildItems();
  void ShowTicks();
  void TreeViewCtl_ItemChanged(QTreeWidgetItem* pItem, int pColumn);
  // Shows the error, then appends it to the log with `pLocation` after its source.
  void ReportFailure(const com::ComError& pError, const char* pLocation);
  // Runs `pBody`; a failure is reported and answers false.
  template <class Body>
  bool Guarded(const char* pLocation, Body&& pBody);

  QTreeWidget* TreeViewCtl = nullptr;
  // The one picture every node shows.
  QIcon ImageList1;
  int16_t borderStyle_ = 0;
  int16_t appearance_ = 1;
  roster::OrgChartTree tree_;
  // The tree view's node of each node of the collection, at the same place.
  std::vector<QTreeWidgetItem*> items_;
  ui::UiServices* ui_ = nullptr;
};
