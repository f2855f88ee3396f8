#include "PrfOrgChartCtl.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "com/property_bag.h"
#include "config_folder.h"
#include "log/ErrorLog.h"
#include "ui/ui_services.h"

namespace {

// The error a property let raises for a value its property does not take.
constexpr int32_t kInvalidPropertyValue = 380;

constexpr int kTagRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

const char* const kEnabled = "Enabled";
const char* const kBorderStyle = "BorderStyle";
const char* const kAppearance = "Appearance";

// Three small figures side by side, 16 x 16 pixels: the picture of a profile.
QIcon ProfilesPicture() {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QColor colours[] = {QColor(0, 90, 170), QColor(0, 130, 60), QColor(170, 60, 0)};
  for (int i = 0; i < 3; ++i) {
    const int x = 1 + i * 5;
    painter.setBrush(colours[i]);
    painter.drawEllipse(QRectF(x + 0.5, 3, 3, 3));
    painter.drawRoundedRect(QRectF(x, 7, 4, 7), 1.5, 1.5);
  }
  return QIcon(picture);
}

void CheckRange(int16_t value, int16_t highest) {
  if (value < 0 || value > highest) throw com::ComError(kInvalidPropertyValue, "Invalid property value");
}

std::string BooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace

PrfOrgChartCtl::PrfOrgChartCtl(QWidget* pParent) : QWidget(pParent), ImageList1(ProfilesPicture()) {
  TreeViewCtl = new QTreeWidget(this);
  TreeViewCtl->setObjectName("TreeViewCtl");
  TreeViewCtl->setHeaderHidden(true);
  TreeViewCtl->setColumnCount(1);
  TreeViewCtl->setIconSize(QSize(16, 16));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TreeViewCtl);
  ApplyFrame();
  connect(TreeViewCtl, &QTreeWidget::itemChanged, this, &PrfOrgChartCtl::TreeViewCtl_ItemChanged);
}

bool PrfOrgChartCtl::Enabled() const { return TreeViewCtl->isEnabled(); }

void PrfOrgChartCtl::SetEnabled(bool New_Enabled) {
  TreeViewCtl->setEnabled(New_Enabled);
  emit PropertyChanged(kEnabled);
}

void PrfOrgChartCtl::SetBorderStyle(int16_t New_BorderStyle) {
  CheckRange(New_BorderStyle, 1);
  borderStyle_ = New_BorderStyle;
  ApplyFrame();
  emit PropertyChanged(kBorderStyle);
}

void PrfOrgChartCtl::SetAppearance(int16_t New_Appearance) {
  CheckRange(New_Appearance, 1);
  appearance_ = New_Appearance;
  ApplyFrame();
  emit PropertyChanged(kAppearance);
}

// No border shows no frame; a single border is sunken when three-dimensional, a plain line when flat.
void PrfOrgChartCtl::ApplyFrame() {
  if (borderStyle_ == 0) {
    TreeViewCtl->setFrameStyle(QFrame::NoFrame);
  } else if (appearance_ == 1) {
    TreeViewCtl->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  } else {
    TreeViewCtl->setFrameStyle(QFrame::Box | QFrame::Plain);
  }
}

template <class Body>
bool PrfOrgChartCtl::Guarded(const char* pLocation, Body&& pBody) {
  try {
    pBody();
    return true;
  } catch (const com::ComError& e) {
    ReportFailure(e, pLocation);
  } catch (const std::exception& e) {
    ReportFailure(com::ToComError(e), pLocation);
  }
  return false;
}

void PrfOrgChartCtl::ReportFailure(const com::ComError& pError, const char* pLocation) {
  if (ui_ != nullptr) {
    ui_->Inform(kTitle, "Error.\r\nDesc: " + pError.description() + "\r\nSource: " + pError.source(),
                ui::Icon::Critical);
  }
  try {
    ErrorLog(prefs::ConfigFolder() + "/" + kTitle + ".Log")
        .Append(pError.number(), pError.source() + pLocation, pError.description());
  } catch (const std::exception&) {
    // A log that cannot be reached loses the block; the failure was already shown.
  }
}

bool PrfOrgChartCtl::CheckItems(const xml::Node& oNodoProfiles) {
  const bool done = Guarded("  PrfOrgChartCtl.CheckItems() ", [&] { tree_.CheckItems(oNodoProfiles); });
  ShowTicks();
  Refresh();
  return done;
}

void PrfOrgChartCtl::UnCheckItems() {
  Guarded("  PrfOrgChartCtl.UnCheckItems() ", [&] { tree_.UnCheckItems(); });
  ShowTicks();
  for (QTreeWidgetItem* item : items_) TreeViewCtl->scrollToItem(item);
  Refresh();
}

bool PrfOrgChartCtl::FillProfiles(const xml::Node& oNodoProfiles) {
  const bool done = Guarded("  PrfOrgChartCtl.FillProfiles() ", [&] { tree_.FillProfiles(oNodoProfiles); });
  RebuildItems();
  return done;
}

xml::Node PrfOrgChartCtl::GetProfilesChecked() {
  xml::Node profiles;
  Guarded("  PrfOrgChartCtl.GetProfilesChecked() ", [&] { profiles = tree_.GetProfilesChecked(); });
  return profiles;
}

roster::ResultType PrfOrgChartCtl::Validate() {
  roster::ResultType result;
  if (!Guarded("  PrfOrgChartCtl.Validate() ", [&] { result = tree_.Validate(); })) {
    result = roster::ResultType{roster::ErrorInCode, 0};
  }
  return result;
}

void PrfOrgChartCtl::Refresh() { TreeViewCtl->viewport()->update(); }

// Shows the nodes of the collection as tree view nodes, each under its parent's.
void PrfOrgChartCtl::RebuildItems() {
  const QSignalBlocker blocker(TreeViewCtl);
  TreeViewCtl->clear();
  items_.clear();
  const std::vector<roster::ChartNode>& nodes = tree_.nodes();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const roster::ChartNode& node = nodes[i];
    auto* item = node.parent == roster::ChartNode::kNoParent ? new QTreeWidgetItem(TreeViewCtl)
                                                             : new QTreeWidgetItem(items_[node.parent]);
    item->setText(0, QString::fromStdString(node.text));
    item->setIcon(0, ImageList1);
    item->setData(0, kTagRole, node.tag);
    item->setData(0, kIndexRole, static_cast<qulonglong>(i));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    items_.push_back(item);
  }
  ShowTicks();
}

void PrfOrgChartCtl::ShowTicks() {
  const QSignalBlocker blocker(TreeViewCtl);
  const std::vector<roster::ChartNode>& nodes = tree_.nodes();
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setCheckState(0, nodes[i].checked ? Qt::Checked : Qt::Unchecked);
    items_[i]->setExpanded(nodes[i].expanded);
  }
}

void PrfOrgChartCtl::TreeViewCtl_ItemChanged(QTreeWidgetItem* pItem, int pColumn) {
  if (pColumn != 0) return;
  tree_.setChecked(pItem->data(0, kIndexRole).toULongLong(), pItem->checkState(0) == Qt::Checked);
}

void PrfOrgChartCtl::ReadProperties(const com::PropertyBag& PropBag) {
  const bool enabled = com::ToBoolean(PropBag.ReadProperty(kEnabled, "True"));
  const int16_t borderStyle = com::ToInteger(PropBag.ReadProperty(kBorderStyle, "0"));
  const int16_t appearance = com::ToInteger(PropBag.ReadProperty(kAppearance, "1"));
  CheckRange(borderStyle, 1);
  CheckRange(appearance, 1);
  TreeViewCtl->setEnabled(enabled);
  borderStyle_ = borderStyle;
  appearance_ = appearance;
  ApplyFrame();
}

void PrfOrgChartCtl::WriteProperties(com::PropertyBag& PropBag) const {
  PropBag.WriteProperty(kEnabled, BooleanText(Enabled()), "True");
  PropBag.WriteProperty(kBorderStyle, com::ToText(borderStyle_), "0");
  PropBag.WriteProperty(kAppearance, com::ToText(appearance_), "1");
}

std::string PrfOrgChartCtl::HelpString(std::string_view pMember) {
  if (pMember == kEnabled) {
    return "Returns/sets a value that determines whether an object can respond to user-generated events.";
  }
  if (pMember == kBorderStyle) return "Returns/sets the border style for an object.";
  if (pMember == kAppearance) {
    return "Returns/sets whether or not controls, Forms or an MDIForm are painted at run time with 3-D "
           "effects.";
  }
  return {};
}
