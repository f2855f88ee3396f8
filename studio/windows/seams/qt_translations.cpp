#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace VireoStudio {

QString QtLocaleName(const std::string& pLanguage) {
  const QString name = QString::fromStdString(pLanguage).trimmed();
  if (name.isEmpty()) return {};
  for (int language = QLocale::C + 1; language <= QLocale::LastLanguage; ++language) {
    const auto known = static_cast<QLocale::Language>(language);
    if (QLocale::languageToString(known).compare(name, Qt::CaseInsensitive) == 0)
      return QLocale(known).name();
  }
  return {};
}

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

bool QtTranslations::Use(const std::string& pLanguage) {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  const QString locale = QtLocaleName(pLanguage);
  if (locale.isEmpty()) return false;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(locale), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
  return true;
}

}  // namespace VireoStudio
