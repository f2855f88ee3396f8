#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "StyleStore.h"
#include "field_functions.h"
#include "xml/xml.h"

class LanguageCatalog;
class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace styler {

class WordHost;

// The field palette "Korvan": a tool window beside the wizard from which the analyst places
// DOCVARIABLE fields into the template chosen in the wizard's list. `objCmbFunctions` lists the
// field functions, `lstParagraphs` the template's paragraphs, and `objBtSetCode` writes the
// chosen function's field at the end of the chosen paragraph, into the file itself.
class FieldPalette : public QWidget {
 public:
  FieldPalette(WordHost& pWord, QWidget* pParent);

  QComboBox* objCmbFunctions = nullptr;
  QToolButton* objBtSetCode = nullptr;
  QListWidget* lstParagraphs = nullptr;

  // Fills the functions from the definitions (labels from `pTexts`, section "AddIn") and gives
  // the button the face `Write.bmp` of `pIconsFolder`. False, the palette left unloaded, when
  // the definitions have no Modules or the picture cannot be read.
  // A key the texts lack shows `pMissingText`.
  bool LoadWord(const xml::Node& pDefinitionsRoot, const LanguageCatalog& pTexts,
                const std::string& pMissingText, const std::string& pIconsFolder);
  bool Loaded() const { return loaded_; }

  // The template document the fields go into; "" for none.
  void SetDocument(const std::string& pPath);
  const std::string& Document() const { return document_; }
  // Shows and enables the palette with its controls, or hides and disables them. A palette
  // that was never loaded stays hidden.
  void EnabledCommandBar(bool pEnabled);
  // Reads the document's paragraphs again, keeping the chosen one.
  void RefreshParagraphs();

  // Writes the chosen function's field at the end of the chosen paragraph. Refused with
  // "MsgCloseWord" while a word processor holds the document open; nothing is written then.
  Outcome InsertFunctionField();

  // Called when the button is pressed; the wizard runs InsertFunctionField and reports.
  std::function<void()> SetCodeClicked;

 private:
  WordHost& word_;
  std::vector<FieldFunction> functions_;
  std::string document_;
  bool loaded_ = false;
};

}  // namespace styler
