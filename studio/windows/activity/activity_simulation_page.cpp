/*
 * Edits an activity's simulation data on three tabs: general settings, costs and assigned
 * resources. The plain figures travel as one SimulationValues: FillSimulation shows it, KeepLoaded
 * takes a snapshot of it from the controls, and Store passes both the present values and that
 * snapshot to WriteSimulation. Distributions, the schedule and resource assignments take another
 * path, as their handlers change the working activity at once and Store has nothing to do for
 * them. The resource tree must be filled before the simulation, because assignments are shown by
 * ticking nodes that already exist.
 */
#include "activity_simulation_page.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <limits>
#include <memory>
#include <type_traits>

#include "General.h"
#include "cActivity.h"
#include "cBPResourceAssigned.h"
#include "cBPResourcesAssigned.h"
#include "cSimulation.h"
#include "com/com_error.h"
#include "definitions/Engine.h"
#include "dialog_controls.h"
#include "number_field.h"
#include "simulation_editing.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// What a node of the resource tree keeps beside its text.
constexpr int kKeyRole = Qt::UserRole;
// A structure's id, or a resource's id.
constexpr int kDataRole = Qt::UserRole + 1;
// Whether the assignment of a resource node was last seen ticked, so that only a change of its
// tick counts as one.
constexpr int kTickedRole = Qt::UserRole + 2;
// True on a resource node; structure nodes have no tick.
constexpr int kResourceRole = Qt::UserRole + 3;

// The property that keeps the type code of the definition a field names.
constexpr const char* kTag = "Tag";

QDoubleSpinBox* Number(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  auto* field = new NumberField(&pParent);
  field->setObjectName(pName);
  field->setGeometry(pGeometry);
  return field;
}

QSpinBox* WholeNumber(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  auto* field = MakeControl<QSpinBox>(pName, pParent, pGeometry);
  field->setButtonSymbols(QAbstractSpinBox::NoButtons);
  field->setAlignment(Qt::AlignRight);
  // A QSpinBox takes 0 to 99 by default and clamps setValue to its range, so a stored priority of
  // 150 would show as 99 and be read back as 99. The full int range lets stored values through
  // unchanged.
  field->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return field;
}

QLabel* Label(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry) {
  return MakeCaptioned<QLabel>(pName, pCaption, pParent, pGeometry);
}

// The box is read-only because its text is the name of a definition's type, which ShowType sets
// after a load or an edit in a dialog; typing here would change no definition.
QLineEdit* NameBox(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  auto* box = MakeControl<QLineEdit>(pName, pParent, pGeometry);
  box->setReadOnly(true);
  return box;
}

// The first row of a cost frame: a duration with its label and unit list, then a cost with its
// label, named in that order.
struct DurationAndCost {
  QDoubleSpinBox* duration;
  QComboBox* unit;
  QDoubleSpinBox* cost;
};

// The start-up and the others frames share this row, so a change of geometry here moves both. Only
// the three controls that hold values are returned; the labels are reached later by their object
// names, which is why the names have to match those in kCaptions.
DurationAndCost AddDurationAndCost(QGroupBox& pFrame, const std::array<const char*, 5>& pNames,
                                   const char* pDurationCaption, const char* pCostCaption) {
  Label(pNames[0], pDurationCaption, pFrame, QRect(10, 24, 70, 20));
  DurationAndCost row;
  row.duration = Number(pNames[1], pFrame, QRect(84, 22, 90, 24));
  row.unit = MakeControl<QComboBox>(pNames[2], pFrame, QRect(180, 22, 130, 24));
  Label(pNames[3], pCostCaption, pFrame, QRect(330, 24, 60, 20));
  row.cost = Number(pNames[4], pFrame, QRect(394, 22, 90, 24));
  return row;
}

// Shows the name of a definition's type and keeps the type as its tag; a type outside the
// names raises 9 and leaves the control as it was.
template <class Control>
void ShowType(Control& pControl, const NameTable& pNames, int32_t pType) {
  const QString name = QString::fromStdString(pNames.at(pType));
  pControl.setText(name);
  pControl.setProperty(kTag, QString::number(pType));
}

// The unit is the position in the list, not the item data: the third entry reads as 2. Position
// and data coincide when the name table starts at code 0.
std::optional<int32_t> ShownUnit(const QComboBox& pList) {
  if (pList.currentIndex() < 0) return std::nullopt;
  return pList.currentIndex();
}

// An absent unit is shown as no selection, which ShownUnit turns back into nullopt, so a unit that
// was never set is still unset when the controls are read.
void ShowUnit(QComboBox& pList, const std::optional<int32_t>& pUnit) {
  pList.setCurrentIndex(pUnit ? *pUnit : -1);
}

bool IsResource(const QTreeWidgetItem& pNode) { return pNode.data(0, kResourceRole).toBool(); }

std::string KeyOf(const QTreeWidgetItem& pNode) { return pNode.data(0, kKeyRole).toString().toStdString(); }

// The resource of a resource node: its id from the node, its structure's id from the parent.
ResourceNode ResourceOf(const QTreeWidgetItem& pNode) {
  ResourceNode resource;
  resource.isResource = true;
  resource.key = KeyOf(pNode);
  resource.resourceId = pNode.data(0, kDataRole).toString().toStdString();
  resource.text = resource.resourceId;
  // The structure's id is not on the resource node itself, so it comes from the node above;
  // without a parent, structureId keeps the value ResourceNode starts with.
  if (const QTreeWidgetItem* parent = pNode.parent())
    resource.structureId = parent->data(0, kDataRole).toInt();
  return resource;
}

// The captions whose key is the control's name.
const char* const kCaptions[] = {"fraSchedule",
                                 "fraErrorLevel",
                                 "fraGenerationMethod",
                                 "fraPriority",
                                 "fraQueue",
                                 "optQueue0",
                                 "optQueue1",
                                 "optQueue2",
                                 "fraStartUp",
                                 "lblDurationStartUp",
                                 "lblCostStartUp",
                                 "fraProcessing",
                                 "lblDurationProcessing",
                                 "lblUnitProcessing",
                                 "lblCostProcessing",
                                 "fraOthers",
                                 "lblDurationOthers",
                                 "lblCostOthers",
                                 "lblCostOfMaterials",
                                 "lblResources",
                                 "lblQuantity",
                                 "lblParticipation",
                                 "cmdAssignParticipation"};

// Besides the captioned controls, those in the skin's font and tab colours: the tab control,
// the "..." buttons, the use frame and the per-cent labels. The schedule's name keeps its own.
const char* const kSkinned[] = {
    "ssTabSimulation", "cmdExecutionSchedule", "cmdGenerationMethod", "cmdDurationMethod",
    "fraUse",          "lblErrorLevel",        "lblPorcentaje"};

}  // namespace

ActivitySimulationPage::ActivitySimulationPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageSimulation", pParent) {
  ssTabSimulation = MakeControl<QTabWidget>("ssTabSimulation", *this, QRect(0, 0, kWidth, kHeight));
  for (const char* key : {"General", "Cost", "Resources"}) {
    auto* page = new QWidget;
    page->setObjectName(QString("page") + key);
    // addTab returns the new tab's index, under which the key is stored as tab data. The caption
    // can be replaced when the language is applied, while the key stays the same.
    ssTabSimulation->tabBar()->setTabData(ssTabSimulation->addTab(page, key), QString(key));
  }
  // The indexes follow the order of the keys in the loop above, so a tab added or moved there
  // needs the same change here. Connect comes last because it uses buttons and the tree that the
  // three builders create.
  BuildGeneral(*ssTabSimulation->widget(0));
  BuildCost(*ssTabSimulation->widget(1));
  BuildResources(*ssTabSimulation->widget(2));
  Connect();
}

void ActivitySimulationPage::BuildGeneral(QWidget& pPage) {
  fraSchedule = MakeCaptioned<QGroupBox>("fraSchedule", "Execution Schedule", pPage, QRect(8, 8, 260, 56));
  cmdExecutionSchedule =
      MakeCaptioned<QPushButton>("cmdExecutionSchedule", "...", *fraSchedule, QRect(220, 22, 30, 24));
  lblExecutionSchedule = Label("lblExecutionSchedule", "", *fraSchedule, QRect(10, 24, 200, 20));
  auto* errorLevel = MakeCaptioned<QGroupBox>("fraErrorLevel", "Error Level", pPage, QRect(280, 8, 120, 56));
  pvErrorLevel = WholeNumber("pvErrorLevel", *errorLevel, QRect(10, 22, 70, 24));
  Label("lblErrorLevel", "%", *errorLevel, QRect(86, 24, 20, 20));
  fraGenerationMethod =
      MakeCaptioned<QGroupBox>("fraGenerationMethod", "Generation Method", pPage, QRect(8, 72, 392, 56));
  txtGenerationMethod = NameBox("txtGenerationMethod", *fraGenerationMethod, QRect(10, 22, 170, 24));
  cmdGenerationMethod =
      MakeCaptioned<QPushButton>("cmdGenerationMethod", "...", *fraGenerationMethod, QRect(184, 22, 30, 24));
  cmbUnitGenerationMethod =
      MakeControl<QComboBox>("cmbUnitGenerationMethod", *fraGenerationMethod, QRect(222, 22, 160, 24));
  auto* priority = MakeCaptioned<QGroupBox>("fraPriority", "Priority", pPage, QRect(8, 136, 120, 56));
  pvPriority = WholeNumber("pvPriority", *priority, QRect(10, 22, 90, 24));
  auto* queue = MakeCaptioned<QGroupBox>("fraQueue", "Queue Access Method", pPage, QRect(140, 136, 290, 56));
  const char* const queueNames[] = {"optQueue0", "optQueue1", "optQueue2"};
  const char* const queueCaptions[] = {"FIFO", "LIFO", "RANDOM"};
  // The last way's name is the longest in every language.
  const QRect places[] = {{10, 24, 70, 22}, {84, 24, 70, 22}, {158, 24, 120, 22}};
  // The button at index i stands for queue method i + 1, a rule that ShowValues and ShownValues
  // both rely on. The buttons exclude one another because they share the same parent frame.
  for (int i = 0; i < 3; ++i)
    optQueue[i] = MakeCaptioned<QRadioButton>(queueNames[i], queueCaptions[i], *queue, places[i]);
}

void ActivitySimulationPage::BuildCost(QWidget& pPage) {
  auto* startUp = MakeCaptioned<QGroupBox>("fraStartUp", "Start Up", pPage, QRect(8, 8, 540, 56));
  const DurationAndCost start =
      AddDurationAndCost(*startUp,
                         {"lblDurationStartUp", "pvDurationStartUp", "cmbDurationUnitStartUp",
                          "lblCostStartUp", "pvCostStartUp"},
                         "Duration:", "Cost:");
  pvDurationStartUp = start.duration;
  cmbDurationUnitStartUp = start.unit;
  pvCostStartUp = start.cost;

  // This frame has no number field for a duration: the processing duration is a distribution,
  // edited through the "..." button and shown by the name of its type. That is why it is laid out
  // by hand and not with AddDurationAndCost.
  auto* processing = MakeCaptioned<QGroupBox>("fraProcessing", "Processing", pPage, QRect(8, 72, 540, 76));
  Label("lblDurationProcessing", "Duration Method", *processing, QRect(10, 20, 170, 20));
  txtDurationMethod = NameBox("txtDurationMethod", *processing, QRect(10, 42, 130, 24));
  cmdDurationMethod =
      MakeCaptioned<QPushButton>("cmdDurationMethod", "...", *processing, QRect(144, 42, 30, 24));
  Label("lblUnitProcessing", "Unit", *processing, QRect(180, 20, 130, 20));
  cmbDurationUnitProcessing =
      MakeControl<QComboBox>("cmbDurationUnitProcessing", *processing, QRect(180, 42, 130, 24));
  Label("lblCostProcessing", "Cost:", *processing, QRect(330, 44, 60, 20));
  pvCostProcessing = Number("pvCostProcessing", *processing, QRect(394, 42, 90, 24));

  auto* others = MakeCaptioned<QGroupBox>("fraOthers", "Others", pPage, QRect(8, 156, 540, 86));
  const DurationAndCost other = AddDurationAndCost(
      *others,
      {"lblDurationOthers", "pvDurationOthers", "cmbDurationUnitOthers", "lblCostOthers", "pvCostOthers"},
      "Duration", "Cost");
  pvDurationOthers = other.duration;
  cmbDurationUnitOthers = other.unit;
  pvCostOthers = other.cost;
  Label("lblCostOfMaterials", "Cost of Materials", *others, QRect(240, 54, 150, 20));
  pvCostOfMaterials = Number("pvCostOfMaterials", *others, QRect(394, 52, 90, 24));
}

void ActivitySimulationPage::BuildResources(QWidget& pPage) {
  Label("lblResources", "Select resource to assign", pPage, QRect(8, 6, 300, 20));
  treeResources = MakeControl<QTreeWidget>("treeResources", pPage, QRect(8, 28, 320, 262));
  treeResources->setHeaderHidden(true);
  fraUse = MakeControl<QGroupBox>("fraUse", pPage, QRect(340, 28, 208, 120));
  Label("lblQuantity", "Quantity", *fraUse, QRect(10, 16, 90, 20));
  pvQuantity = Number("pvQuantity", *fraUse, QRect(104, 14, 80, 24));
  Label("lblParticipation", "Participation", *fraUse, QRect(10, 48, 90, 20));
  pvParticipation = Number("pvParticipation", *fraUse, QRect(104, 46, 64, 24));
  Label("lblPorcentaje", "%", *fraUse, QRect(172, 48, 20, 20));
  cmdAssignParticipation =
      MakeCaptioned<QPushButton>("cmdAssignParticipation", "Assign", *fraUse, QRect(104, 82, 80, 26));
  // The frame starts hidden, as no resource is selected yet. ResourceTicked and ShowFigures bring
  // it up for a ticked resource and hide it again otherwise.
  fraUse->hide();
}

void ActivitySimulationPage::Connect() {
  connect(cmdExecutionSchedule, &QPushButton::clicked, this, &ActivitySimulationPage::EditExecutionSchedule);
  connect(cmdGenerationMethod, &QPushButton::clicked, this, [this] { EditDistribution(true); });
  connect(cmdDurationMethod, &QPushButton::clicked, this, [this] { EditDistribution(false); });
  // itemChanged is emitted for a change of an item's text, flags or stored data too, not only for
  // a tick. ResourceTicked therefore sorts out the real ticks, and the code that fills the tree
  // blocks its signals.
  connect(treeResources, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* node) { ResourceTicked(node); });
  connect(treeResources, &QTreeWidget::currentItemChanged, this, &ActivitySimulationPage::ResourceSelected);
  connect(cmdAssignParticipation, &QPushButton::clicked, this, &ActivitySimulationPage::AssignParticipation);
}

// lblExecutionSchedule is not among the captions because its text is data, the name of the
// schedule's type; a caption applied to it would overwrite that name.
std::vector<TextItem> ActivitySimulationPage::TextItems() {
  std::vector<TextItem> items{{TextKind::Tabs, "ssTabSimulation"}};
  for (const char* name : kCaptions) items.push_back({TextKind::Text, name});
  return items;
}

// Two items are made for each name, one for the font and one for the tab colour: 23 captioned and
// 7 further controls give 60 items.
std::vector<ColourItem> ActivitySimulationPage::ColourItems() {
  std::vector<ColourItem> items;
  const auto add = [&items](const char* name) {
    items.push_back({SkinColour::Font, name});
    items.push_back({SkinColour::Tab, name});
  };
  for (const char* name : kCaptions) add(name);
  for (const char* name : kSkinned) add(name);
  return items;
}

// The order matters: FillSimulation selects entries in the unit lists and ticks nodes of the tree,
// and FillResources creates both. As separate load steps, an error in the first still lets the
// second run.
void ActivitySimulationPage::Fill() {
  LoadStep([this] { FillResources(); });
  LoadStep([this] { FillSimulation(); });
}

// The process's structures and resources, unticked, and the unit lists. The tree's signals are
// blocked: filling it is no user's tick.
void ActivitySimulationPage::FillResources() {
  dialogs::Raising(" frmEditActivity.FillResources() ", [&] {
    const QSignalBlocker blocker(treeResources);
    treeResources->clear();
    // By this point the tree has been cleared, so a missing process leaves it empty and the unit
    // lists are not filled by this call.
    if (!state_.oBusinessProcess) com::Raise(com::kObjectNotSet);
    AddNodes(nullptr, ResourceTree(*state_.oBusinessProcess));
    FillUnitList(*cmbUnitGenerationMethod, General::UnitTimeNames, kLastGenerationUnit);
    for (QComboBox* list : {cmbDurationUnitStartUp, cmbDurationUnitProcessing, cmbDurationUnitOthers})
      FillUnitList(*list, General::UnitTimeNames, kLastDurationUnit);
  });
}

void ActivitySimulationPage::AddNodes(QTreeWidgetItem* pParent, const std::vector<ResourceNode>& pNodes) {
  for (const ResourceNode& node : pNodes) {
    // Constructing the item with its parent node or with the tree both inserts it and gives it an
    // owner, so nothing here has to delete it.
    auto* item = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(treeResources);
    item->setText(0, QString::fromStdString(node.text));
    item->setData(0, kKeyRole, QString::fromStdString(node.key));
    item->setData(0, kResourceRole, node.isResource);
    if (node.isResource) {
      item->setData(0, kDataRole, QString::fromStdString(node.resourceId));
      item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // Qt draws a check box only for an item that has a check state, so this call, not the flag
      // alone, gives the node its box. Structure nodes get no state and so show none.
      item->setCheckState(0, Qt::Unchecked);
      item->setData(0, kTickedRole, false);
    } else {
      item->setData(0, kDataRole, node.structureId);
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    }
    AddNodes(item, node.children);
  }
  // Only the outermost call has no parent, so the tree is expanded once, after all its nodes are
  // in.
  if (!pParent) treeResources->expandAll();
}

void ActivitySimulationPage::FillSimulation() {
  dialogs::Raising(" frmEditActivity.FillSimulation() ", [&] {
    const std::shared_ptr<cSimulation> simulation = model::Need(state_.oActivity).GetSimulation();
    const bool initial = state_.IsInitial();
    // A generation method is shown only for an initial activity. For any other the frame is
    // hidden, and neither its unit nor the type of its distribution is written into the controls.
    fraGenerationMethod->setHidden(!initial);
    ShowValues(ReadSimulation(*simulation, initial));
    if (initial)
      ShowType(*txtGenerationMethod, General::DistributionNames,
               DistributionsType(simulation->GetDistributions()));
    ShowType(*lblExecutionSchedule, General::ScheduleNames, ScheduleType(simulation->GetExecutionSchedule()));
    ShowType(*txtDurationMethod, General::DistributionNames,
             DistributionsType(simulation->GetProcessingDurationDistributions()));
    TickAssignments(*simulation);
  });
}

void ActivitySimulationPage::ShowValues(const SimulationValues& pValues) {
  pvPriority->setValue(pValues.priority);
  pvErrorLevel->setValue(pValues.errorLevel);
  // Methods 1 to 3 map to buttons 0 to 2, so 2 checks LIFO. at() throws for a value outside that
  // range; the priority and the error level are then already shown, and the fields below are not
  // reached.
  optQueue.at(pValues.tokensMethod - 1)->setChecked(true);
  if (state_.IsInitial()) ShowUnit(*cmbUnitGenerationMethod, pValues.generationUnit);
  pvDurationStartUp->setValue(pValues.startUpDuration);
  ShowUnit(*cmbDurationUnitStartUp, pValues.startUpUnit);
  pvCostStartUp->setValue(pValues.startUpCost);
  ShowUnit(*cmbDurationUnitProcessing, pValues.processingUnit);
  pvCostProcessing->setValue(pValues.processingCost);
  pvDurationOthers->setValue(pValues.othersDuration);
  ShowUnit(*cmbDurationUnitOthers, pValues.othersUnit);
  pvCostOthers->setValue(pValues.othersCost);
  pvCostOfMaterials->setValue(pValues.materialsCost);
}

// Ticks the resource node of each assignment. An assignment whose key names no resource of the
// tree (one of a structure, or of a resource since removed) is kept and shown nowhere.
void ActivitySimulationPage::TickAssignments(cSimulation& pSimulation) {
  // Setting a tick from code emits the same itemChanged as a click by the user. With the signals
  // blocked, ticking a node for an existing assignment does not enter ResourceTicked.
  const QSignalBlocker blocker(treeResources);
  for (const std::shared_ptr<cBPResourceAssigned>& assignment :
       pSimulation.oResources->GetResourcesAsCollection()) {
    const QString key = QString::fromStdString(assignment->GetStructureKey());
    // The whole tree is walked for each assignment until a resource node has its key. Structure
    // nodes are passed over even if their key is equal, and the break means that only the first
    // matching node is ticked.
    for (QTreeWidgetItemIterator it(treeResources); *it; ++it) {
      if (!IsResource(**it) || (*it)->data(0, kKeyRole).toString() != key) continue;
      (*it)->setCheckState(0, Qt::Checked);
      (*it)->setData(0, kTickedRole, true);
      break;
    }
  }
}

SimulationValues ActivitySimulationPage::ShownValues() const {
  SimulationValues values;
  values.priority = pvPriority->value();
  values.errorLevel = pvErrorLevel->value();
  // This reverses ShowValues: RANDOM, at index 2, gives 3. The loop needs tokensMethod to start at
  // 0 and ends at the first checked button; with none checked the value stays 0.
  for (int i = 0; i < 3 && values.tokensMethod == 0; ++i)
    if (optQueue[i]->isChecked()) values.tokensMethod = i + 1;
  // The unit is read even when its frame is hidden. Store also passes IsInitial, so
  // WriteSimulation knows whether the activity has a generation method to write.
  values.generationUnit = ShownUnit(*cmbUnitGenerationMethod);
  values.startUpDuration = pvDurationStartUp->value();
  values.startUpUnit = ShownUnit(*cmbDurationUnitStartUp);
  values.startUpCost = pvCostStartUp->value();
  values.processingUnit = ShownUnit(*cmbDurationUnitProcessing);
  values.processingCost = pvCostProcessing->value();
  values.othersDuration = pvDurationOthers->value();
  values.othersUnit = ShownUnit(*cmbDurationUnitOthers);
  values.othersCost = pvCostOthers->value();
  values.materialsCost = pvCostOfMaterials->value();
  return values;
}

// The snapshot is read from the controls, not from the simulation, and must be taken after Fill.
// If a control rounds or limits a value when showing it, both sides of the later comparison carry
// the same altered value, and it does not pass for a change by the user.
void ActivitySimulationPage::KeepLoaded() { loaded_ = ShownValues(); }

void ActivitySimulationPage::Store() {
  WriteSimulation(*model::Need(state_.oActivity).GetSimulation(), ShownValues(), state_.IsInitial(),
                  &loaded_);
}

// The distribution edited on a copy; on OK a copy of the result goes into the working activity
// and its type's name into the field.
void ActivitySimulationPage::EditDistribution(bool pGeneration) {
  // pGeneration picks the reported location, the getter, the setter and the field shown. All four
  // have to stay in step, or one distribution would be edited and the other overwritten.
  Handle(pGeneration ? "cmdGenerationMethod_Click" : "cmdDurationMethod_Click", [&] {
    const std::shared_ptr<cSimulation> simulation = model::Need(state_.oActivity).GetSimulation();
    xml::Node data =
        (pGeneration ? simulation->GetDistributions() : simulation->GetProcessingDurationDistributions())
            .cloneNode(true);
    // A false result returns before the setter and ShowType, so neither the working activity nor
    // the field changes. The edited copy is simply dropped.
    if (!VireoWidgets::Engine().EditDistributions(data)) return;
    if (pGeneration)
      simulation->SetDistributions(data.cloneNode(true));
    else
      simulation->SetProcessingDurationDistributions(data.cloneNode(true));
    ShowType(pGeneration ? *txtGenerationMethod : *txtDurationMethod, General::DistributionNames,
             DistributionsType(data));
  });
}

void ActivitySimulationPage::EditExecutionSchedule() {
  Handle("cmdExecutionSchedule_Click", [&] {
    const std::shared_ptr<cSimulation> simulation = model::Need(state_.oActivity).GetSimulation();
    xml::Node data = simulation->GetExecutionSchedule().cloneNode(true);
    // As with the distributions, a false result leaves the schedule and its label as they were.
    if (!VireoWidgets::Engine().EditSchedule(data)) return;
    simulation->SetExecutionSchedule(data.cloneNode(true));
    ShowType(*lblExecutionSchedule, General::ScheduleNames, ScheduleType(data));
  });
}

// A tick assigns the resource with quantity 1 and participation 100; taking it off removes the
// assignment of that key.
void ActivitySimulationPage::ResourceTicked(QTreeWidgetItem* pNode) {
  if (!pNode || !IsResource(*pNode)) return;
  const bool ticked = pNode->checkState(0) == Qt::Checked;
  // The stored mark tells a real tick from other changes. When the user ticks a node, its state is
  // Checked and the mark is still false, so the handler goes on; a later signal for the same node
  // finds both true and returns here.
  if (pNode->data(0, kTickedRole).toBool() == ticked) return;
  Handle("treeResources_AfterCheckBoxStateChanged", [&] {
    // The mark is written before anything else because setData emits itemChanged again and
    // re-enters this method. That inner call finds mark and state equal and stops, so the resource
    // is assigned once.
    pNode->setData(0, kTickedRole, ticked);
    // Making the node current lets AssignParticipation, which works on the current item, act on
    // the resource just ticked. It can also run ShowFigures at once through currentItemChanged,
    // before a new assignment exists, so the starting figures are set after it.
    treeResources->setCurrentItem(pNode);
    const std::shared_ptr<cSimulation> simulation = model::Need(state_.oActivity).GetSimulation();
    if (ticked) {
      // AssignResource is not given any figures, so the fields are set here to the 1 and 100 that
      // a new assignment starts with. Changing one side alone would make the frame show something
      // other than what is assigned.
      pvQuantity->setValue(1);
      pvParticipation->setValue(100);
      fraUse->show();
      AssignResource(*simulation, ResourceOf(*pNode));
    } else {
      fraUse->hide();
      UnassignResource(*simulation, KeyOf(*pNode));
    }
  });
}

void ActivitySimulationPage::ResourceSelected(QTreeWidgetItem* pNode) {
  Handle("treeResources_AfterSelChange", [&] { ShowFigures(pNode); });
}

// The use frame with the figures of a ticked resource's assignment; hidden for anything else.
void ActivitySimulationPage::ShowFigures(QTreeWidgetItem* pNode) {
  // A null node, which Qt passes when nothing is current any more, is treated like a structure or
  // an unticked resource.
  if (!pNode || !IsResource(*pNode) || pNode->checkState(0) != Qt::Checked) {
    fraUse->hide();
    return;
  }
  fraUse->show();
  // With no assignment under the key, the fields keep the numbers they had. This happens while a
  // resource is being ticked, and ResourceTicked then fills them itself.
  if (const auto figures = FiguresOf(*model::Need(state_.oActivity).GetSimulation(), KeyOf(*pNode))) {
    pvQuantity->setValue(figures->quantity);
    pvParticipation->setValue(figures->participation);
  }
}

// The figures into the selected resource's assignment; a node without one fails with 91.
void ActivitySimulationPage::AssignParticipation() {
  Handle("cmdAssignParticipation_Click", [&] {
    const QTreeWidgetItem* node = treeResources->currentItem();
    // The check looks at the selection, not at the tick. The error is thrown inside Handle, so it
    // is reported under this handler's location and shown to the user.
    if (!node || !IsResource(*node)) throw com::ComError(com::kObjectNotSet, "No resource is selected");
    // The figures go straight into the working activity, so numbers typed without pressing the
    // button are not stored: ShownValues does not read these two fields.
    SetFigures(*model::Need(state_.oActivity).GetSimulation(), KeyOf(*node),
               {pvQuantity->value(), pvParticipation->value()});
  });
}

}  // namespace VireoStudio
