#pragma once

#include <QWidget>
#include <string>

#include "WizardTexts.h"
#include "xml/xml.h"

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace VireoLaunch {

class CheckTree;

// Which way the pairs of a mapping page carry values: from the calling process into the
// launched one when it is launched, or back from the launched one when it returns.
enum class MappingKind { Launch, Return };

// One attribute-mapping page of the external-process wizard, built on the page widget the wizard
// hands it: a tree of the calling process's attribute ids, a tree of the launched process's, and
// the list of the pairs made so far, each pair also kept as a `SetAttr` of the launch
// definition's `Mapper/SetAttrsLaunch` or `Mapper/SetAttrsReturn`, so that list and definition
// always hold the same pairs. A launch pair is (calling, launched), a return pair (launched,
// calling); its first id is stored as `AttrIdSource`. Boxes go through the dialogs' seam, their
// texts read from `pTexts` when shown.
class MappingPage : public QWidget {
 public:
  MappingPage(QWidget& pPage, MappingKind pKind, const WizardTexts& pTexts);

  // The launch definition (`DspIntProcess`) the pairs are written into.
  void SetDefinition(const xml::Node& pNodeData) { oNodeData = pNodeData; }

  // Set up the list's columns, the launch page's with ListInit, the return page's (first and third
  // headings swapped) with ListInitDestino, and remove its rows.
  void ListInit();
  void ListInitDestino();
  // Adds a row for every stored pair of the page's container, each as the first row.
  void AddAtrributes();

  // Fills the launch trees: one node per child of `pNodeAttSource` (the calling process's
  // attributes), one per non-empty `Attribute` of the definition's `DestProcessAttributes`.
  // CopyLaunchTrees fills the return trees with copies of `pLaunchPage`'s. Both then drop every
  // pair whose attribute is no longer in its tree, from list and definition, so that trees
  // rebuilt after another process was chosen leave no pair of the old one.
  void AttrSourceLoad(const xml::Node& pNodeAttSource);
  void CopyLaunchTrees(const MappingPage& pLaunchPage);

  // The first ticked id of the calling-process tree and of the launched-process tree; "" when
  // none is ticked.
  std::string AttrSourceSelectedGet() const;
  std::string AttrDestSelectedGet() const;
  // Unticks both trees.
  void DeschTViews();

  // The buttons: add the ticked pair, remove the selected pair, remove every pair.
  void AddPair();
  void DeletePair();
  void DeleteAllPairs();

 private:
  void MakeControls();
  QTreeWidgetItem& AddCallingNode(const QString& pText);
  QTreeWidgetItem& AddLaunchedNode(const QString& pText);
  void SetUpList(const std::string& pFirstKey, const char* pFirstBuiltIn, const std::string& pThirdKey,
                 const char* pThirdBuiltIn);
  void AppendRow(const std::string& pLeft, const std::string& pRight, bool pFirst);
  bool Listed(const std::string& pLeft, const std::string& pRight) const;
  void Inform(const std::string& pKey) const;
  xml::Node Container() const;
  void RemovePairs(const std::string& pLeft, const std::string& pRight);
  void DropStalePairs();
  std::string Routine(const char* pLaunch, const char* pReturn) const;

  MappingKind kind_;
  const WizardTexts& texts_;
  xml::Node oNodeData;
  QFrame* frame_ = nullptr;
  QLabel* lblSource_ = nullptr;
  CheckTree* calling_ = nullptr;
  QLabel* lblDest_ = nullptr;
  CheckTree* launched_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* del_ = nullptr;
  QPushButton* delAll_ = nullptr;
  QTreeWidget* list_ = nullptr;
};

}  // namespace VireoLaunch
