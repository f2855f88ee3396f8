#pragma once

#include <string>
#include <vector>

#include "description_block.h"
#include "xml/xml.h"

namespace model {

// The controls of a description block as its editor drives them: the list of the document's
// languages (one item per id, a flag picture per item), the plain-text box and the enabled state
// of the three. A dialog implements it over its named controls; their change notifications come
// back to the editor's handlers, also while the editor itself changes them.
class DescriptionControls {
 public:
  virtual ~DescriptionControls() = default;
  // Empties the list, then adds one item per id in order.
  virtual void SetLanguages(const std::vector<std::string>& ids) = 0;
  // The selected item, -1 for none.
  virtual int SelectedLanguage() const = 0;
  virtual void SelectLanguage(int index) = 0;
  virtual void SetFlag(int index, bool shown) = 0;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

// Edits the multi-language description of one element in every language of a document: it works
// on a copy of the opener's element, completes it with the document's languages when it loads,
// shows one language at a time, stores the text on every change, and moves the default mark.
// The block's rules are DescriptionBlock's. Errors carry " <editor>.<routine>() ".
class DescriptionEditor {
 public:
  // What storing a text does to the default mark. `Kept`: nothing. `DisplayStored`: storing the
  // text of the language shown for display (the one chosen at load or by SetDefaultForDisplay)
  // makes it the one default again, so every other entry reads "0".
  enum class DefaultOnSave { Kept, DisplayStored };

  // `editor` names the dialog in error locations ("frmEditText"). `element` is the opener's
  // element, copied here; its block lies at `blockPath` ("." when it holds `Languages` itself).
  // `docLanguages` is the document's `Languages` element, only read.
  DescriptionEditor(std::string editor, DescriptionControls& controls, const xml::Node& element,
                    xml::Node docLanguages, std::string blockPath = ".",
                    DefaultOnSave defaultOnSave = DefaultOnSave::Kept);

  // Fills the language list and merges the document's languages into the copy, with the
  // loading flag raised. A document without languages leaves an empty, disabled block.
  void Load();

  // The change of the language list: shows the selected language's text.
  void LanguageChanged();
  // The change of the text box: stores its text in the current language.
  void TextChanged();
  // Makes the selected language the one default and moves the flag to it.
  void SetDefaultForDisplay();
  // Stores the shown text and hands back the edited copy.
  xml::Node Accept();

  void ClearDefaultLanguage();
  void SetLanguageAsDefault(const std::string& pLang);
  std::string GetDescriptionInLanguage(const std::string& pLang);
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription);

  const xml::Node& Element() const { return element_; }
  const std::string& CurrentLanguage() const { return currentLanguage_; }
  // The language the documentation shows by default, as chosen at load or by SetDefaultForDisplay.
  const std::string& DisplayLanguage() const { return displayLanguage_; }
  bool Loading() const { return bLoading; }

 private:
  void FillLanguages();
  void MergeLanguages();
  // The language to show and mark: the element's default when it is listed, else the document's.
  std::string ChooseLanguage(const std::string& docDefault);
  void SaveDescriptionData();
  std::string SelectedText() const;
  std::string location(const char* routine) const;

  std::string editor_;
  DescriptionControls& controls_;
  xml::Node element_;
  xml::Node docLanguages_;
  DescriptionBlock block_;
  DefaultOnSave defaultOnSave_;
  std::vector<std::string> ids_;
  std::string docDefault_;
  std::string currentLanguage_;
  std::string displayLanguage_;
  bool bLoading = false;
};

}  // namespace model
