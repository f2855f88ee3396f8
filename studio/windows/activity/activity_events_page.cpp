/*
 * Shows an activity's events and their conditions in a tree, with a grid beside it for the
 * conditions of the current event or the dispatchers of the current condition. A change of tree
 * node refills the grid through showDetails, and EnabledButtonsEvents then sets the buttons from
 * the node's level and the grid's selection. Toolbar buttons, keys, double-clicks and cell buttons
 * all end in the same operations, which change the working events first and then patch tree and
 * grid to match. Each tree node stores a key that identifies its event or condition. Code that
 * must find a node again after a rebuild uses the key, because FillEvents deletes the nodes
 * themselves.
 */
#include "activity_events_page.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <string>

#include "cBusinessProcess.h"
#include "cDispatchersConditions.h"
#include "cell_button.h"
#include "com/convert.h"
#include "com/location.h"
#include "dialog_ui.h"
#include "frmEditDispCondition.h"
#include "pictograms.h"
#include "qt_dispatcher_chooser.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

// Holds the event type on an event node and the ConditionKey of type and id on a condition node.
// The visible text cannot serve as identity, since a description changes with the language and
// with editing.
constexpr int kKeyRole = Qt::UserRole;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QIcon EventPicture() { return Letter("E", QColor(0, 128, 0)); }
QIcon ConditionPicture() { return Letter("C", QColor(0, 0, 160)); }
QIcon DispatcherPicture() { return Letter("D", QColor(160, 80, 0)); }

// The object name matters beyond lookup: TextItems and ColourItems refer to the buttons by it, and
// connectControls builds the routine name passed to Handle from it.
QToolButton* IconButton(const char* pName, QStyle::StandardPixmap pPicture, const char* pTip,
                        QWidget& pParent) {
  auto* button = new QToolButton(&pParent);
  button->setObjectName(pName);
  button->setIcon(QApplication::style()->standardIcon(pPicture));
  button->setToolTip(pTip);
  button->setAutoRaise(true);
  return button;
}

// The table takes ownership of the cell when it is passed to setItem.
QTableWidgetItem* Cell(const std::string& pText, const QIcon& pPicture = {}) {
  auto* cell = new QTableWidgetItem(pPicture, Q(pText));
  cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
  return cell;
}

std::string KeyOf(const QTreeWidgetItem& pNode) { return pNode.data(0, kKeyRole).toString().toStdString(); }

// Gives -1 for no node, 0 for an event and 1 for a condition. Callers use the -1 to cover the
// missing node without a separate null test.
int LevelOf(const QTreeWidgetItem* pNode) {
  if (!pNode) return -1;
  return pNode->parent() ? 1 : 0;
}

// Constructing the node with its parent appends it as the last child and makes the event node its
// owner.
QTreeWidgetItem* ConditionNode(QTreeWidgetItem& pEvent, const std::string& pEventType,
                               const EventConditionRow& pRow) {
  auto* node = new QTreeWidgetItem(&pEvent, QStringList{Q(pRow.description)});
  node->setIcon(0, ConditionPicture());
  node->setData(0, kKeyRole, Q(ConditionKey(pEventType, pRow.id)));
  return node;
}

}  // namespace

ActivityEventsPage::ActivityEventsPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageEvents", pParent) {
  // chooser_ only borrows what it points to. It starts on the page's own chooser, and one put in
  // place by SetDispatcherChooser has to outlive its use here.
  programChooser_ = std::make_unique<QtDispatcherChooser>(this);
  chooser_ = programChooser_.get();
  // The controls must exist before they are connected, and the texts and button states are applied
  // to them last.
  buildControls();
  connectControls();
  showTexts();
  EnabledButtonsEvents();
}

ActivityEventsPage::~ActivityEventsPage() = default;

void ActivityEventsPage::buildControls() {
  TreeEvents_ = new QTreeWidget(this);
  TreeEvents_->setObjectName("TreeEvents");
  TreeEvents_->setHeaderHidden(true);
  TreeEvents_->setColumnCount(1);

  panelToolBar_ = new QWidget(this);
  panelToolBar_->setObjectName("panelToolBar");
  panelToolBar_->setAutoFillBackground(true);
  cmbDispatcherConditionLanguage_ = new QComboBox(panelToolBar_);
  cmbDispatcherConditionLanguage_->setObjectName("cmbDispatcherConditionLanguage");
  cmdNewCondition_ = IconButton("cmdNewCondition", QStyle::SP_FileIcon, "New condition", *panelToolBar_);
  cmdEditCondition_ =
      IconButton("cmdEditCondition", QStyle::SP_FileDialogDetailedView, "Edit condition", *panelToolBar_);
  cmdDeleteCondition_ =
      IconButton("cmdDeleteCondition", QStyle::SP_TrashIcon, "Delete condition", *panelToolBar_);
  cmdNewDispatcher_ = IconButton("cmdNewDispatcher", QStyle::SP_FileIcon, "New dispatcher", *panelToolBar_);
  cmdEditDispatcher_ =
      IconButton("cmdEditDispatcher", QStyle::SP_FileDialogDetailedView, "Edit dispatcher", *panelToolBar_);
  cmdDeleteDispatcher_ =
      IconButton("cmdDeleteDispatcher", QStyle::SP_TrashIcon, "Delete dispatcher", *panelToolBar_);
  auto* tools = new QHBoxLayout(panelToolBar_);
  tools->setContentsMargins(2, 2, 2, 2);
  tools->addWidget(cmbDispatcherConditionLanguage_);
  tools->addStretch();
  for (QToolButton* button : {cmdNewCondition_, cmdEditCondition_, cmdDeleteCondition_, cmdNewDispatcher_,
                              cmdEditDispatcher_, cmdDeleteDispatcher_})
    tools->addWidget(button);

  // The caption of the column group shown, across the grid's top as the group's heading.
  lblDetailsGroup_ = new QLabel(this);
  lblDetailsGroup_->setObjectName("dtDetailsGroup");
  lblDetailsGroup_->setAlignment(Qt::AlignCenter);
  lblDetailsGroup_->setFrameShape(QFrame::Panel);
  dtDetails_ = new QTableWidget(0, kDetailsColumns, this);
  dtDetails_->setObjectName("dtDetails");
  // showTexts sets headings only for the columns before this one, so the id column gets its empty
  // heading here.
  dtDetails_->setHorizontalHeaderItem(kDispatcherIdColumn, new QTableWidgetItem);
  dtDetails_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dtDetails_->setSelectionMode(QAbstractItemView::SingleSelection);
  dtDetails_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dtDetails_->verticalHeader()->hide();
  dtDetails_->horizontalHeader()->setStretchLastSection(true);
  // Stays hidden for good, because showGroup switches only the columns before it. The column still
  // carries the dispatcher id that EditDispatcher and DeleteDispatcher read back.
  dtDetails_->setColumnHidden(kDispatcherIdColumn, true);
  // Lets the page's eventFilter see Return, Enter, Delete and Insert before the grid handles them.
  dtDetails_->installEventFilter(this);

  auto* details = new QVBoxLayout;
  details->setSpacing(0);
  details->addWidget(panelToolBar_);
  details->addWidget(lblDetailsGroup_);
  details->addWidget(dtDetails_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(TreeEvents_, 2);
  layout->addLayout(details, 5);
}

void ActivityEventsPage::connectControls() {
  const std::pair<QToolButton*, void (ActivityEventsPage::*)()> clicks[] = {
      {cmdNewCondition_, &ActivityEventsPage::NewCondition},
      {cmdEditCondition_, &ActivityEventsPage::EditCondition},
      {cmdDeleteCondition_, &ActivityEventsPage::DeleteCondition},
      {cmdNewDispatcher_, &ActivityEventsPage::NewDispatcher},
      {cmdEditDispatcher_, &ActivityEventsPage::EditDispatcher},
      {cmdDeleteDispatcher_, &ActivityEventsPage::DeleteDispatcher}};
  for (const auto& [button, operation] : clicks) {
    // The lambda keeps its own copy of this string, because the loop variable is gone by the time
    // the button is clicked. For cmdNewCondition the name is "cmdNewCondition_Click".
    const std::string routine = button->objectName().toStdString() + "_Click";
    connect(button, &QToolButton::clicked, this,
            [this, routine, operation] { Handle(routine.c_str(), [&] { (this->*operation)(); }); });
  }
  connect(TreeEvents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* pNode) {
    Handle("TreeEvents_AfterSelChange", [&] {
      // The grid is refilled first, since the button states depend on whether a row is selected in
      // it.
      showDetails(pNode);
      EnabledButtonsEvents();
    });
  });
  connect(dtDetails_, &QTableWidget::itemSelectionChanged, this, [this] {
    // Ignored while the tree is being rebuilt, when the current node is not settled yet.
    if (!bFillingEvents_) Handle("dtDetails_Change", [&] { EnabledButtonsEvents(); });
  });
  connect(dtDetails_, &QTableWidget::cellDoubleClicked, this, [this](int pRow, int pColumn) {
    Handle("dtDetails_LfDblClick", [&] {
      if (pRow >= 0)
        runForColumn(pColumn, &ActivityEventsPage::EditCondition, &ActivityEventsPage::EditDispatcher);
    });
  });
  connect(cmbDispatcherConditionLanguage_, &QComboBox::currentIndexChanged, this, [this] {
    Handle("cmbDispatcherConditionLanguage_Change", [&] { ChangeDispatcherConditionsDescriptionLanguage(); });
  });
}

// The group captions and headings are bound to members, not to the grid itself. showTexts has to
// run afterwards for them to appear, which Fill does as its first step.
std::vector<dialogs::TextItem> ActivityEventsPage::TextItems() {
  using dialogs::TextKind;
  std::vector<dialogs::TextItem> items;
  for (const char* button : {"cmdNewCondition", "cmdEditCondition", "cmdDeleteCondition", "cmdNewDispatcher",
                             "cmdEditDispatcher", "cmdDeleteDispatcher"})
    items.push_back({TextKind::ToolTip, button});
  items.push_back({TextKind::Message, "dtDetailsGroup0", &groupConditions_});
  items.push_back({TextKind::Message, "dtDetailsGroup1", &groupDispatchers_});
  for (int column = 0; column < kDispatcherIdColumn; ++column)
    items.push_back({TextKind::Message, "dtDetailsHeading" + std::to_string(column), &headings_[column]});
  return items;
}

std::vector<dialogs::ColourItem> ActivityEventsPage::ColourItems() {
  std::vector<dialogs::ColourItem> items;
  for (const char* name : {"cmdNewCondition", "cmdEditCondition", "cmdDeleteCondition", "cmdNewDispatcher",
                           "cmdEditDispatcher", "cmdDeleteDispatcher", "panelToolBar", "dtDetails"})
    items.push_back({dialogs::SkinColour::Tab, name});
  return items;
}

void ActivityEventsPage::Fill() {
  showTexts();
  LoadStep([&] {
    // Filling the list would otherwise emit currentIndexChanged and start a relisting before the
    // tree has been filled.
    const QSignalBlocker quiet(cmbDispatcherConditionLanguage_);
    FillLanguageCombo(*cmbDispatcherConditionLanguage_, state_.oDocLanguages, false);
  });
  // Needs the language list filled, because the descriptions are fetched in the language it shows.
  LoadStep([&] { FillEvents(); });
  LoadStep([&] { EnabledButtonsEvents(); });
}

void ActivityEventsPage::Shown() {
  // Does nothing while no node is current; otherwise the tree is listed again in the language now
  // shown.
  LoadStep([&] { ChangeDispatcherConditionsDescriptionLanguage(); });
  LoadStep([&] {
    // Making the first event current fills the grid through currentItemChanged. If it is current
    // already no signal comes, so the buttons are refreshed explicitly below.
    if (TreeEvents_->topLevelItemCount() > 0) TreeEvents_->setCurrentItem(TreeEvents_->topLevelItem(0));
    EnabledButtonsEvents();
  });
}

void ActivityEventsPage::FillEvents() {
  com::WithLocation(" frmEditActivity.FillEvents() ", [&] {
    bFillingEvents_ = true;
    // Resets the flag on every way out of the block, including an exception from reading the
    // events. Otherwise the grid's selection handler would stay switched off.
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{bFillingEvents_};
    // Keeps clear() from reporting a change of the current node. The grid therefore still shows
    // its old rows afterwards, until a caller makes a node current again.
    const QSignalBlocker quiet(TreeEvents_);
    // Deletes all nodes, so a QTreeWidgetItem pointer obtained earlier must not be used after
    // this.
    TreeEvents_->clear();
    for (const EventNode& event : events().Tree(ShownLanguage(*cmbDispatcherConditionLanguage_))) {
      auto* node = new QTreeWidgetItem(TreeEvents_, QStringList{Q(event.type)});
      node->setIcon(0, EventPicture());
      node->setData(0, kKeyRole, Q(event.type));
      for (const EventConditionRow& condition : event.conditions) ConditionNode(*node, event.type, condition);
      node->setExpanded(true);
    }
  });
}

void ActivityEventsPage::EnabledButtonsEvents() {
  com::WithLocation(" frmEditActivity.EnabledButtonsEvents() ", [&] {
    const QTreeWidgetItem* node = TreeEvents_->currentItem();
    // The free function decides and this method only applies the result; the qualification is
    // needed because the member hides it. The event type passed is the node's own key, or its
    // parent's for a condition node.
    const EventButtons buttons =
        VireoStudio::EnabledButtonsEvents(state_.IsFinal(), LevelOf(node), GetRowDetailsSelected() >= 0,
                                          node ? KeyOf(node->parent() ? *node->parent() : *node) : "");
    const bool conditions = buttons.shown == DetailsGroup::Conditions;
    const bool dispatchers = buttons.shown == DetailsGroup::Dispatchers;
    // Edit and delete share one flag, as both need a row. When the shown group is neither
    // conditions nor dispatchers, all six buttons end up disabled and hidden.
    cmdNewCondition_->setEnabled(conditions && buttons.newEnabled);
    cmdEditCondition_->setEnabled(conditions && buttons.editEnabled);
    cmdDeleteCondition_->setEnabled(conditions && buttons.editEnabled);
    cmdNewDispatcher_->setEnabled(dispatchers && buttons.newEnabled);
    cmdEditDispatcher_->setEnabled(dispatchers && buttons.editEnabled);
    cmdDeleteDispatcher_->setEnabled(dispatchers && buttons.editEnabled);
    for (QToolButton* button : {cmdNewCondition_, cmdEditCondition_, cmdDeleteCondition_})
      button->setHidden(!conditions);
    for (QToolButton* button : {cmdNewDispatcher_, cmdEditDispatcher_, cmdDeleteDispatcher_})
      button->setHidden(!dispatchers);
  });
}

void ActivityEventsPage::NewCondition() {
  com::WithLocation(" frmEditActivity.NewCondition() ", [&] {
    QTreeWidgetItem* node = TreeEvents_->currentItem();
    // A condition can be added only below an event. LevelOf gives -1 for a missing node, so this
    // also guards the dereference that follows.
    if (LevelOf(node) != 0) com::Raise(com::kInvalidProcedureCall);
    const std::string type = KeyOf(*node);
    // The events are changed before tree and grid, so an error here leaves both displays as they
    // were.
    const EventConditionRow row =
        events().NewCondition(type, ShownLanguage(*cmbDispatcherConditionLanguage_));
    ConditionNode(*node, type, row);
    // The grid already lists this event's conditions, so one row is appended instead of refilling
    // it.
    addConditionRow(row);
    selectRow(dtDetails_->rowCount() - 1);
    node->setExpanded(true);
  });
}

void ActivityEventsPage::EditCondition() {
  com::WithLocation(" frmEditActivity.EditCondition() ", [&] {
    const int row = GetRowDetailsSelected();
    if (row < 0) return;
    const std::string type = selectedEvent();
    const int32_t id = com::ToLong(cell(row, kConditionIdColumn));
    // The dialog gets a deep copy of the languages, so work on that copy does not touch the
    // editor's own.
    frmEditDispCondition dialog(events().Conditions(type), model::Need(state_.oDocLanguages).cloneNode(true),
                                state_.oAttributes, id, this);
    dialog.exec();
    if (dialog.Cancelado()) return;
    // Read back from the events after the dialog closes, in the language on show, so grid and tree
    // display what was actually kept.
    const std::string description =
        events().ConditionDescription(type, id, ShownLanguage(*cmbDispatcherConditionLanguage_));
    dtDetails_->item(row, kConditionDescriptionColumn)->setText(Q(description));
    if (QTreeWidgetItem* node = findNode(ConditionKey(type, id))) node->setText(0, Q(description));
  });
}

void ActivityEventsPage::DeleteCondition() {
  com::WithLocation(" frmEditActivity.DeleteCondition() ", [&] {
    const int row = GetRowDetailsSelected();
    // The row is tested first, so no question appears when nothing is selected.
    if (row >= 0 && confirmed(state_.messages.MsgConfirmDeleteCondition)) {
      const std::string type = selectedEvent();
      // Type and id are taken before the row goes, since the id exists in the page only as the
      // text of that row and in the node's key.
      const int32_t id = com::ToLong(cell(row, kConditionIdColumn));
      events().DeleteCondition(type, id);
      dtDetails_->removeRow(row);
      // Deleting a tree item also takes it out of its parent, and deleting a null result is
      // harmless when no node has the key.
      delete findNode(ConditionKey(type, id));
      // Ignored by selectRow when the last condition has just been removed.
      selectRow(0);
    }
    EnabledButtonsEvents();
  });
}

void ActivityEventsPage::NewDispatcher() {
  com::WithLocation(" frmEditActivity.NewDispatcher() ", [&] {
    // Needs a condition node to be current; selectedCondition raises an error for an event node or
    // for none.
    const DispatcherHost::Result result = host().NewDispatcher(selectedEvent(), selectedCondition());
    if (result.outcome == PluginOutcome::Cancelled || result.outcome == PluginOutcome::Failed) return;
    // Only a stored dispatcher gets a row. An outcome that is neither stored, cancelled nor failed
    // adds none but still refreshes the buttons.
    if (result.outcome == PluginOutcome::Stored) {
      cDispatcher& made = model::Need(result.dispatcher);
      addDispatcherRow(
          {made.GetType(), made.GetInterfaceType(), made.GetDescription(), made.GetDispatcherId()});
    }
    EnabledButtonsEvents();
  });
}

void ActivityEventsPage::EditDispatcher() {
  com::WithLocation(" frmEditActivity.EditDispatcher() ", [&] {
    const int row = GetRowDetailsSelected();
    if (row < 0) return;
    const DispatcherHost::Result result = host().EditDispatcher(
        selectedEvent(), selectedCondition(), cell(row, kDispatcherTypeColumn),
        cell(row, kDispatcherInterfaceColumn), com::ToLong(cell(row, kDispatcherIdColumn)));
    // Type, interface and id in the row stay as they are; a stored edit changes only the
    // description shown.
    if (result.outcome != PluginOutcome::Stored) return;
    dtDetails_->item(row, kDispatcherDescriptionColumn)
        ->setText(Q(model::Need(result.dispatcher).GetDescription()));
  });
}

void ActivityEventsPage::DeleteDispatcher() {
  com::WithLocation(" frmEditActivity.DeleteDispatcher() ", [&] {
    const int row = GetRowDetailsSelected();
    if (row >= 0 && confirmed(state_.messages.MsgConfirmDeleteDispatcher)) {
      // The id is read from the row here, before the row is removed. The tree lists no
      // dispatchers, so only the grid has to follow.
      events().DeleteDispatcher(selectedEvent(), selectedCondition(),
                                com::ToLong(cell(row, kDispatcherIdColumn)));
      dtDetails_->removeRow(row);
      selectRow(0);
    }
    EnabledButtonsEvents();
  });
}

void ActivityEventsPage::ChangeDispatcherConditionsDescriptionLanguage() {
  com::WithLocation(" frmEditActivity.ChangeDispatcherConditionsDescriptionLanguage() ", [&] {
    QTreeWidgetItem* selected = TreeEvents_->currentItem();
    if (!selected) return;
    // The key is copied because FillEvents deletes the node it comes from.
    const std::string key = KeyOf(*selected);
    const int row = GetRowDetailsSelected();
    FillEvents();
    if (QTreeWidgetItem* again = findNode(key)) {
      TreeEvents_->setCurrentItem(again);
      TreeEvents_->scrollToItem(again);
    }
    // Making the node current refilled the grid and selected row 0, so the earlier row is put back
    // last. With row 2 selected before, the selection goes to 0 and then to 2.
    if (row >= 0) selectRow(row);
    EnabledButtonsEvents();
  });
}

int ActivityEventsPage::GetRowDetailsSelected() const {
  // A selected row yields one item per visible cell, so the same row number turns up several
  // times. The smallest is taken, without relying on the order of the list.
  const QList<QTableWidgetItem*> selected = dtDetails_->selectedItems();
  int first = -1;
  for (const QTableWidgetItem* item : selected)
    if (first < 0 || item->row() < first) first = item->row();
  return first;
}

bool ActivityEventsPage::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched != dtDetails_ || pEvent->type() != QEvent::KeyPress)
    return ActivityPage::eventFilter(pWatched, pEvent);
  using Operation = void (ActivityEventsPage::*)();
  Operation condition = nullptr;
  Operation dispatcher = nullptr;
  switch (static_cast<QKeyEvent*>(pEvent)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      condition = &ActivityEventsPage::EditCondition;
      dispatcher = &ActivityEventsPage::EditDispatcher;
      break;
    case Qt::Key_Delete:
      condition = &ActivityEventsPage::DeleteCondition;
      dispatcher = &ActivityEventsPage::DeleteDispatcher;
      break;
    case Qt::Key_Insert:
      condition = &ActivityEventsPage::NewCondition;
      dispatcher = &ActivityEventsPage::NewDispatcher;
      break;
    default:
      return ActivityPage::eventFilter(pWatched, pEvent);
  }
  Handle("dtDetails_KeyDown", [&] {
    // The current column decides between condition and dispatcher. Without a current row nothing
    // runs, so Insert in an empty grid creates nothing, although NewCondition itself needs no row.
    if (dtDetails_->currentRow() >= 0) runForColumn(dtDetails_->currentColumn(), condition, dispatcher);
  });
  // The key counts as handled even when no operation ran, so the grid does not act on it too.
  return true;
}

void ActivityEventsPage::showDetails(QTreeWidgetItem* pNode) {
  const int level = LevelOf(pNode);
  // No current node leaves the grid and its group untouched.
  if (level < 0) return;
  // Has to come before selectRow, which looks for the first column that is not hidden.
  showGroup(level == 0 ? DetailsGroup::Conditions : DetailsGroup::Dispatchers);
  dtDetails_->setRowCount(0);
  if (level == 0) {
    for (const EventConditionRow& row :
         events().ConditionRows(KeyOf(*pNode), ShownLanguage(*cmbDispatcherConditionLanguage_)))
      addConditionRow(row);
  } else {
    // A condition is addressed by the event type of its parent node together with the id taken
    // from its own key.
    for (const DispatcherRow& row :
         events().DispatcherRows(KeyOf(*pNode->parent()), ConditionIdOfKey(KeyOf(*pNode))))
      addDispatcherRow(row);
  }
  selectRow(0);
}

// Also puts the grid back to the conditions group. Selecting a node afterwards switches to the
// group that fits it.
void ActivityEventsPage::showTexts() {
  for (int column = 0; column < kDispatcherIdColumn; ++column)
    dtDetails_->setHorizontalHeaderItem(column, new QTableWidgetItem(Q(headings_[column])));
  showGroup(DetailsGroup::Conditions);
}

void ActivityEventsPage::showGroup(DetailsGroup pGroup) {
  // The loop stops before the id column, so that column is never made visible.
  for (int column = 0; column < kDispatcherIdColumn; ++column)
    dtDetails_->setColumnHidden(column, GroupOfColumn(column) != pGroup);
  lblDetailsGroup_->setText(Q(pGroup == DetailsGroup::Conditions ? groupConditions_ : groupDispatchers_));
}

void ActivityEventsPage::addConditionRow(const EventConditionRow& pRow) {
  const int row = dtDetails_->rowCount();
  // The row must exist before cells and the button can be placed in it.
  dtDetails_->insertRow(row);
  dtDetails_->setItem(row, kConditionIdColumn, Cell(com::ToText(pRow.id), ConditionPicture()));
  dtDetails_->setItem(row, kConditionDescriptionColumn, Cell(pRow.description));
  addCellButton(row, kConditionDescriptionColumn);
}

void ActivityEventsPage::addDispatcherRow(const DispatcherRow& pRow) {
  const int row = dtDetails_->rowCount();
  dtDetails_->insertRow(row);
  dtDetails_->setItem(row, kDispatcherTypeColumn, Cell(pRow.type, DispatcherPicture()));
  dtDetails_->setItem(row, kDispatcherInterfaceColumn, Cell(pRow.interfaceType));
  dtDetails_->setItem(row, kDispatcherDescriptionColumn, Cell(pRow.description));
  // Kept as text in the hidden column and turned back into a number when the dispatcher is edited
  // or deleted.
  dtDetails_->setItem(row, kDispatcherIdColumn, Cell(com::ToText(pRow.id)));
  addCellButton(row, kDispatcherDescriptionColumn);
}

void ActivityEventsPage::addCellButton(int pRow, int pColumn) {
  // The column is captured but not the row, because row numbers shift when a row above is removed.
  // The operation takes the selected row at the time of the click.
  dialogs::AddCellButton(*dtDetails_, pRow, pColumn, "dtDetailsCellButton", [this, pColumn] {
    Handle("dtDetails_ClickCellButton", [&] {
      runForColumn(pColumn, &ActivityEventsPage::EditCondition, &ActivityEventsPage::EditDispatcher);
    });
  });
}

void ActivityEventsPage::selectRow(int pRow) {
  // An index out of range is ignored, so callers may ask for row 0 of an empty grid or for a row
  // that no longer exists after a refill.
  if (pRow < 0 || pRow >= dtDetails_->rowCount()) return;
  for (int column = 0; column < kDispatcherIdColumn; ++column)
    if (!dtDetails_->isColumnHidden(column)) return dtDetails_->setCurrentCell(pRow, column);
}

void ActivityEventsPage::runForColumn(int pColumn, void (ActivityEventsPage::*pCondition)(),
                                      void (ActivityEventsPage::*pDispatcher)()) {
  switch (GroupOfColumn(pColumn)) {
    case DetailsGroup::Conditions:
      return (this->*pCondition)();
    case DetailsGroup::Dispatchers:
      return (this->*pDispatcher)();
    // A column of no group runs nothing.
    case DetailsGroup::None:
      return;
  }
}

bool ActivityEventsPage::confirmed(const std::string& pQuestion) const {
  ui::UiServices* services = dialogs::CurrentUiServices();
  // Without services nobody can answer. The callers ask before they change anything, so this error
  // stops a deletion with the data intact.
  if (!services) throw com::ComError(com::kObjectNotSet, "There are no user-interface services to ask");
  return services->Ask(window()->windowTitle().toStdString(), pQuestion, ui::Buttons::YesNo,
                       ui::Answer::No) == ui::Answer::Yes;
}

// Walks the whole tree, each event before its conditions, and returns the first node with the key
// or null.
QTreeWidgetItem* ActivityEventsPage::findNode(const std::string& pKey) const {
  for (QTreeWidgetItemIterator node(TreeEvents_); *node; ++node)
    if (KeyOf(**node) == pKey) return *node;
  return nullptr;
}

std::string ActivityEventsPage::selectedEvent() const {
  const QTreeWidgetItem* node = TreeEvents_->currentItem();
  if (!node) com::Raise(com::kInvalidProcedureCall);
  return KeyOf(node->parent() ? *node->parent() : *node);
}

int32_t ActivityEventsPage::selectedCondition() const {
  const QTreeWidgetItem* node = TreeEvents_->currentItem();
  // Covers a missing node as well as an event node, so the dereference below is reached only with
  // a condition node.
  if (LevelOf(node) != 1) com::Raise(com::kInvalidProcedureCall);
  return ConditionIdOfKey(KeyOf(*node));
}

std::string ActivityEventsPage::cell(int pRow, int pColumn) const {
  const QTableWidgetItem* item = dtDetails_->item(pRow, pColumn);
  // A missing cell raises an error instead of passing for an empty text, which could otherwise be
  // taken for an id or a type.
  if (!item) com::Raise(com::kObjectNotSet);
  return item->text().toStdString();
}

// Built anew for each call from the current state, so each operation works with the events,
// languages and final flag as they are at that moment.
ActivityEvents ActivityEventsPage::events() const {
  return ActivityEvents(state_.oEvents, state_.oDocLanguages, state_.IsFinal());
}

DispatcherHost ActivityEventsPage::host() {
  // An activity without a business process gets a null profiles pointer in the context.
  std::shared_ptr<cProfiles> profiles =
      state_.oBusinessProcess ? state_.oBusinessProcess->GetProfiles() : std::shared_ptr<cProfiles>();
  ActivityHostContext context{state_.oActivity,
                              state_.oDocLanguages,
                              state_.oAttributes,
                              std::move(profiles),
                              window()->windowTitle().toStdString(),
                              state_.entityType};
  return DispatcherHost(std::move(context), *chooser_);
}

}  // namespace VireoStudio
