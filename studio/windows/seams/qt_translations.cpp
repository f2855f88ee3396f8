/*
 * Puts an interface language into effect for Qt by finding its locale, making it the default and
 * installing up to two translators. Use first calls Remove, so a repeated call never leaves an
 * earlier pair installed. The language file's translator goes in before Qt's own, and that order
 * decides which of them answers first.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>
#include <utility>

#include "dialog_settings.h"

namespace VireoStudio {

QString QtLocaleName(const std::string& pLanguage) {
  const QString name = QString::fromStdString(pLanguage).trimmed();
  if (name.isEmpty()) return {};
  // The search starts after C, so the name "C" yields an empty result; "spanish" matches Spanish
  // and gives "es_ES".
  for (int language = QLocale::C + 1; language <= QLocale::LastLanguage; ++language) {
    const auto known = static_cast<QLocale::Language>(language);
    if (QLocale::languageToString(known).compare(name, Qt::CaseInsensitive) == 0)
      return QLocale(known).name();
  }
  return {};
}

namespace {

// The texts of Qt's windows that Qt's own translation of the language lacks, from the language
// file; a text it does not give either stays Qt's.
class LanguageFileTexts : public QTranslator {
 public:
  explicit LanguageFileTexts(prefs::WindowTexts pTexts) : texts_(std::move(pTexts)) {}

  // A QTranslator with no loaded file counts as empty, and Qt sends no language change event when
  // an empty one is installed.
  bool isEmpty() const override { return false; }
  QString translate(const char* pContext, const char* pSource, const char* /*pDisambiguation*/,
                    int /*pCount*/) const override {
    if (!pContext || !pSource) return {};
    const std::string key = std::string(pContext) + "|" + pSource;
    // The null string tells Qt to go on to the next translator, and finally to the source text.
    return texts_.Has(key) ? QString::fromStdString(texts_.Text(key)) : QString();
  }

 private:
  prefs::WindowTexts texts_;
};

}  // namespace

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() { Remove(); }

void QtTranslations::Remove() {
  for (std::unique_ptr<QTranslator>* translator : {&translator_, &ownTexts_}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
}

bool QtTranslations::Use(const std::string& pLanguage) {
  Remove();
  const QString locale = QtLocaleName(pLanguage);
  QLocale::setDefault(locale.isEmpty() ? QLocale::system() : QLocale(locale));
  if (std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts("QtTexts")) {
    ownTexts_ = std::make_unique<LanguageFileTexts>(std::move(*texts));
    QCoreApplication::installTranslator(ownTexts_.get());
  }
  if (locale.isEmpty()) return false;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(locale), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  // Qt asks the translator installed last first, so the language file is consulted only for texts
  // that qtbase does not give.
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
  return true;
}

}  // namespace VireoStudio
