/*
 * Lists the request's resources beside a panel of fields and edits one at a time. New and Edit put
 * a separate copy into working_ and switch to edit mode; OK checks the fields, writes them into
 * the copy and stores it in the request's list, while Cancel only shows the selected resource
 * again. ShowFields and ShownFields carry values between the panel and a ResourceFields, and the
 * id last shown stays on txtId as a property so that a renamed resource can still be found. The
 * combos must be filled before a resource is shown.
 */
#include "resource_catalogue_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <algorithm>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "cResource.h"
#include "cResourceTypes.h"
#include "cResources.h"
#include "com/convert.h"
#include "com/location.h"
#include "definitions/Engine.h"
#include "dialog_controls.h"
#include "lang/LanguageCatalog.h"
#include "node_wrapper.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

using dialogs::MakeControl;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The property of txtId that remembers the id as it was loaded, while the user may be typing
// another.
constexpr const char* kTag = "Tag";
constexpr int32_t kTimeUnits = 7;
// The position is the stored value, from 0 for seconds to 6 for years, so the order must not
// change.
const char* const kBuiltInTimeUnits[kTimeUnits] = {"Seconds", "Minutes", "Hours", "Days",
                                                   "Weeks",   "Months",  "Years"};

// The seven time-unit names of the current language, in their stored order; without a language
// file the built-in English names.
std::vector<std::string> TimeUnitNames() {
  std::vector<std::string> names(kBuiltInTimeUnits, kBuiltInTimeUnits + kTimeUnits);
  LanguageCatalog catalog;
  if (!General::LoadCurrentLanguage(catalog)) return names;
  // Looks up the keys "UnitTime0" to "UnitTime6", each for the name at the same position.
  for (int32_t unit = 0; unit < kTimeUnits; ++unit)
    ApplyText(catalog, "CommonControls", "UnitTime" + std::to_string(unit), names[size_t(unit)]);
  return names;
}

// A number field without arrows, from 0 to pMaximum with two decimals. Qt fits values to these
// limits, so 150 set in a field with maximum 100 becomes 100, and reading the field returns 100.
QDoubleSpinBox* Figure(const char* pName, QWidget& pParent, const QRect& pGeometry, double pMaximum) {
  auto* field = MakeControl<QDoubleSpinBox>(pName, pParent, pGeometry);
  field->setDecimals(2);
  field->setRange(0, pMaximum);
  field->setButtonSymbols(QAbstractSpinBox::NoButtons);
  field->setAlignment(Qt::AlignRight);
  return field;
}

QLabel* MakeLabel(const char* pName, const char* pText, QWidget& pParent, const QRect& pGeometry) {
  auto* label = MakeControl<QLabel>(pName, pParent, pGeometry);
  label->setText(pText);
  return label;
}

}  // namespace

ResourceCataloguePage::ResourceCataloguePage(ResourceManagerEditing& pEditing,
                                             std::function<void(bool)> pToolbarEnabled, QWidget* pParent)
    : QWidget(pParent), editing_request_(pEditing), toolbarEnabled_(std::move(pToolbarEnabled)) {
  setObjectName("Resource");
  BuildControls();
  Connect();
  // Starts in viewing mode, with the fields disabled. This calls pToolbarEnabled at once, so
  // whatever the callback uses must already exist.
  SetResourceEditMode(false);
}

void ResourceCataloguePage::BuildControls() {
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName("ssSplitterResources");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  lstvResources = new QListWidget(splitter);
  lstvResources->setObjectName("lstvResources");
  // Lets eventFilter see the list's focus and key events without a subclass of the list.
  lstvResources->installEventFilter(this);
  panelResourceDetail = new QFrame(splitter);
  panelResourceDetail->setObjectName("panelResourceDetail");
  QFrame& panel = *panelResourceDetail;
  MakeLabel("lblId", "Id", panel, {10, 12, 90, 20});
  txtId = MakeControl<QLineEdit>("txtId", panel, {105, 10, 200, 22});
  MakeLabel("lblType", "Type", panel, {10, 42, 90, 20});
  cmbType = MakeControl<QComboBox>("cmbType", panel, {105, 40, 200, 22});
  MakeLabel("lblCost", "Cost", panel, {10, 72, 90, 20});
  pvCost = Figure("pvCost", panel, {105, 70, 90, 22}, 1e9);
  MakeLabel("lblBy", "/", panel, {198, 72, 10, 20});
  lblCostByUnitResource = MakeLabel("lblCostByUnitResource", "Unit", panel, {210, 72, 95, 20});
  // Lies over lblCostByUnitResource and hides it. When a consumable resource hides this combo, the
  // label shows in its place.
  cmbUnitTime = MakeControl<QComboBox>("cmbUnitTime", panel, {210, 70, 95, 22});
  MakeLabel("lblQuantity", "Quantity", panel, {10, 102, 90, 20});
  pvQuantity = Figure("pvQuantity", panel, {105, 100, 90, 22}, 1e9);
  chkConsumable = MakeControl<QCheckBox>("chkConsumable", panel, {210, 100, 95, 22});
  chkConsumable->setText("Consumable");
  MakeLabel("lblDisponibility", "Availability", panel, {10, 132, 90, 20});
  pvDisponibility = Figure("pvDisponibility", panel, {105, 130, 90, 22}, 100);
  MakeLabel("lblPorcentaje", "%", panel, {198, 132, 15, 20});
  cmdEditSchedule = MakeControl<QPushButton>("cmdEditSchedule", panel, {10, 170, 140, 26});
  cmdEditSchedule->setText("Schedule...");
  cmdEditDocumentation = MakeControl<QPushButton>("cmdEditDocumentation", panel, {165, 170, 140, 26});
  cmdEditDocumentation->setText("Documentation...");
  cmdOkResource = MakeControl<QPushButton>("cmdOkResource", panel, {105, 215, 95, 26});
  cmdOkResource->setText("OK");
  cmdCancelResource = MakeControl<QPushButton>("cmdCancelResource", panel, {210, 215, 95, 26});
  cmdCancelResource->setText("Cancel");
  // Enter in a field stores the resource; it never opens a dialog or drops the edit.
  for (QPushButton* button : {cmdEditSchedule, cmdEditDocumentation, cmdCancelResource})
    button->setAutoDefault(false);
  cmdOkResource->setDefault(true);
  // Decided once here; SetResourceEditMode enables or disables this button but does not change
  // whether it is visible.
  cmdEditDocumentation->setVisible(editing_request_.Mode == 1);
  splitter->setSizes({255, 330});
}

void ResourceCataloguePage::Connect() {
  connect(lstvResources, &QListWidget::itemClicked, this,
          [this] { Handle("lstvResources_ItemClick", [&] { ShowSelected(); }); });
  // Answers the user's clicks only, so ShowFields has to set the unit combo's visibility itself.
  connect(chkConsumable, &QCheckBox::clicked, this, &ResourceCataloguePage::chkConsumable_Click);
  connect(cmdOkResource, &QPushButton::clicked, this, &ResourceCataloguePage::cmdOkResource_Click);
  connect(cmdCancelResource, &QPushButton::clicked, this, &ResourceCataloguePage::cmdCancelResource_Click);
  connect(cmdEditSchedule, &QPushButton::clicked, this, &ResourceCataloguePage::EditSchedule);
  connect(cmdEditDocumentation, &QPushButton::clicked, this, &ResourceCataloguePage::EditDocumentation);
}

// Runs a handler's body under a location such as " frmResourceManager.NewResource() ", which names
// the window and not this page.
void ResourceCataloguePage::Handle(const char* pRoutine, const std::function<void()>& pBody) {
  const std::string location = " frmResourceManager." + std::string(pRoutine) + "() ";
  General::ReportingErrors(location.c_str(), pBody);
}

std::string ResourceCataloguePage::Text(const std::string& pKey, const std::string& pBuiltIn) const {
  // The built-in text is used only when the key has no entry at all.
  const auto text = Texts.find(pKey);
  return text == Texts.end() ? pBuiltIn : text->second;
}

bool ResourceCataloguePage::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched != lstvResources) return QWidget::eventFilter(pWatched, pEvent);
  // Coming back to the list shows its current resource again; the event itself still goes on to
  // the list.
  if (pEvent->type() == QEvent::FocusIn) Handle("lstvResources_GotFocus", [&] { ShowSelected(); });
  if (pEvent->type() != QEvent::KeyPress) return false;
  switch (static_cast<QKeyEvent*>(pEvent)->key()) {
    // These keys return true, so neither the list nor the dialog's default button acts on them
    // too. In edit mode the list is disabled and gets no keys, so they cannot start a second edit.
    case Qt::Key_Insert:
      NewResource();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      EditResource();
      return true;
    case Qt::Key_Delete:
      DeleteResource();
      return true;
    default:
      return false;
  }
}

void ResourceCataloguePage::FillCombos() {
  Handle("FillCombos", [&] {
    cResourceTypes types;
    types.SetResourceTypesXML(model::Need(cCustomize().GetResourceTypes()));
    std::vector<std::string> names = types.GetResourceTypesAsCollection();
    // Sorts by character code, so "Zinc" comes before "axle".
    std::sort(names.begin(), names.end());
    cmbType->clear();
    for (const std::string& name : names) cmbType->addItem(Q(name));
    cmbUnitTime->clear();
    const std::vector<std::string> units = TimeUnitNames();
    // The unit's number is stored as item data, and ShowFields finds the entry by that number
    // whatever the language calls it.
    for (int32_t unit = 0; unit < kTimeUnits; ++unit) cmbUnitTime->addItem(Q(units[size_t(unit)]), unit);
  });
}

QListWidgetItem* ResourceCataloguePage::AddItem(const std::string& pId) {
  // The item's text is also the key by which ShowSelected, EditResource and DeleteResource find
  // the resource, so it must stay equal to the id.
  auto* item = new QListWidgetItem(Q(pId), lstvResources);
  item->setData(Qt::UserRole, Q("Resource"));
  return item;
}

void ResourceCataloguePage::FillResources() {
  Handle("FillResources", [&] {
    lstvResources->clear();
    for (const auto& resource : model::Need(editing_request_.oResources).GetResourcesAsCollection())
      AddItem(resource->GetResourceId());
    // Selects the first resource; with an empty list there is no current item and ShowSelected
    // clears the panel.
    if (lstvResources->count() > 0) lstvResources->setCurrentRow(0);
    ShowSelected();
  });
}

void ResourceCataloguePage::ShowSelected() {
  const QListWidgetItem* item = lstvResources->currentItem();
  if (!item) {
    ClearResource();
    return;
  }
  const std::string id = com::Trim(item->text().toStdString());
  const std::shared_ptr<cResource> resource = model::Need(editing_request_.oResources).GetResource(id);
  // An id that the list does not hold shows as cleared fields, not as an error.
  ShowFields(resource ? ReadResource(*resource) : ClearedFields());
}

void ResourceCataloguePage::ShowFields(const ResourceFields& pFields) {
  txtId->setText(Q(pFields.id));
  // Keeps the loaded id for ValidateResource and StoreResource, which need it after the user has
  // typed a new one.
  txtId->setProperty(kTag, Q(pFields.id));
  // Without a type the box is blank, and likewise when the type is not among its entries, since
  // findText then returns -1. ShownFields reads a blank box back as no type.
  cmbType->setCurrentIndex(pFields.type ? cmbType->findText(Q(*pFields.type)) : -1);
  pvCost->setValue(pFields.cost);
  cmbUnitTime->setCurrentIndex(pFields.unitTime ? cmbUnitTime->findData(*pFields.unitTime) : -1);
  pvQuantity->setValue(pFields.quantity);
  pvDisponibility->setValue(pFields.disponibility);
  chkConsumable->setChecked(pFields.consumable);
  // Needed here because setChecked does not raise the clicked signal that chkConsumable_Click
  // waits for.
  cmbUnitTime->setVisible(!pFields.consumable);
}

// The reverse of ShowFields. The type and the time unit are left unset when their box has no
// selection, so validation can tell "none" from a value.
ResourceFields ResourceCataloguePage::ShownFields() const {
  ResourceFields fields;
  fields.id = txtId->text().toStdString();
  if (cmbType->currentIndex() >= 0) fields.type = cmbType->currentText().toStdString();
  fields.cost = pvCost->value();
  if (cmbUnitTime->currentIndex() >= 0) fields.unitTime = cmbUnitTime->currentData().toInt();
  fields.quantity = pvQuantity->value();
  fields.disponibility = pvDisponibility->value();
  fields.consumable = chkConsumable->isChecked();
  return fields;
}

void ResourceCataloguePage::ClearResource() {
  ShowFields(ClearedFields());
  // A cleared panel stands for no stored resource, so the property is emptied whatever id the
  // cleared fields carry.
  txtId->setProperty(kTag, QString());
}

void ResourceCataloguePage::SetResourceEditMode(bool pEditMode) {
  editing_ = pEditMode;
  // The toolbar is enabled exactly when the page is not editing.
  if (toolbarEnabled_) toolbarEnabled_(!pEditMode);
  // A locked list keeps its current item during an edit, and cmdOkResource_Click relies on that
  // when it renames the item.
  lstvResources->setEnabled(!pEditMode);
  cmdOkResource->setVisible(pEditMode);
  cmdCancelResource->setVisible(pEditMode);
  for (QWidget* field :
       std::initializer_list<QWidget*>{txtId, cmbType, cmbUnitTime, pvCost, pvQuantity, pvDisponibility,
                                       chkConsumable, cmdEditSchedule, cmdEditDocumentation})
    field->setEnabled(pEditMode);
}

void ResourceCataloguePage::chkConsumable_Click() { cmbUnitTime->setVisible(!chkConsumable->isChecked()); }

void ResourceCataloguePage::NewResource() {
  Handle("NewResource", [&] {
    // Fetched before anything changes, so a failure here leaves the page in viewing mode. The
    // clone keeps the new resource's schedule apart from the engine's definition.
    const xml::Node schedule = VireoWidgets::Engine().GetNewScheduleDefinition().cloneNode(true);
    working_ = std::make_shared<cResource>();
    working_->Create();
    working_->SetSchedule(schedule);
    isNew_ = true;
    SetResourceEditMode(true);
    // The fields start empty, and the list's old selection stays until OK adds the new item.
    ClearResource();
    txtId->setFocus();
  });
}

void ResourceCataloguePage::EditResource() {
  Handle("EditResource", [&] {
    const QListWidgetItem* item = lstvResources->currentItem();
    if (!item) return;
    const std::string id = com::Trim(item->text().toStdString());
    working_ = std::make_shared<cResource>();
    // The copy is built from cloned XML, so the stored resource does not change until OK.
    working_->SetResourceXML(
        model::Need(model::Need(editing_request_.oResources).GetResource(id)).GetXMLNode().cloneNode(true));
    isNew_ = false;
    SetResourceEditMode(true);
    txtId->setFocus();
  });
}

bool ResourceCataloguePage::ValidateResource(bool pNew) {
  // The prefix selects the free function; without it the name would mean this method. It receives
  // the id typed in the fields and the id that was loaded.
  const std::optional<ResourceProblem> problem =
      VireoStudio::ValidateResource(model::Need(editing_request_.oResources), ShownFields(), pNew,
                                    txtId->property(kTag).toString().toStdString());
  if (!problem) return true;
  ui::UiServices* services = General::CurrentServices().ui;
  // Without user interface services there is no message, but the focus still moves and the result
  // is still false.
  if (services) services->Inform(Caption, Text(problem->key, problem->key), ui::Icon::Information);
  // The problem names its control by object name, so a renamed field would no longer receive the
  // focus.
  if (auto* control = panelResourceDetail->findChild<QWidget*>(Q(problem->control))) control->setFocus();
  return false;
}

void ResourceCataloguePage::cmdOkResource_Click() {
  Handle("cmdOkResource_Click", [&] {
    // A failed check returns here with edit mode still on, so the user can correct the field.
    if (!working_ || !ValidateResource(isNew_)) return;
    cResources& list = model::Need(editing_request_.oResources);
    // For a resource renamed from "Saw" to "Handsaw" this is "Saw" while the working copy gets
    // "Handsaw", and StoreResource receives both.
    const std::string shownId = txtId->property(kTag).toString().toStdString();
    WriteResource(*working_, ShownFields());
    StoreResource(list, *working_, isNew_, shownId);
    const std::string id = working_->GetResourceId();
    // Comes before setFocus below, because a disabled list cannot take the focus.
    SetResourceEditMode(false);
    // A new resource gets a row at the end of the list and becomes current; an edited one keeps
    // its row, whose text follows the id.
    if (isNew_)
      lstvResources->setCurrentItem(AddItem(id));
    else if (QListWidgetItem* item = lstvResources->currentItem())
      item->setText(Q(id));
    // Released after its id has been copied, so the schedule and documentation buttons have
    // nothing left to change.
    working_.reset();
    lstvResources->setFocus();
    ShowSelected();
  });
}

// Nothing is undone, since the edit touched only the copy. ShowSelected puts the stored values
// back into the fields, and the next New or Edit replaces the copy.
void ResourceCataloguePage::cmdCancelResource_Click() {
  Handle("cmdCancelResource_Click", [&] {
    SetResourceEditMode(false);
    lstvResources->setFocus();
    ShowSelected();
  });
}

void ResourceCataloguePage::DeleteResource() {
  Handle("DeleteResource", [&] {
    const QListWidgetItem* item = lstvResources->currentItem();
    if (!item) return;
    ui::UiServices* services = General::CurrentServices().ui;
    // Without services the question cannot be asked, so this raises an error and does not delete
    // unasked.
    if (!services) com::Raise(com::kObjectNotSet);
    if (services->Ask(Caption, Text("MsgDeleteResource", "Delete the resource?"), ui::Buttons::YesNo,
                      ui::Answer::No) != ui::Answer::Yes)
      return;
    // The resource goes before its row, so a failure leaves the row in place; the row's text is
    // needed for the id.
    model::Need(editing_request_.oResources).DeleteResource(com::Trim(item->text().toStdString()));
    // takeItem hands the item over to the caller, who must delete it.
    delete lstvResources->takeItem(lstvResources->row(item));
    ShowSelected();
  });
}

void ResourceCataloguePage::RefreshResources() {
  Handle("RefreshResources", [&] {
    cResources catalogue;
    catalogue.SetResourcesXML(model::Need(cCustomize().GetResources()));
    // Updates the request's list from a catalogue that lives only for this call. The rows are then
    // rebuilt and the first one becomes current.
    VireoStudio::RefreshResources(model::Need(editing_request_.oResources), catalogue);
    FillResources();
  });
}

void ResourceCataloguePage::EditSchedule() {
  // Works on the copy, so a schedule accepted in its editor is still dropped if the resource edit
  // is cancelled.
  if (working_) EditScheduleOf(*working_);
}

void ResourceCataloguePage::EditDocumentation() {
  if (working_) EditDocumentationOf(*working_);
}

void ResourceCataloguePage::EditScheduleOf(cResource& pResource) {
  Handle("EditSchedule", [&] {
    // May be null for a resource without a schedule, so it is tested before it is cloned.
    const xml::Node held = pResource.GetSchedule();
    // A resource stored without a schedule gets a new default one to edit.
    xml::Node schedule = held ? held.cloneNode(true) : VireoWidgets::Engine().GetNewScheduleDefinition();
    // The resource changes only when the editor returns true.
    if (VireoWidgets::Engine().EditSchedule(schedule)) pResource.SetSchedule(schedule.cloneNode(true));
  });
}

void ResourceCataloguePage::EditDocumentationOf(cResource& pResource) {
  Handle("EditDocumentation", [&] {
    // The editor works on a clone, so the resource keeps its documentation unless the editor
    // returns true. The languages are cloned too, which keeps the request's own node out of the
    // editor's reach.
    xml::Node documentation = pResource.GetDocumentation().cloneNode(true);
    if (VireoWidgets::Engine().EditDocumentation(documentation, editing_request_.oLanguages.cloneNode(true)))
      pResource.SetDocumentation(documentation.cloneNode(true));
  });
}

}  // namespace VireoStudio
