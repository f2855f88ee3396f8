// The editor of one resource of the selected structure, on the structure page.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "General.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "named_control.h"
#include "number_field.h"
#include "resource_images.h"
#include "resource_structure_page.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

constexpr int kLabelLeft = 8;
constexpr int kFieldLeft = 100;
constexpr const char* kIdTag = "tag";

NumberField* Number(QWidget* pParent, const char* pName, double pMaximum, int pTop) {
  auto* field = Named<NumberField>(pName, pParent, QRect(kFieldLeft, pTop, 110, 22));
  field->setRange(0, pMaximum);
  field->setDecimals(2);
  return field;
}

std::optional<std::string> Chosen(const QComboBox& pBox) {
  if (pBox.currentIndex() < 0) return std::nullopt;
  return pBox.currentText().toStdString();
}

}  // namespace

QLabel* ResourceStructurePage::EditorLabel(const char* pName, const char* pCaption, int pTop) {
  return Named<QLabel>(pName, pCaption, panelResStructure,
                       QRect(kLabelLeft, pTop, kFieldLeft - kLabelLeft - 4, 22));
}

void ResourceStructurePage::BuildEditor() {
  QWidget* panel = panelResStructure;
  EditorLabel("lblResId", "Id", 8);
  txtResId = Named<QLineEdit>("txtResId", panel, QRect(kFieldLeft, 8, 220, 22));
  EditorLabel("lblResType", "Type", 36);
  cmbResType = Named<QComboBox>("cmbResType", panel, QRect(kFieldLeft, 36, 220, 22));
  EditorLabel("lblResCost", "Cost", 64);
  pvResCost = Number(panel, "pvResCost", 1e9, 64);
  Named<QLabel>("lblResBy", "/", panel, QRect(kFieldLeft + 114, 64, 10, 22));
  Named<QLabel>("lblCostByUnitRes", "Unit", panel, QRect(kFieldLeft + 128, 64, 92, 22));
  cmbResUnitTime = Named<QComboBox>("cmbResUnitTime", panel, QRect(kFieldLeft + 128, 64, 92, 22));
  EditorLabel("lblResQuantity", "Quantity", 92);
  pvResQuantity = Number(panel, "pvResQuantity", 1e9, 92);
  chkResConsumable =
      Named<QCheckBox>("chkResConsumable", "Consumable", panel, QRect(kFieldLeft + 128, 92, 110, 22));
  EditorLabel("lblResDisponibility", "Availability", 120);
  pvResDisponibility = Number(panel, "pvResDisponibility", 100, 120);
  Named<QLabel>("lblResPorcentaje", "%", panel, QRect(kFieldLeft + 114, 120, 14, 22));
  cmdResEditSchedule =
      Named<QPushButton>("cmdResEditSchedule", "Schedule...", panel, QRect(kFieldLeft, 152, 108, 24));
  cmdResEditDocumentation = Named<QPushButton>("cmdResEditDocumentation", "Documentation...", panel,
                                               QRect(kFieldLeft + 112, 152, 118, 24));
  cmdOkResStructure = Named<QPushButton>("cmdOkResStructure", "&Ok", panel, QRect(kFieldLeft, 190, 80, 24));
  cmdCancelResStructure =
      Named<QPushButton>("cmdCancelResStructure", "&Cancel", panel, QRect(kFieldLeft + 84, 190, 80, 24));
  ClearResourceStrFields();
}

void ResourceStructurePage::SetChoices(const QStringList& pTypes, const QStringList& pUnitNames) {
  cmbResType->clear();
  cmbResType->addItems(pTypes);
  cmbResUnitTime->clear();
  for (int i = 0; i < pUnitNames.size(); ++i) cmbResUnitTime->addItem(pUnitNames[i], i);
  ClearResourceStrFields();
}

void ResourceStructurePage::FillResourceStructure() {
  lstvResourcesStructure->clear();
  ClearResourceStrFields();
  const std::shared_ptr<cResStructure> structure = Selected();
  if (!structure) return;
  const QIcon picture = ResourceImages().Icon("Resource");
  for (const std::shared_ptr<cResource>& resource : structure->oResources->GetResourcesAsCollection())
    new QTreeWidgetItem(lstvResourcesStructure, {QString::fromStdString(resource->GetResourceId())});
  for (int i = 0; i < lstvResourcesStructure->topLevelItemCount(); ++i)
    lstvResourcesStructure->topLevelItem(i)->setIcon(0, picture);
  if (lstvResourcesStructure->topLevelItemCount() == 0) return;
  lstvResourcesStructure->setCurrentItem(lstvResourcesStructure->topLevelItem(0));
  lstvResourcesStructure_ItemClick();
}

void ResourceStructurePage::lstvResourcesStructure_ItemClick() {
  const QTreeWidgetItem* row = lstvResourcesStructure->currentItem();
  const std::shared_ptr<cResStructure> structure = Selected();
  if (!row || !structure) return;
  const std::shared_ptr<cResource> resource =
      structure->oResources->GetResource(row->text(0).trimmed().toStdString());
  if (!resource) return;
  const QString id = QString::fromStdString(resource->GetResourceId());
  txtResId->setText(id);
  txtResId->setProperty(kIdTag, id);
  cmbResType->setCurrentIndex(cmbResType->findText(QString::fromStdString(resource->GetType())));
  pvResCost->setValue(resource->GetAmountValue());
  cmbResUnitTime->setCurrentIndex(cmbResUnitTime->findData(resource->GetAmountUnitTime()));
  pvResQuantity->setValue(resource->GetQuantity());
  pvResDisponibility->setValue(resource->GetDisponibility());
  chkResConsumable->setChecked(resource->GetConsumable() != 0);
  chkResConsumable_Click();
}

void ResourceStructurePage::ClearResourceStrFields() {
  txtResId->clear();
  txtResId->setProperty(kIdTag, QString());
  cmbResType->setCurrentIndex(-1);
  pvResCost->setValue(0);
  cmbResUnitTime->setCurrentIndex(-1);
  chkResConsumable->setChecked(false);
  pvResDisponibility->setValue(100);
  pvResQuantity->setValue(1);
  chkResConsumable_Click();
}

void ResourceStructurePage::SetResourceStrEditMode(bool pEdit) {
  TreeStructure->setEnabled(!pEdit);
  lstvResourcesStructure->setEnabled(!pEdit);
  for (QWidget* field : std::initializer_list<QWidget*>{txtResId, cmbResType, cmbResUnitTime, pvResCost,
                                                        pvResQuantity, pvResDisponibility, chkResConsumable,
                                                        cmdResEditSchedule, cmdResEditDocumentation})
    field->setEnabled(pEdit);
  cmdOkResStructure->setVisible(pEdit);
  cmdCancelResStructure->setVisible(pEdit);
  if (editModeChanged) editModeChanged(pEdit);
}

void ResourceStructurePage::EditResource() {
  General::ReportingErrors(" frmResourceManager.EditResource() ", [&] {
    const std::shared_ptr<cResStructure> structure = Selected();
    if (!structure) {
      Ui().Inform(General::ApplicationTitle, "Not exist Structure for edit. Operation is cancelled.");
      return;
    }
    const QTreeWidgetItem* row = lstvResourcesStructure->currentItem();
    if (!row) return;
    const std::shared_ptr<cResource> resource =
        structure->oResources->GetResource(row->text(0).trimmed().toStdString());
    if (!resource) return;
    working_ = std::make_shared<cResource>();
    working_->SetResourceXML(resource->GetXMLNode().cloneNode(true));
    SetResourceStrEditMode(true);
    txtResId->setFocus();
  });
}

StructureResourceFields ResourceStructurePage::Fields() const {
  StructureResourceFields fields;
  fields.id = txtResId->text().toStdString();
  fields.loadedId = txtResId->property(kIdTag).toString().toStdString();
  fields.type = Chosen(*cmbResType);
  if (cmbResUnitTime->currentIndex() >= 0) fields.unitTime = cmbResUnitTime->currentData().toInt();
  fields.consumable = chkResConsumable->isChecked();
  fields.cost = pvResCost->value();
  fields.quantity = pvResQuantity->value();
  fields.disponibility = pvResDisponibility->value();
  return fields;
}

bool ResourceStructurePage::ValidateResourceStr() {
  const std::shared_ptr<cResStructure> structure = Selected();
  if (!structure) com::Raise(com::kObjectNotSet);
  const std::optional<std::string> failure =
      ResourceStructuresEditing::ValidateResourceStr(*structure, Fields());
  if (!failure) return true;
  Ui().Inform(Caption(), Message(*failure));
  if (*failure == "MsgTypeFilled")
    cmbResType->setFocus();
  else if (*failure == "MsgUnitTimeFilled")
    cmbResUnitTime->setFocus();
  else
    txtResId->setFocus();
  return false;
}

const std::string& ResourceStructurePage::Message(const std::string& pKey) const {
  if (pKey == "MsgResourceFilled") return MsgResourceFilled;
  if (pKey == "MsgResourceExist") return MsgResourceExist;
  if (pKey == "MsgTypeFilled") return MsgTypeFilled;
  return MsgUnitTimeFilled;
}

void ResourceStructurePage::cmdOkResStructure_Click() {
  General::ReportingErrors(" frmResourceManager.cmdOkResStructure_Click() ", [&] {
    if (!working_ || !ValidateResourceStr()) return;
    const StructureResourceFields fields = Fields();
    ResourceStructuresEditing::StoreResource(*Selected(), working_, fields);
    if (QTreeWidgetItem* row = lstvResourcesStructure->currentItem())
      row->setText(0, QString::fromStdString(com::Trim(fields.id)));
    txtResId->setProperty(kIdTag, QString::fromStdString(com::Trim(fields.id)));
    SetResourceStrEditMode(false);
    working_.reset();
    lstvResourcesStructure->setFocus();
  });
}

void ResourceStructurePage::cmdCancelResStructure_Click() {
  General::ReportingErrors(" frmResourceManager.cmdCancelResStructure_Click() ", [&] {
    SetResourceStrEditMode(false);
    working_.reset();
    lstvResourcesStructure->setFocus();
    lstvResourcesStructure_ItemClick();
  });
}

void ResourceStructurePage::chkResConsumable_Click() {
  cmbResUnitTime->setVisible(!chkResConsumable->isChecked());
}

std::vector<dialogs::TextItem> ResourceStructurePage::TextItems() {
  using dialogs::TextKind;
  std::vector<dialogs::TextItem> items;
  for (const char* name : {"lblResId", "lblResType", "lblResCost", "lblCostByUnitRes", "lblResQuantity",
                           "lblResDisponibility", "chkResConsumable", "cmdOkResStructure",
                           "cmdCancelResStructure", "cmdResEditSchedule", "cmdResEditDocumentation"})
    items.push_back({TextKind::Text, name});
  items.push_back({TextKind::Message, "MsgDeleteStructure", &MsgDeleteStructure});
  items.push_back({TextKind::Message, "NewStructureTitle", &NewStructureTitle});
  items.push_back({TextKind::Message, "NewStructureRootTitle", &NewStructureRootTitle});
  items.push_back({TextKind::Message, "NewStructurePrompt", &NewStructurePrompt});
  items.push_back({TextKind::Message, "MsgResourceFilled", &MsgResourceFilled});
  items.push_back({TextKind::Message, "MsgResourceExist", &MsgResourceExist});
  items.push_back({TextKind::Message, "MsgTypeFilled", &MsgTypeFilled});
  items.push_back({TextKind::Message, "MsgUnitTimeFilled", &MsgUnitTimeFilled});
  return items;
}

}  // namespace VireoStudio
