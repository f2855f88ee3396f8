#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/event.h"
#include "description_editor.h"
#include "xml/xml.h"

class QTabBar;
class QTextEdit;

namespace VireoWidgets {
class DocumentationCommands;
class DocumentationToolbar;
class ToolbarDescriptionControls;
}  // namespace VireoWidgets

// The documentation panel of a document window: the formatted documentation of the element the
// window hands over (a shape, link, net, attribute or profile), one document language at a time,
// with a page per extended documentation entry. What the user changes goes at once into the
// element's own documentation block, so the document keeps it; showing an element, switching
// pages or languages and running the toolbar without changing the text write nothing. The text
// is RTF in the block; a block holding plain text shows that text. A write into a refined
// activity's or a net's documentation raises the twin event that keeps the other copy equal.
class frmDocumentation : public QWidget {
 public:
  explicit frmDocumentation(QWidget* parent = nullptr);
  ~frmDocumentation() override;

  void ChangeLanguage();
  void ChangeSettings();
  // The document's languages changed: the shown text is kept, the languages are taken and the
  // selected page shows in them.
  void ChangeLanguagesForDocumentation(const xml::Node& pLanguages);
  // Shows a new element: its documentation, the document's languages, the net and sub-net ids
  // it belongs to (-1 for none) and its extended documentation (may be empty).
  void LoadLanguages(xml::Node& pDocumentation, const xml::Node& pLanguages, int32_t& pNetId,
                     int32_t& pSubNetId, xml::Node& pExtendedDocumentation);

  // The element shown was renamed: when its documentation is `pDocumentation`, the title takes
  // `pTitle`; the text and the pages stay.
  void Retitle(const xml::Node& pDocumentation, const std::string& pTitle);

  // Edits of the shown page's block, written into the element.
  void ClearDefaultLanguage();
  void SetLanguageAsDefault(const std::string& pLang);
  // Also raises the twin event of a refined activity or a net.
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription);

  // Closes the panel for good, as the document window does when it goes; a close asked for by
  // the user only hides it.
  void Unload();
  // Whether the documentation was changed since the panel was last activated.
  bool Changed() const { return changed_; }

  // The title of the element shown.
  std::string ElementTitle;
  xml::Node oDocumentation;
  xml::Node oLanguages;
  xml::Node oExtendedDocumentation;
  int32_t NetId = -1;
  int32_t SubNetId = -1;

  com::Event<> ActivateEvent;
  com::Event<bool> InformarCambioEvent;
  com::Event<> ActualizarDocumentacionEvent;
  com::Event<int32_t, xml::Node> ChangeDocToSubNetEvent;
  com::Event<int32_t, xml::Node> ChangeDocToEntityEvent;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  void Form_Load();
  // Runs a handler, its failure going to the program's error report.
  static void Handling(const char* pRoutine, const std::function<void()>& pBody);

  void ssTabDocumentation_TabClick(int pTab);
  void ShowPage(int pTab);
  void MergeLanguages();
  void SaveDescriptionData();
  void SetDefaultForDisplay();
  void LanguageSwitched();
  void TextChanged();
  void ReportEdit();
  // Puts the edited languages of the shown page into its block in the document.
  void WriteBack();
  void RaiseTwin();
  // The caption: its text, the name of `pLanguage` when one is given, and the element's title.
  void ShowCaption(const std::string& pLanguage);
  model::DescriptionEditor& Editor() const;

  VireoWidgets::DocumentationToolbar* toolbar_ = nullptr;
  VireoWidgets::DocumentationCommands* commands_ = nullptr;
  std::unique_ptr<VireoWidgets::ToolbarDescriptionControls> controls_;
  QTabBar* ssTabDocumentation_ = nullptr;
  QWidget* SSActiveTabPanel1_ = nullptr;
  QTextEdit* txtDocumentation_ = nullptr;
  // The documentation block of each page, by tab.
  std::vector<xml::Node> pages_;
  // The block of the shown page, and the editor over its working languages.
  xml::Node current_;
  std::unique_ptr<model::DescriptionEditor> editor_;
  // The box's RTF as last loaded or written: a text change that leaves it so writes nothing.
  std::string shownRtf_;
  std::string captionText_ = "Documentation";
  // The language whose name the caption shows between its text and the element's title.
  std::string captionLanguage_;
  // Whether the caption names an element (a block was loaded).
  bool captionShown_ = false;
  bool changed_ = false;
  bool bLoading = false;
  bool bBusy = false;
  bool unloading_ = false;
};
