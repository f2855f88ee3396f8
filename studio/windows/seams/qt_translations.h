#pragma once

#include <QString>
#include <memory>
#include <string>

class QTranslator;

namespace VireoStudio {

// The locale name ("es_ES") of an interface language named as its language file is ("Spanish",
// any case, blanks around it ignored); empty for a name that is no language Qt knows.
QString QtLocaleName(const std::string& pLanguage);

// Qt's own translations ("qtbase", from Qt's translations folder) of the interface language:
// the texts of the standard buttons, the file dialogs and the other dialogs Qt makes; beside
// them the texts Qt's translation lacks, from the section "QtTexts" of the language file (its
// keys "<context>|<text>", as "QAbstractFileIconProvider|Folder"). The language also becomes
// Qt's default locale, so that every date, number and calendar the windows show follows it.
// Changing the language takes the previous translations out before the new ones go in, and the
// windows Qt made retranslate themselves at once.
class QtTranslations {
 public:
  QtTranslations();
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // False when Qt has no translation for the language; Qt's texts are then its built-in English
  // (or the language file's), and the default locale the user's.
  bool Use(const std::string& pLanguage);

 private:
  void Remove();

  std::unique_ptr<QTranslator> translator_;
  std::unique_ptr<QTranslator> ownTexts_;
};

}  // namespace VireoStudio
