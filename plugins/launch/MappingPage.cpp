#include "MappingPage.h"

#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <set>

#include "check_tree.h"
#include "com/com_error.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "frame_errors.h"
#include "kit/XmlFncs.h"
#include "ui/ui_services.h"

namespace VireoLaunch {

namespace {

// The controls of one kind of page, by the names the wizard's texts and tests find them by.
struct ControlNames {
  const char* frame;
  const char* lblSource;
  const char* tvSource;
  const char* lblDest;
  const char* tvDest;
  const char* add;
  const char* del;
  const char* delAll;
  const char* list;
};

constexpr ControlNames kLaunchNames{"frameAttr", "lblSource", "tvAttrSource", "lblDest", "tvAttrDest",
                                    "cmdAdd",    "cmdDel",    "cmdDelAll",    "lstAttrs"};
constexpr ControlNames kReturnNames{"fraAtrRet",  "lblSourceRet", "tvAtrSourceRet",
                                    "lblDestRet", "tvAtrDesRet",  "btnAdd",
                                    "btnDel",     "btnDelAll",    "lstAtrsRet"};

constexpr int kPageWidth = 470;
constexpr int kPageHeight = 250;
// The "=" column, and what each id column gives up to it: 400 and 200 twips at 15 twips a pixel.
constexpr int kEqualsColumn = 27;
constexpr int kIdColumnShare = 13;

std::string Value(const xml::Node& pSetAttr, const char* pField) {
  return kit::XmlFncs::xmlNodeValueGet(pSetAttr, pField);
}

}  // namespace

MappingPage::MappingPage(QWidget& pPage, MappingKind pKind, const WizardTexts& pTexts)
    : QWidget(&pPage), kind_(pKind), texts_(pTexts) {
  setGeometry(0, 0, kPageWidth, kPageHeight);
  MakeControls();
  if (kind_ == MappingKind::Launch)
    ListInit();
  else
    ListInitDestino();
}

void MappingPage::MakeControls() {
  const ControlNames& names = kind_ == MappingKind::Launch ? kLaunchNames : kReturnNames;
  frame_ = dialogs::MakeControl<QFrame>(names.frame, *this, {0, 0, kPageWidth, 150});
  lblSource_ = dialogs::MakeCaptioned<QLabel>(names.lblSource, "Source", *frame_, {8, 4, 180, 18});
  calling_ = dialogs::MakeControl<CheckTree>(names.tvSource, *frame_, {8, 24, 180, 120});
  lblDest_ = dialogs::MakeCaptioned<QLabel>(names.lblDest, "Destination", *frame_, {282, 4, 180, 18});
  launched_ = dialogs::MakeControl<CheckTree>(names.tvDest, *frame_, {282, 24, 180, 120});
  add_ = dialogs::MakeCaptioned<QPushButton>(names.add, "&Add", *frame_, {192, 32, 84, 26});
  del_ = dialogs::MakeCaptioned<QPushButton>(names.del, "&Del", *frame_, {192, 66, 84, 26});
  delAll_ = dialogs::MakeCaptioned<QPushButton>(names.delAll, "&Del All", *frame_, {192, 100, 84, 26});
  list_ = dialogs::MakeControl<QTreeWidget>(names.list, *this, {0, 154, kPageWidth, kPageHeight - 154});
  list_->setColumnCount(3);
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setAllColumnsShowFocus(true);
  connect(add_, &QPushButton::clicked, this, &MappingPage::AddPair);
  connect(del_, &QPushButton::clicked, this, &MappingPage::DeletePair);
  connect(delAll_, &QPushButton::clicked, this, &MappingPage::DeleteAllPairs);
}

QTreeWidgetItem& MappingPage::AddCallingNode(const QString& pText) {
  return calling_->AddNode(pText, style()->standardIcon(QStyle::SP_ArrowRight));
}

QTreeWidgetItem& MappingPage::AddLaunchedNode(const QString& pText) {
  return launched_->AddNode(pText, style()->standardIcon(QStyle::SP_ArrowLeft));
}

void MappingPage::ListInit() {
  SetUpList("msgEncOrigen", "Atributo Sorce", "msgEncDestino", "Atributo Dest.");
}

void MappingPage::ListInitDestino() {
  SetUpList("msgEncDestino", "Atributo Dest.", "msgEncOrigen", "Atributo Sorce");
}

// A heading keeps its built-in text while the language gives none.
void MappingPage::SetUpList(const std::string& pFirstKey, const char* pFirstBuiltIn,
                            const std::string& pThirdKey, const char* pThirdBuiltIn) {
  const auto heading = [&](const std::string& key, const char* builtIn) {
    const std::string text = texts_.Text(key);
    return text.empty() ? QString(builtIn) : QString::fromStdString(text);
  };
  list_->clear();
  list_->setHeaderLabels({heading(pFirstKey, pFirstBuiltIn), "   ", heading(pThirdKey, pThirdBuiltIn)});
  const int idColumn = list_->width() / 2 - kIdColumnShare;
  list_->setColumnWidth(0, idColumn);
  list_->setColumnWidth(1, kEqualsColumn);
  list_->setColumnWidth(2, idColumn);
}

void MappingPage::AddAtrributes() {
  for (const xml::Node& setAttr : Container().childNodes())
    AppendRow(Value(setAttr, "AttrIdSource"), Value(setAttr, "AttrIdDest"), true);
}

void MappingPage::AttrSourceLoad(const xml::Node& pNodeAttSource) {
  calling_->clear();
  launched_->clear();
  if (pNodeAttSource)
    for (const xml::Node& child : pNodeAttSource.childNodes())
      if (child.nodeType() == xml::NodeType::Element) AddCallingNode(QString::fromStdString(child.text()));
  if (const xml::Node attributes = kit::XmlFncs::xmlNodeGet(oNodeData, "DestProcessAttributes"))
    for (const xml::Node& attribute : attributes.childNodes())
      if (const std::string id = attribute.text(); !id.empty()) AddLaunchedNode(QString::fromStdString(id));
  DropStalePairs();
}

void MappingPage::CopyLaunchTrees(const MappingPage& pLaunchPage) {
  calling_->clear();
  launched_->clear();
  for (const QTreeWidgetItem* node : pLaunchPage.calling_->Nodes()) AddCallingNode(node->text(0));
  for (const QTreeWidgetItem* node : pLaunchPage.launched_->Nodes()) AddLaunchedNode(node->text(0));
  DropStalePairs();
}

std::string MappingPage::AttrSourceSelectedGet() const { return calling_->FirstChecked(); }

std::string MappingPage::AttrDestSelectedGet() const { return launched_->FirstChecked(); }

void MappingPage::DeschTViews() {
  calling_->ClearChecks();
  launched_->ClearChecks();
}

// The pair is stored before it is listed, so a definition that cannot take it leaves the list
// as it was.
void MappingPage::AddPair() {
  dialogs::Reporting(Routine("cmdAdd_Click", "btnAdd_Click"), texts_.Text("msgTitle"), true, [&] {
    const bool launch = kind_ == MappingKind::Launch;
    const std::string left = launch ? AttrSourceSelectedGet() : AttrDestSelectedGet();
    const std::string right = launch ? AttrDestSelectedGet() : AttrSourceSelectedGet();
    if (left.empty() || right.empty()) return Inform("msgDebeSeleccionar");
    if (Listed(left, right)) return Inform("msgParAtributos");
    using kit::XmlFncs::Data;
    const xml::Node setAttr = kit::XmlFncs::xmlMakeAndAddElement(Container(), "SetAttr", "", Data::Text);
    kit::XmlFncs::xmlMakeAndAddElement(setAttr, "AttrIdSource", left, Data::Text);
    kit::XmlFncs::xmlMakeAndAddElement(setAttr, "AttrIdDest", right, Data::Text);
    AppendRow(left, right, false);
    DeschTViews();
  });
}

void MappingPage::DeletePair() {
  dialogs::Reporting(Routine("cmdDel_Click", "btnDel_Click"), texts_.Text("msgTitle"), true, [&] {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    const std::string left = selected.front()->text(0).toStdString();
    const std::string right = selected.front()->text(2).toStdString();
    RemovePairs(left, right);
    delete selected.front();
  });
}

void MappingPage::DeleteAllPairs() {
  dialogs::Reporting(Routine("cmdDelAll_Click", "btnDelAll_Click"), texts_.Text("msgTitle"), true, [&] {
    const xml::Node container = Container();
    while (const xml::Node child = container.firstChild()) container.removeChild(child);
    list_->clear();
  });
}

void MappingPage::AppendRow(const std::string& pLeft, const std::string& pRight, bool pFirst) {
  auto* row = new QTreeWidgetItem({QString::fromStdString(pLeft), "=", QString::fromStdString(pRight)});
  if (pFirst)
    list_->insertTopLevelItem(0, row);
  else
    list_->addTopLevelItem(row);
}

bool MappingPage::Listed(const std::string& pLeft, const std::string& pRight) const {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = list_->topLevelItem(i);
    if (row->text(0).toStdString() == pLeft && row->text(2).toStdString() == pRight) return true;
  }
  return false;
}

void MappingPage::Inform(const std::string& pKey) const {
  if (ui::UiServices* services = dialogs::CurrentUiServices())
    services->Inform(texts_.Text("msgTitle"), " " + texts_.Text(pKey), ui::Icon::Information);
}

xml::Node MappingPage::Container() const {
  const char* path = kind_ == MappingKind::Launch ? "Mapper/SetAttrsLaunch" : "Mapper/SetAttrsReturn";
  const xml::Node container = kit::XmlFncs::xmlNodeGet(oNodeData, path);
  if (!container) com::Raise(com::kObjectNotSet);
  return container;
}

void MappingPage::RemovePairs(const std::string& pLeft, const std::string& pRight) {
  const xml::Node container = Container();
  for (const xml::Node& setAttr : container.childNodes())
    if (Value(setAttr, "AttrIdSource") == pLeft && Value(setAttr, "AttrIdDest") == pRight)
      container.removeChild(setAttr);
}

// A pair is stale when its calling or its launched attribute has no node in the trees.
void MappingPage::DropStalePairs() {
  const auto ids = [](const CheckTree& tree) {
    std::set<std::string> texts;
    for (const QTreeWidgetItem* node : tree.Nodes()) texts.insert(node->text(0).toStdString());
    return texts;
  };
  const std::set<std::string> calling = ids(*calling_);
  const std::set<std::string> launched = ids(*launched_);
  const bool launch = kind_ == MappingKind::Launch;
  const auto stale = [&](const std::string& left, const std::string& right) {
    return !calling.contains(launch ? left : right) || !launched.contains(launch ? right : left);
  };
  for (int i = list_->topLevelItemCount() - 1; i >= 0; --i)
    if (const QTreeWidgetItem* row = list_->topLevelItem(i);
        stale(row->text(0).toStdString(), row->text(2).toStdString()))
      delete row;
  if (!oNodeData) return;
  const xml::Node container = Container();
  for (const xml::Node& setAttr : container.childNodes())
    if (stale(Value(setAttr, "AttrIdSource"), Value(setAttr, "AttrIdDest"))) container.removeChild(setAttr);
}

std::string MappingPage::Routine(const char* pLaunch, const char* pReturn) const {
  return dialogs::Location("frmWizardNuevo", kind_ == MappingKind::Launch ? pLaunch : pReturn);
}

}  // namespace VireoLaunch
