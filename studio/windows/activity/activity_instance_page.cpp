/*
 * Builds a page that edits what the in-box shows of an activity's instances: five ticks, a text
 * per language and a list of attribute columns. Two frames share one rectangle, and the show
 * selector decides which is visible. Fill loads the controls in a fixed order, because later steps
 * read the language lists and grids that earlier ones filled. Moves and language changes then work
 * on the grids alone, while text edits go through the description editor. Store writes to the
 * activity what differs from the values noted after loading, so KeepLoaded must have run before
 * it.
 */
#include "activity_instance_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <span>

#include "activity_instance_rules.h"
#include "cActivity.h"
#include "cAttributes.h"
#include "com/com_error.h"
#include "combo_description_controls.h"
#include "condition_form.h"
#include "description_editor.h"
#include "document_languages.h"
#include "node_wrapper.h"
#include "qt/dialogs/dialog_controls.h"
#include "script_box.h"

namespace VireoStudio {

namespace {

using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextKind;

// Where the two frames of the show selector lie, one over the other.
const QRect kInBoxFrame(5, 76, 550, 250);

// The captions set from the language file, keyed by the control's name.
const char* const kCaptioned[] = {"chkInicio",
                                  "chkVencimiento",
                                  "chkNrodeInstancia",
                                  "chkMonoInstancia",
                                  "chkOrigen",
                                  "lblMostrar",
                                  "lblMostrarOpciones",
                                  "fraColumnas",
                                  "fraDescripcion",
                                  "lblAttibutesDescription",
                                  "lblAttributesSelectedDescription",
                                  "lblLanguagesDescription",
                                  "lblInstanceDescription",
                                  "lblInstanceAttributes",
                                  "lblLanguageInstances"};

// The controls in the skin's font and tab colours besides the captioned ones.
const char* const kColoured[] = {"fraPrincipal",
                                 "dtAttributesDescription",
                                 "dtAttributesSelectedDescription",
                                 "cmdAddDescription",
                                 "cmdAddAllDescription",
                                 "cmdRemoveDescription",
                                 "cmdRemoveAllDescription",
                                 "dtAttributesInstances",
                                 "cmdAddMacroAttribute",
                                 "cmdSetAsDefaultInstances"};

// A caption panel: a sunken label over a list or box.
QLabel* MakePanel(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption) {
  auto* panel = MakeControl<QLabel>(pName, pParent, pGeometry);
  panel->setText(pCaption);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

// Serves labels, check boxes and push buttons alike, as these share setText. A group box has
// setTitle instead, hence the separate helper for the frames.
template <class Control>
Control* MakeCaptioned(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption) {
  auto* control = MakeControl<Control>(pName, pParent, pGeometry);
  control->setText(pCaption);
  return control;
}

// Both frames get the same rectangle, so ShowInBox must keep exactly one of them visible.
QGroupBox* MakeInBoxFrame(const char* pName, QWidget& pParent, const char* pCaption) {
  auto* frame = MakeControl<QGroupBox>(pName, pParent, kInBoxFrame);
  frame->setTitle(pCaption);
  return frame;
}

void AppendRow(QTableWidget& pGrid, const AttributeRow& pRow) {
  const int row = pGrid.rowCount();
  pGrid.insertRow(row);
  // The grid takes ownership of the items, so they are not deleted here.
  pGrid.setItem(row, 0, new QTableWidgetItem(QString::fromStdString(pRow.id)));
  pGrid.setItem(row, 1, new QTableWidgetItem(QString::fromStdString(pRow.description)));
}

// The document's default language, "" when it marks none.
std::string DocDefault(const xml::Node& pDocLanguages) {
  const model::DocumentLanguages list = model::ReadDocumentLanguages(pDocLanguages);
  return list.defaultIndex ? list.entries[*list.defaultIndex].id : std::string();
}

}  // namespace

// The controls must exist before Connect and ShowInBox use them. ShowInBox(0) hides one of the two
// overlapping frames from the start, before Fill has put entries into the selector.
ActivityInstancePage::ActivityInstancePage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageInstance", pParent) {
  BuildPrincipal();
  BuildColumns();
  BuildDescription();
  Connect();
  ShowInBox(0);
}

// Defaulted here because the header merely declares the types held by the unique_ptr members.
// instanceDescription_ is declared after instanceControls_ and so is destroyed first, while the
// controls it was given still exist.
ActivityInstancePage::~ActivityInstancePage() = default;

void ActivityInstancePage::BuildPrincipal() {
  fraPrincipal_ = MakeControl<QFrame>("fraPrincipal", *this, QRect(5, 3, 550, 70));
  lblMostrar_ =
      MakeCaptioned<QLabel>("lblMostrar", *fraPrincipal_, QRect(6, 3, 200, 17), "Mostrar la Bandeja por: ");
  chkInicio_ = MakeCaptioned<QCheckBox>("chkInicio", *fraPrincipal_, QRect(6, 22, 84, 19), "Inicio");
  chkVencimiento_ =
      MakeCaptioned<QCheckBox>("chkVencimiento", *fraPrincipal_, QRect(94, 22, 104, 19), "Vencimiento");
  chkNrodeInstancia_ = MakeCaptioned<QCheckBox>("chkNrodeInstancia", *fraPrincipal_, QRect(202, 22, 140, 19),
                                                "Nro de Instancia");
  chkMonoInstancia_ =
      MakeCaptioned<QCheckBox>("chkMonoInstancia", *fraPrincipal_, QRect(346, 22, 116, 19), "MonoInstancia");
  chkOrigen_ = MakeCaptioned<QCheckBox>("chkOrigen", *fraPrincipal_, QRect(466, 22, 80, 19), "Origen");
  lblMostrarOpciones_ =
      MakeCaptioned<QLabel>("lblMostrarOpciones", *fraPrincipal_, QRect(6, 47, 70, 17), "Mostrar: ");
  // The selector stays empty until Fill, since its entries are texts from the state's messages.
  cmbMostrar_ = MakeControl<QComboBox>("cmbMostrar", *fraPrincipal_, QRect(80, 45, 200, 21));
}

void ActivityInstancePage::BuildColumns() {
  fraColumnas_ = MakeInBoxFrame("fraColumnas", *this, "Columnas ");
  QWidget& frame = *fraColumnas_;
  lblAttibutesDescription_ = MakePanel("lblAttibutesDescription", frame, QRect(8, 18, 232, 19), "Attributes");
  dtAttributesDescription_ =
      MakeGrid("dtAttributesDescription", frame, QRect(8, 38, 232, 174), {"Id", "Description"});
  // The move buttons stand midway between the grids: the left one ends at 8 + 232 = 240, the
  // buttons span 251 to 299 and the right one starts at 310, which leaves 11 on both sides.
  cmdAddDescription_ = MakeCaptioned<QPushButton>("cmdAddDescription", frame, QRect(251, 60, 48, 23), ">");
  cmdAddAllDescription_ =
      MakeCaptioned<QPushButton>("cmdAddAllDescription", frame, QRect(251, 88, 48, 23), ">>");
  cmdRemoveDescription_ =
      MakeCaptioned<QPushButton>("cmdRemoveDescription", frame, QRect(251, 128, 48, 23), "<");
  cmdRemoveAllDescription_ =
      MakeCaptioned<QPushButton>("cmdRemoveAllDescription", frame, QRect(251, 156, 48, 23), "<<");
  lblAttributesSelectedDescription_ =
      MakePanel("lblAttributesSelectedDescription", frame, QRect(310, 18, 232, 19), "Attributes Selected");
  dtAttributesSelectedDescription_ =
      MakeGrid("dtAttributesSelectedDescription", frame, QRect(310, 38, 232, 174), {"Id", "Description"});
  lblLanguagesDescription_ =
      MakePanel("lblLanguagesDescription", frame, QRect(8, 220, 162, 21), "Description Languages");
  cmbAttributesLanguagesDescription_ =
      MakeControl<QComboBox>("cmbAttributesLanguagesDescription", frame, QRect(174, 220, 128, 21));
}

void ActivityInstancePage::BuildDescription() {
  fraDescripcion_ = MakeInBoxFrame("fraDescripcion", *this, "Descripcion ");
  QWidget& frame = *fraDescripcion_;
  lblInstanceDescription_ = MakePanel("lblInstanceDescription", frame, QRect(8, 18, 300, 19), "Description");
  rtfDescriptionInstances_ = MakeControl<ScriptBox>("rtfDescriptionInstances", frame, QRect(8, 38, 300, 174));
  // A description, not a script: the box writes in the page's own font.
  rtfDescriptionInstances_->setFont(font());
  rtfDescriptionInstances_->document()->setDefaultFont(font());
  cmdAddMacroAttribute_ =
      MakeCaptioned<QPushButton>("cmdAddMacroAttribute", frame, QRect(314, 100, 27, 23), "<");
  lblInstanceAttributes_ = MakePanel("lblInstanceAttributes", frame, QRect(347, 18, 195, 19), "Attributes");
  dtAttributesInstances_ =
      MakeGrid("dtAttributesInstances", frame, QRect(347, 38, 195, 202), {"Id", "Description"});
  lblLanguageInstances_ =
      MakePanel("lblLanguageInstances", frame, QRect(8, 220, 162, 21), "Description Languages");
  cmbInstanceLanguages_ = MakeControl<QComboBox>("cmbInstanceLanguages", frame, QRect(174, 220, 104, 21));
  const QIcon flag = style()->standardIcon(QStyle::SP_DialogApplyButton);
  cmdSetAsDefaultInstances_ =
      dialogs::MakeToolButton("cmdSetAsDefaultInstances", frame, QRect(283, 219, 25, 23), flag);
  cmdSetAsDefaultInstances_->setAutoRaise(false);
  // The text box and the attribute grid are paired here: the box learns which grid its macros come
  // from, and the grid becomes a source of drags. The "<" button hands the same grid to DropFrom,
  // so a new source grid would have to be changed in all three places.
  rtfDescriptionInstances_->SetMacroGrid(*dtAttributesInstances_);
  StartDragsFrom(*dtAttributesInstances_);
  // Made last, as it takes references to the combo, the box and the button created above.
  instanceControls_ = std::make_unique<ComboDescriptionControls>(
      *cmbInstanceLanguages_, *rtfDescriptionInstances_, *cmdSetAsDefaultInstances_, flag);
}

void ActivityInstancePage::Connect() {
  ConnectColumns();
  // The signal passes the new index straight on. Clearing the list sends -1, which ShowInBox
  // treats as the description.
  connect(cmbMostrar_, &QComboBox::currentIndexChanged, this, &ActivityInstancePage::ShowInBox);
  connect(cmbInstanceLanguages_, &QComboBox::currentIndexChanged, this,
          [this] { Handle("cmbInstanceLanguages_Change", [&] { ChangeInstanceLanguage(); }); });
  // The signal also fires when code sets the text, so the handler may run during a load;
  // InstanceDescription() then needs the editor to be in place already.
  connect(rtfDescriptionInstances_, &QTextEdit::textChanged, this,
          [this] { Handle("rtfDescriptionInstances_Change", [&] { InstanceDescription().TextChanged(); }); });
  connect(cmdSetAsDefaultInstances_, &QToolButton::clicked, this, [this] {
    Handle("cmdSetAsDefaultInstances_Click", [&] { InstanceDescription().SetDefaultForDisplay(); });
  });
  connect(cmdAddMacroAttribute_, &QPushButton::clicked, this, [this] {
    Handle("cmdAddMacroAttribute_Click", [&] { rtfDescriptionInstances_->DropFrom(dtAttributesInstances_); });
  });
}

void ActivityInstancePage::ConnectColumns() {
  // One row per button: the name its handler reports, the direction of the move, and whether the
  // whole grid moves or just the current row.
  struct Move {
    QPushButton* button;
    const char* routine;
    QTableWidget* source;
    QTableWidget* target;
    bool all;
  };
  QTableWidget* available = dtAttributesDescription_;
  QTableWidget* chosen = dtAttributesSelectedDescription_;
  // The braced list is gone once the loop ends, so the handler captures its Move by value; a
  // reference would dangle by the first click.
  for (const Move& move :
       {Move{cmdAddDescription_, "cmdAddDescription_Click", available, chosen, false},
        Move{cmdAddAllDescription_, "cmdAddAllDescription_Click", available, chosen, true},
        Move{cmdRemoveDescription_, "cmdRemoveDescription_Click", chosen, available, false},
        Move{cmdRemoveAllDescription_, "cmdRemoveAllDescription_Click", chosen, available, true}})
    connect(move.button, &QPushButton::clicked, this, [this, move] {
      Handle(move.routine,
             [&] { move.all ? MoveAll(*move.source, *move.target) : MoveRow(*move.source, *move.target); });
    });
  connect(cmbAttributesLanguagesDescription_, &QComboBox::currentIndexChanged, this, [this] {
    Handle("cmbAttributesLanguagesDescription_Change", [&] { ChangeDescriptionAttributesLanguage(); });
  });
}

std::vector<dialogs::TextItem> ActivityInstancePage::TextItems() {
  std::vector<dialogs::TextItem> items;
  for (const char* name : kCaptioned) items.push_back({TextKind::Text, name});
  items.push_back({TextKind::ToolTip, "cmdSetAsDefaultInstances"});
  for (const char* grid :
       {"dtAttributesInstances", "dtAttributesDescription", "dtAttributesSelectedDescription"})
    items.push_back({TextKind::Headings, grid});
  // These two items carry the address of a string in the shared state, where the loaded text is to
  // go. Fill reads the same strings for the selector's entries, so the texts must be in place
  // before Fill runs.
  items.push_back(
      {TextKind::Message, "AddListCmbMostrarDescription", &state_.messages.AddListCmbMostrarDescription});
  items.push_back({TextKind::Message, "AddListCmbMostrarColumns", &state_.messages.AddListCmbMostrarColumns});
  return items;
}

std::vector<dialogs::ColourItem> ActivityInstancePage::ColourItems() {
  std::vector<dialogs::ColourItem> items;
  // The two arrays differ in length and thus in type; spans let one loop run over both. The 15
  // captioned and 10 other names, with two colours each, give 50 items.
  for (const auto& names :
       {std::span<const char* const>(kCaptioned), std::span<const char* const>(kColoured)})
    for (const char* name : names) {
      items.push_back({SkinColour::Font, name});
      items.push_back({SkinColour::Tab, name});
    }
  return items;
}

// The order of the steps matters. The picker's language list comes first because the merge and
// FillInBox read it, the instance description precedes the attribute rows that are described in
// its language, and the selector comes last because it depends on the number of chosen columns.
void ActivityInstancePage::Fill() {
  LoadStep([&] { FillLanguageCombo(*cmbAttributesLanguagesDescription_, state_.oDocLanguages, false); });
  LoadStep([&] { FillInstanceDescription(); });
  LoadStep([&] {
    // The languages passed are the codes now in the picker's list, so this has to follow the
    // filling of that list.
    MergeInBoxLanguages(state_.oInBoxTemplate, InBoxLanguages(), DocDefault(state_.oDocLanguages));
  });
  LoadStep([&] {
    FillAttributeRows(*dtAttributesInstances_, ProcessAttributeRows(model::Need(state_.oAttributes),
                                                                    ShownLanguage(*cmbInstanceLanguages_)));
  });
  LoadStep([&] { FillInBox(); });
  LoadStep([&] { FillFlags(); });
  LoadStep([&] {
    // Clearing first keeps a repeated Fill from doubling the entries.
    cmbMostrar_->clear();
    cmbMostrar_->addItem(QString::fromStdString(state_.messages.AddListCmbMostrarDescription));
    cmbMostrar_->addItem(QString::fromStdString(state_.messages.AddListCmbMostrarColumns));
    // The display value is used as the list index, so the two entries must be added in the order
    // of InBoxDisplay: the description at 0, the columns at 1.
    cmbMostrar_->setCurrentIndex(
        static_cast<int>(InitialInBoxDisplay(dtAttributesSelectedDescription_->rowCount())));
    // The combo sends no signal when the wanted index is already current, so the frames are set
    // directly to agree with it.
    ShowInBox(cmbMostrar_->currentIndex());
  });
}

void ActivityInstancePage::FillInstanceDescription() {
  instanceDescription_ = std::make_unique<model::DescriptionEditor>(
      "frmEditActivity", *instanceControls_, state_.oInstancesDescription, state_.oDocLanguages);
  // The page's editor works on its own copy: the shared state follows it.
  state_.oInstancesDescription = instanceDescription_->Element();
  // Load runs after the member and the shared state both refer to this editor's copy, so handlers
  // triggered by it work on the same element.
  instanceDescription_->Load();
  // The snapshot is taken after Load, so anything that loading itself alters in the element does
  // not count as an edit in Store.
  loadedInstanceDescription_ = instanceDescription_->Element().xml();
}

void ActivityInstancePage::FillInBox() {
  // Both lists come from one call and are described in the picker's language, so the language
  // combo must have its selection by now.
  const InBoxLists lists = FillInBoxLists(model::Need(state_.oActivity), model::Need(state_.oAttributes),
                                          ShownLanguage(*cmbAttributesLanguagesDescription_));
  dtAttributesSelectedDescription_->setUpdatesEnabled(false);
  FillAttributeRows(*dtAttributesDescription_, lists.available);
  FillAttributeRows(*dtAttributesSelectedDescription_, lists.chosen);
  dtAttributesSelectedDescription_->setUpdatesEnabled(true);
}

void ActivityInstancePage::FillFlags() {
  const InBoxFlags flags = ReadInBoxFlags(model::Need(state_.oActivity));
  chkMonoInstancia_->setChecked(flags.monoInstance);
  chkNrodeInstancia_->setChecked(flags.number);
  chkOrigen_->setChecked(flags.origen);
  chkInicio_->setChecked(flags.beginning);
  chkVencimiento_->setChecked(flags.due);
}

// Showing the page repeats the work of a language change: the editor is notified and the attribute
// descriptions are read again from the process attributes.
void ActivityInstancePage::Shown() {
  LoadStep([&] { ChangeInstanceLanguage(); });
}

model::DescriptionEditor& ActivityInstancePage::InstanceDescription() const {
  if (!instanceDescription_) com::Raise(com::kObjectNotSet);
  return *instanceDescription_;
}

InBoxFlags ActivityInstancePage::ShownFlags() const {
  // The values are positional and must follow the field order of InBoxFlags: beginning, due,
  // number, monoInstance, origen. Swapping two of them would still compile, as all are bool.
  return {chkInicio_->isChecked(), chkVencimiento_->isChecked(), chkNrodeInstancia_->isChecked(),
          chkMonoInstancia_->isChecked(), chkOrigen_->isChecked()};
}

// Call this once Fill is complete; Store measures changes against these values. Without it the
// loaded lists would be empty, and any filled list would count as changed.
void ActivityInstancePage::KeepLoaded() {
  loadedColumns_ = ColumnTexts(*dtAttributesSelectedDescription_, 0);
  loadedLanguages_ = InBoxLanguages();
  loadedFlags_ = ShownFlags();
}

void ActivityInstancePage::Store() {
  cActivity& activity = model::Need(state_.oActivity);
  // The instances' texts, the in-box's columns and each tick are written back only when the user
  // changed them, so that they keep their place and their stored form.
  if (instanceDescription_ && instanceDescription_->Element()) {
    const xml::Node edited = instanceDescription_->Accept();
    // The comparison is between serialised texts, so an edit that is undone by hand before OK
    // leaves the activity's element untouched if it serialises the same.
    if (edited.xml() != loadedInstanceDescription_) activity.SetInstancesDescription(edited);
  }
  const std::vector<std::string> columns = ColumnTexts(*dtAttributesSelectedDescription_, 0);
  // The order of the ids counts too. With columns 3 and 7 loaded, removing 3 and adding it again
  // gives 7, 3, because moved rows go to the end, and the in-box attributes are written.
  if (columns != loadedColumns_ || InBoxLanguages() != loadedLanguages_)
    StoreInBoxAttributes(activity, state_.oInBoxTemplate, model::Need(state_.oAttributes), columns,
                         InBoxLanguages());
  // Both the current and the loaded ticks are passed, so that the changed ones can be told from
  // the rest.
  StoreInBoxFlags(activity, ShownFlags(), &loadedFlags_);
}

void ActivityInstancePage::ShowInBox(int pEntry) {
  // Any entry other than Columns, including -1 for no selection, shows the description.
  const bool columns = pEntry == static_cast<int>(InBoxDisplay::Columns);
  fraDescripcion_->setVisible(!columns);
  fraColumnas_->setVisible(columns);
}

void ActivityInstancePage::MoveRow(QTableWidget& pSource, QTableWidget& pTarget) {
  const int row = pSource.currentRow();
  // currentRow() is -1 when the grid has no current cell, for instance when it is empty; the click
  // then does nothing.
  if (row < 0 || row >= pSource.rowCount()) return;
  const std::string id = pSource.item(row, 0) ? pSource.item(row, 0)->text().toStdString() : std::string();
  // The description is looked up before either grid is touched, so an error raised here leaves the
  // attribute where it was. The id is held as a copy because its cell disappears with the row.
  const std::vector<std::string> description = AttributeDescriptions(
      model::Need(state_.oAttributes), {id}, ShownLanguage(*cmbAttributesLanguagesDescription_));
  AppendRow(pTarget, {id, description.front()});
  pSource.removeRow(row);
}

// Ids and descriptions are matched by index, which relies on AttributeDescriptions returning one
// text per id. A source with 4 and 9 and a target holding 2 end as an empty source and a target
// with 2, 4, 9; an empty source changes nothing.
void ActivityInstancePage::MoveAll(QTableWidget& pSource, QTableWidget& pTarget) {
  const std::vector<std::string> ids = ColumnTexts(pSource, 0);
  const std::vector<std::string> descriptions = AttributeDescriptions(
      model::Need(state_.oAttributes), ids, ShownLanguage(*cmbAttributesLanguagesDescription_));
  for (size_t i = 0; i < ids.size(); ++i) AppendRow(pTarget, {ids[i], descriptions[i]});
  // Setting the row count to 0 removes the rows and keeps the headings, which
  // QTableWidget::clear() would remove as well.
  pSource.setRowCount(0);
}

// Rewrites column 1 of both picker grids and leaves the ids in column 0 and their order alone. As
// Store compares column 0, switching the language does not count as a change of the columns.
void ActivityInstancePage::ChangeDescriptionAttributesLanguage() {
  const std::string language = ShownLanguage(*cmbAttributesLanguagesDescription_);
  for (QTableWidget* grid : {dtAttributesDescription_, dtAttributesSelectedDescription_})
    FillColumn(*grid, 1,
               AttributeDescriptions(model::Need(state_.oAttributes), ColumnTexts(*grid, 0), language));
}

void ActivityInstancePage::ChangeInstanceLanguage() {
  // InstanceDescription() raises an error when the page has no editor yet, so in that case the
  // grid below is left as it is.
  InstanceDescription().LanguageChanged();
  FillColumn(*dtAttributesInstances_, 1,
             AttributeDescriptions(model::Need(state_.oAttributes), ColumnTexts(*dtAttributesInstances_, 0),
                                   ShownLanguage(*cmbInstanceLanguages_)));
}

// Returns the codes kept as item data, not the visible names, in list order. The result is empty
// until Fill has loaded the combo, and Store compares it with the list noted by KeepLoaded, so
// order matters here too.
std::vector<std::string> ActivityInstancePage::InBoxLanguages() const {
  std::vector<std::string> codes;
  for (int i = 0; i < cmbAttributesLanguagesDescription_->count(); ++i)
    codes.push_back(cmbAttributesLanguagesDescription_->itemData(i).toString().toStdString());
  return codes;
}

}  // namespace VireoStudio
