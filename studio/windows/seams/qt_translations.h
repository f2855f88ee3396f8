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
// the texts of the standard buttons, the file dialogs and the other dialogs Qt makes. Changing
// the language takes the previous translation out before the new one goes in, and the windows
// Qt made retranslate themselves at once.
class QtTranslations {
 public:
  QtTranslations();
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // False when Qt has no translation for the language; Qt's texts are then its built-in English.
  bool Use(const std::string& pLanguage);

 private:
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace VireoStudio
