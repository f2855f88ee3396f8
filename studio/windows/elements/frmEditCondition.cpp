/*
 * Adds a mono-instance tab and a simulation tab to the condition form. The constructor builds the
 * widgets, wires their signals and then starts loading. Buttons, double clicks and drops all end
 * in AddAtributes or RemoveAttributes, which pass the change to Core() and then redraw the
 * chosen-attributes grid from it. The grid therefore only mirrors the list that Core() holds. The
 * probability is different: it stays in the spin box until StoreExtras hands it over.
 */
#include "frmEditCondition.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <functional>
#include <utility>

#include "cConditions.h"
#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// Takes on a grid's viewport the drags whose source is `pSource` (the grid or its viewport)
// and runs `pDrop` when one is dropped; every other drag is refused.
class GridDropTarget : public QObject {
 public:
  // The target grid is the parent, so Qt deletes this object with the grid and the caller keeps no
  // pointer. The source is held by reference and must live as long as drags can arrive.
  GridDropTarget(QTableWidget& pTarget, const QTableWidget& pSource, std::function<void()> pDrop)
      : QObject(&pTarget), source_(pSource), drop_(std::move(pDrop)) {
    // Item views receive drag events on their viewport, not on the outer widget, so both the drop
    // permission and the filter go there.
    pTarget.viewport()->setAcceptDrops(true);
    pTarget.viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
      return QObject::eventFilter(watched, event);
    // Enter and move events derive from QDropEvent in Qt, so this one cast fits all three types
    // let through above.
    auto* drag = static_cast<QDropEvent*>(event);
    const bool taken = drag->source() == &source_ || drag->source() == source_.viewport();
    if (taken)
      drag->acceptProposedAction();
    else
      drag->ignore();
    if (taken && type == QEvent::Drop) drop_();
    // Returning true, for refused drags too, keeps the table's own drop handling from running and
    // inserting cells itself.
    return true;
  }

 private:
  const QTableWidget& source_;
  std::function<void()> drop_;
};

}  // namespace

frmEditCondition::frmEditCondition(std::shared_ptr<cConditions> pConditions, xml::Node pLanguages,
                                   std::shared_ptr<cAttributes> pAttributes, int32_t pConditionId,
                                   QWidget* pParent)
    : ConditionForm("frmEditCondition", "Condition Properties", StateConditionStore(std::move(pConditions)),
                    std::move(pLanguages), std::move(pAttributes), pConditionId, true, pParent) {
  // The pages come first because Connect, LoadExtras and StoreExtras use widget pointers that are
  // null until these calls set them. Form_Load belongs in this body: during the base constructor,
  // virtual calls would not yet reach the overrides of this class.
  BuildMonoInstance(AddTab("MonoInstance", "MonoInstance"));
  BuildSimulation(AddTab("Simulation", "Simulation"));
  Connect();
  Form_Load();
}

frmEditCondition::~frmEditCondition() = default;

void frmEditCondition::BuildMonoInstance(QWidget& pPage) {
  MakeControl<QLabel>("lblAtrMono", pPage, QRect(9, 3, 220, 17))->setText("Attributes");
  dtAtrMonoInstance_ = MakeGrid("dtAtrMonoInstance", pPage, QRect(9, 21, 220, 190), {"Attribute Id"});
  dtAtrMonoInstance_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  StartDragsFrom(*dtAtrMonoInstance_);
  cmdAdd_ = MakeControl<QPushButton>("cmdAdd", pPage, QRect(238, 80, 50, 25));
  cmdAdd_->setText(">");
  cmdRemove_ = MakeControl<QPushButton>("cmdRemove", pPage, QRect(238, 112, 50, 25));
  cmdRemove_->setText("<");
  MakeControl<QLabel>("lblAtrMonoSelected", pPage, QRect(297, 3, 222, 17))->setText("Attributes Selected");
  dtAtrMonoInstanceSelected_ =
      MakeGrid("dtAtrMonoInstanceSelected", pPage, QRect(297, 21, 222, 190), {"Attribute Id"});
  dtAtrMonoInstanceSelected_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  new GridDropTarget(*dtAtrMonoInstanceSelected_, *dtAtrMonoInstance_, [this] {
    Reporting("dtAtrMonoInstanceSelected_DragDrop", true, [&] { AddAtributes(); });
  });
}

void frmEditCondition::BuildSimulation(QWidget& pPage) {
  auto* fraSimulation = MakeControl<QGroupBox>("fraSimulation", pPage, QRect(9, 9, 250, 60));
  fraSimulation->setTitle("Execution Probability");
  pvExecute_ = MakeControl<QSpinBox>("pvExecute", *fraSimulation, QRect(12, 25, 80, 22));
  // The spin box clamps what it is given to this range, so StoreExtras can only hand over 0 to
  // 100.
  pvExecute_->setRange(0, 100);
  pvExecute_->setSingleStep(1);
  MakeControl<QLabel>("lblPorcentaje", *fraSimulation, QRect(97, 27, 20, 19))->setText("%");
}

void frmEditCondition::Connect() {
  connect(cmdAdd_, &QPushButton::clicked, this,
          [this] { Reporting("cmdAdd_Click", true, [&] { AddAtributes(); }); });
  connect(dtAtrMonoInstance_, &QTableWidget::cellDoubleClicked, this,
          [this] { Reporting("dtAtrMonoInstance_DblClick", true, [&] { AddAtributes(); }); });
  connect(cmdRemove_, &QPushButton::clicked, this,
          [this] { Reporting("cmdRemove_Click", true, [&] { RemoveAttributes(); }); });
}

void frmEditCondition::LoadExtras() {
  std::vector<std::string> ids;
  for (const AttributeRow& row : Core().FillAttributes(std::string())) ids.push_back(row.id);
  dtAtrMonoInstance_->setUpdatesEnabled(false);
  // Old rows go first so that a repeated load starts from an empty grid; painting is off meanwhile
  // to avoid flicker.
  dtAtrMonoInstance_->setRowCount(0);
  FillColumn(*dtAtrMonoInstance_, 0, ids);
  dtAtrMonoInstance_->setUpdatesEnabled(true);
  FillAttributesMonoInstances();
  pvExecute_->setValue(Core().Probability());
}

// Rebuilds the grid from Core() after each change, so a row's number matches its position in that
// list. RemoveAttributes depends on this. The selection is lost with the old rows.
void frmEditCondition::FillAttributesMonoInstances() {
  dtAtrMonoInstanceSelected_->setUpdatesEnabled(false);
  dtAtrMonoInstanceSelected_->setRowCount(0);
  FillColumn(*dtAtrMonoInstanceSelected_, 0, Core().MonoInstanceAtrs());
  dtAtrMonoInstanceSelected_->setUpdatesEnabled(true);
}

void frmEditCondition::AddAtributes() {
  std::vector<std::string> ids;
  const std::vector<std::string> candidates = ColumnTexts(*dtAtrMonoInstance_, 0);
  // Walking by row gives grid order whatever the order of clicking: with A, B, C shown and C then
  // A selected, ids becomes A, C. With nothing selected, neither Core() nor the other grid is
  // touched.
  for (int row = 0; row < dtAtrMonoInstance_->rowCount(); ++row)
    if (dtAtrMonoInstance_->selectionModel()->isRowSelected(row)) ids.push_back(candidates[row]);
  if (ids.empty()) return;
  Core().AddAtributes(ids);
  FillAttributesMonoInstances();
}

// Passes positions, not ids, in ascending order and counted before anything is removed: selecting
// the second and fourth rows gives 1, 3. An empty selection is passed on as an empty list.
void frmEditCondition::RemoveAttributes() {
  std::vector<int> rows;
  for (int row = 0; row < dtAtrMonoInstanceSelected_->rowCount(); ++row)
    if (dtAtrMonoInstanceSelected_->selectionModel()->isRowSelected(row)) rows.push_back(row);
  Core().RemoveAttributes(rows);
  FillAttributesMonoInstances();
}

void frmEditCondition::StoreExtras() { Core().SetProbability(pvExecute_->value()); }

// Extends the base form's list. The names must equal the object names given in the Build methods,
// and msgCondition_ is passed by address so that its text can be replaced.
std::vector<TextItem> frmEditCondition::TextItems() {
  std::vector<TextItem> items = ConditionForm::TextItems();
  items.push_back({TextKind::Text, "lblAtrMono"});
  items.push_back({TextKind::Text, "lblAtrMonoSelected"});
  items.push_back({TextKind::Message, "msgCondition", &msgCondition_});
  items.push_back({TextKind::Text, "fraSimulation"});
  items.push_back({TextKind::Headings, "dtAtrMonoInstance"});
  items.push_back({TextKind::Headings, "dtAtrMonoInstanceSelected"});
  return items;
}

// A control may be in both lists, one entry for each kind of colour. The two attribute labels take
// only the Tab kind.
std::vector<ColourItem> frmEditCondition::ColourItems() {
  std::vector<ColourItem> items = ConditionForm::ColourItems();
  for (const char* name : {"cmdAdd", "cmdRemove", "dtAtrMonoInstance", "dtAtrMonoInstanceSelected",
                           "fraSimulation", "lblPorcentaje"})
    items.push_back({SkinColour::Font, name});
  for (const char* name : {"cmdAdd", "cmdRemove", "lblAtrMono", "lblAtrMonoSelected", "dtAtrMonoInstance",
                           "dtAtrMonoInstanceSelected", "fraSimulation", "lblPorcentaje"})
    items.push_back({SkinColour::Tab, name});
  return items;
}

}  // namespace VireoStudio
