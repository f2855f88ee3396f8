/*
 * Normalises the decimal separator before Qt's spin box validates or converts the text, so both
 * paths read the same notation.
 */
#include "decimal_field.h"

#include <QLocale>

namespace dialogs {

DecimalField::DecimalField(QWidget* pParent) : QDoubleSpinBox(pParent) {
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setAlignment(Qt::AlignRight);
}

QValidator::State DecimalField::validate(QString& pText, int& pPosition) const {
  if (!WithUsersDecimalPoint(pText)) return QValidator::Invalid;
  return QDoubleSpinBox::validate(pText, pPosition);
}

QString DecimalField::textFromValue(double pValue) const {
  QLocale shown = locale();
  // With grouping, 1234.5 could show as "1,234.5", whose two separators validate would refuse.
  shown.setNumberOptions(QLocale::OmitGroupSeparator);
  return shown.toString(pValue, 'f', QLocale::FloatingPointShortest);
}

double DecimalField::valueFromText(const QString& pText) const {
  QString text = pText;
  WithUsersDecimalPoint(text);
  return QDoubleSpinBox::valueFromText(text);
}

bool DecimalField::WithUsersDecimalPoint(QString& pText) const {
  const QString point = locale().decimalPoint();
  const QString other = point == "." ? QStringLiteral(",") : point == "," ? QStringLiteral(".") : QString();
  // Both marks count together: "3,5" has one and becomes "3.5" for a point user, while "1,234.5"
  // has two and is refused.
  const qsizetype separators = pText.count(point) + (other.isEmpty() ? 0 : pText.count(other));
  if (separators > 1) return false;
  if (!other.isEmpty()) pText.replace(other, point);
  // Qt's own reading would drop a group separator wherever it stands.
  const QString group = locale().groupSeparator();
  // A "," or "." used for grouping has already been rewritten here, so this catches other group
  // marks, such as a space.
  return group.isEmpty() || !pText.contains(group);
}

}  // namespace dialogs
