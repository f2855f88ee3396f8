#include "modal_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QThread>
#include <QTreeView>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "dialog_ui.h"

namespace pluginhost {

namespace {

template <class Control>
Control* Find(QWidget& window, const std::string& name) {
  return window.findChild<Control*>(QString::fromStdString(name));
}

void SetText(QWidget& window, const HostStep& step) {
  const QString text = QString::fromStdString(step.text);
  if (auto* line = Find<QLineEdit>(window, step.control)) return line->setText(text);
  if (auto* edit = Find<QTextEdit>(window, step.control)) return edit->setPlainText(text);
  if (auto* plain = Find<QPlainTextEdit>(window, step.control)) return plain->setPlainText(text);
  auto* combo = Find<QComboBox>(window, step.control);
  if (!combo) throw std::runtime_error("set: the window has no text control \"" + step.control + "\"");
  if (combo->isEditable()) return combo->setEditText(text);
  const int index = combo->findText(text);
  if (index < 0) throw std::runtime_error("set: \"" + step.control + "\" offers no \"" + step.text + "\"");
  combo->setCurrentIndex(index);
}

// The first item below `parent` (at any depth) that shows `text`; the invalid index when none.
QModelIndex FindItem(const QAbstractItemModel& model, const QModelIndex& parent, const QString& text) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    if (index.data(Qt::DisplayRole).toString() == text) return index;
    if (const QModelIndex found = FindItem(model, index, text); found.isValid()) return found;
  }
  return {};
}

// The item of the tree `step.control` found by the path `step.text`, for the step `verb`.
std::pair<QTreeView*, QModelIndex> TreeItem(QWidget& window, const HostStep& step, const char* verb) {
  auto* tree = Find<QTreeView>(window, step.control);
  if (!tree || !tree->model())
    throw std::runtime_error(std::string(verb) + ": the window has no tree \"" + step.control + "\"");
  QModelIndex item = tree->rootIndex();
  for (const QString& text : QString::fromStdString(step.text).split(kItemPathSeparator)) {
    item = FindItem(*tree->model(), item, text);
    if (!item.isValid())
      throw std::runtime_error(std::string(verb) + ": the tree \"" + step.control + "\" shows no \"" +
                               step.text + "\"");
  }
  return {tree, item};
}

// Ticks the item of a tree found by its path, as a click on its check box does: through the
// model, so that the window hears it as it hears the user's.
void TickItem(QWidget& window, const HostStep& step) {
  const auto [tree, item] = TreeItem(window, step, "tick");
  QAbstractItemModel& model = *tree->model();
  if (item.data(Qt::CheckStateRole).toInt() == Qt::Checked) return;
  if (!(model.flags(item) & Qt::ItemIsUserCheckable) || !model.setData(item, Qt::Checked, Qt::CheckStateRole))
    throw std::runtime_error("tick: \"" + step.text + "\" of \"" + step.control + "\" cannot be ticked");
}

// Makes the first row of a grid whose first column shows the step's text the current and only
// selected one, as a click on it does.
void SelectRow(QTableView& grid, const HostStep& step) {
  const QModelIndex row = grid.model()
                              ? FindItem(*grid.model(), grid.rootIndex(), QString::fromStdString(step.text))
                              : QModelIndex();
  if (!row.isValid())
    throw std::runtime_error("select: the grid \"" + step.control + "\" shows no \"" + step.text + "\"");
  grid.setCurrentIndex(row);
  grid.selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Shows the page of a tab control whose tab shows the step's text, as a click on the tab does;
// a tab's mnemonic marker is not part of its text.
void SelectPage(QTabWidget& tabs, const HostStep& step) {
  for (int index = 0; index < tabs.count(); ++index) {
    if (QString(tabs.tabText(index)).remove('&') != QString::fromStdString(step.text)) continue;
    if (!tabs.isTabEnabled(index))
      throw std::runtime_error("select: the tab \"" + step.text + "\" of \"" + step.control +
                               "\" is disabled");
    return tabs.setCurrentIndex(index);
  }
  throw std::runtime_error("select: the tab control \"" + step.control + "\" shows no \"" + step.text + "\"");
}

// Makes the item of a tree found by its path the current and only selected one, as a click on
// its text does.
void SelectItem(QWidget& window, const HostStep& step) {
  if (auto* grid = Find<QTableView>(window, step.control)) return SelectRow(*grid, step);
  if (auto* tabs = Find<QTabWidget>(window, step.control)) return SelectPage(*tabs, step);
  const auto [tree, item] = TreeItem(window, step, "select");
  if (!(tree->model()->flags(item) & Qt::ItemIsSelectable))
    throw std::runtime_error("select: \"" + step.text + "\" of \"" + step.control + "\" cannot be selected");
  tree->setCurrentIndex(item);
  tree->selectionModel()->select(item, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Types the text of a `cell` step into its cell through the grid's model, as an edit of the
// cell ends.
void SetCell(QWidget& window, const HostStep& step) {
  auto* grid = Find<QAbstractItemView>(window, step.control);
  if (!grid || !grid->model())
    throw std::runtime_error("cell: the window has no grid \"" + step.control + "\"");
  const QModelIndex cell = grid->model()->index(step.row, step.column, grid->rootIndex());
  const std::string where = std::to_string(step.row) + " " + std::to_string(step.column);
  if (!cell.isValid())
    throw std::runtime_error("cell: the grid \"" + step.control + "\" has no cell " + where);
  if (!grid->model()->setData(cell, QString::fromStdString(step.text), Qt::EditRole))
    throw std::runtime_error("cell: the cell " + where + " of \"" + step.control + "\" cannot be set");
}

void Tick(QWidget& window, const HostStep& step) {
  if (!step.text.empty()) return TickItem(window, step);
  auto* box = Find<QCheckBox>(window, step.control);
  if (!box) throw std::runtime_error("tick: the window has no check box \"" + step.control + "\"");
  // A click, so that the window hears it as it hears the user's.
  if (!box->isChecked()) box->click();
}

// Chooses an entity of a diagram control as a click on it does: the control's own EntityClick
// signal, which its window listens to.
void ChooseEntity(QWidget& window, const HostStep& step) {
  QWidget* diagram = Find<QWidget>(window, step.control);
  if (!diagram) throw std::runtime_error("entity: the window has no control \"" + step.control + "\"");
  const bool sent =
      QMetaObject::invokeMethod(diagram, "EntityClick", Qt::DirectConnection, Q_ARG(int32_t, step.net),
                                Q_ARG(int32_t, step.entity), Q_ARG(std::string, step.text));
  if (!sent) throw std::runtime_error("entity: \"" + step.control + "\" is not a diagram with entities");
}

// Whether `window` shows that it is working: disabled, or with the wait cursor on.
bool Busy(const QWidget& window) {
  const bool waitCursor = window.testAttribute(Qt::WA_SetCursor) && window.cursor().shape() == Qt::WaitCursor;
  return !window.isEnabled() || waitCursor;
}

// Runs the event loop until `window` is enabled with its wait cursor off (or closed), `seconds`
// at most.
void WaitEnabled(QWidget& window, int seconds) {
  const QPointer<QWidget> alive(&window);
  QElapsedTimer clock;
  clock.start();
  QCoreApplication::processEvents();
  while (alive && alive->isVisible() && Busy(*alive)) {
    if (clock.elapsed() > seconds * 1000LL)
      throw std::runtime_error("wait: the window \"" + window.objectName().toStdString() +
                               "\" is still busy after " + std::to_string(seconds) + " seconds");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
}

// The button that gives `press` on `window`: the named one, else the button of that role in a
// button box of the window.
QAbstractButton* PressButton(QWidget& window, Press press) {
  if (auto* named = Find<QAbstractButton>(window, press == Press::Ok ? "cmdOk" : "cmdCancel")) return named;
  const QDialogButtonBox::ButtonRole role =
      press == Press::Ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole;
  for (QDialogButtonBox* box : window.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* button : box->buttons())
      if (box->buttonRole(button) == role) return button;
  return nullptr;
}

// A button the window hides is none the user could press: acting on it would accept what the
// window does not offer (OK on a final activity's read-only editor).
void RefuseHidden(QWidget& window, QAbstractButton& button, const char* action) {
  if (!button.isVisibleTo(&window))
    throw std::runtime_error(std::string(action) + ": the button \"" + button.objectName().toStdString() +
                             "\" is hidden");
}

}  // namespace

ModalDriver::ModalDriver(std::vector<HostStep> steps, std::optional<Press> press, std::ostream* trace)
    : steps_(std::move(steps)), press_(press), trace_(trace) {}

ModalDriver::~ModalDriver() {
  if (listening_) dialogs::SetModalWindowListener({});
}

void ModalDriver::Start() {
  if (steps_.empty() && !press_) return;
  listening_ = true;
  dialogs::SetModalWindowListener([this](QWidget& window) { announced(window); });
}

void ModalDriver::DriveModeless() {
  QPointer<QWidget> window;
  for (QWidget* shown : QApplication::topLevelWidgets())
    if (shown->isVisible() && !shown->isModal() && qobject_cast<QDialog*>(shown)) window = shown;
  if (!window) throw std::runtime_error("no window was shown");
  announced(*window);
  while (window && window->isVisible()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
}

void ModalDriver::announced(QWidget& window) {
  if (trace_) *trace_ << "Window(" << window.objectName().toStdString() << ")" << std::endl;
  try {
    act(window);
  } catch (const std::exception& e) {
    if (failure_.empty()) failure_ = e.what();
    if (auto* dialog = qobject_cast<QDialog*>(&window))
      dialog->reject();
    else
      window.close();
  }
}

void ModalDriver::act(QWidget& window) {
  const QPointer<QWidget> alive(&window);
  if (claims(window)) {
    started_ = true;
    runSteps(window);
  }
  // A failure in a nested window closes this one too.
  if (!failure_.empty()) throw std::runtime_error(failure_);
  if (press_ && alive && next_ >= steps_.size()) press(window);
}

bool ModalDriver::claims(const QWidget& window) {
  if (next_ >= steps_.size()) return false;
  const HostStep& step = steps_[next_];
  if (step.kind != HostStep::Kind::Window) return !started_;
  if (step.control != window.objectName().toStdString()) return false;
  ++next_;
  return true;
}

void ModalDriver::runSteps(QWidget& window) {
  const QPointer<QWidget> alive(&window);
  while (alive && next_ < steps_.size()) {
    const HostStep& step = steps_[next_];
    if (step.kind == HostStep::Kind::Window) {
      if (!claims(window)) return;
      continue;
    }
    ++next_;
    runStep(window, step);
    if (!failure_.empty()) throw std::runtime_error(failure_);
  }
}

void ModalDriver::runStep(QWidget& window, const HostStep& step) {
  switch (step.kind) {
    case HostStep::Kind::Set:
      return SetText(window, step);
    case HostStep::Kind::Click: {
      auto* button = Find<QAbstractButton>(window, step.control);
      if (!button) throw std::runtime_error("click: the window has no button \"" + step.control + "\"");
      // A click on a disabled button does nothing: the steps would go on as if it had.
      if (!button->isEnabled())
        throw std::runtime_error("click: the button \"" + step.control + "\" is disabled");
      RefuseHidden(window, *button, "click");
      return button->click();
    }
    case HostStep::Kind::Tick:
      return Tick(window, step);
    case HostStep::Kind::Select:
      return SelectItem(window, step);
    case HostStep::Kind::Cell:
      return SetCell(window, step);
    case HostStep::Kind::Entity:
      return ChooseEntity(window, step);
    case HostStep::Kind::Wait:
      return WaitEnabled(window, step.seconds);
    case HostStep::Kind::Window:
      return;
  }
}

void ModalDriver::press(QWidget& window) {
  QAbstractButton* button = PressButton(window, *press_);
  if (!button)
    throw std::runtime_error(std::string("--press: the window has no ") +
                             (*press_ == Press::Ok ? "OK" : "Cancel") + " button");
  RefuseHidden(window, *button, "--press");
  if (trace_) *trace_ << "Press(" << button->objectName().toStdString() << ")" << std::endl;
  button->click();
}

}  // namespace pluginhost
