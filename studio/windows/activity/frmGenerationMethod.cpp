/*
 * Builds one tab page for each generation method and keeps pointers to the text fields on it. The
 * constructor adds the pages to the base class's ssTabMethods through AddTab, which returns the
 * fields in the order given, then calls Form_Load. TextItems names the labels made on the way, so
 * both places must use the same strings.
 */
#include "frmGenerationMethod.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

using dialogs::MethodField;
using dialogs::TextItem;
using dialogs::TextKind;

// A page of text fields showing "0,00", right-aligned.
std::vector<QLineEdit*> AddTab(QTabWidget& pTabs, const char* pKey, const char* pCaption,
                               std::initializer_list<MethodField> pFields) {
  std::vector<QLineEdit*> fields;
  // The factory makes nothing but QLineEdit, which is what the static_cast below relies on.
  for (QWidget* field : dialogs::AddMethodPage(pTabs, pKey, pCaption, pFields, [](QWidget& page) {
         auto* edit = new QLineEdit("0,00", &page);
         edit->setAlignment(Qt::AlignRight);
         return edit;
       }))
    fields.push_back(static_cast<QLineEdit*>(field));
  return fields;
}

}  // namespace

frmGenerationMethod::frmGenerationMethod(QWidget* pParent)
    : MethodDialog("frmGenerationMethod", "Generation Method", pParent) {
  // A page with one field takes element 0 directly; the vector is temporary, but the field it
  // points to lives on in its page.
  pvDurationFixed =
      AddTab(*ssTabMethods, "Fixed", "Fixed", {{"pvDurationFixed", "Mean Value", "lblTimeDurationFixed"}})[0];
  const auto normal = AddTab(*ssTabMethods, "Normal", "Normal Distribution",
                             {{"pvAverageNormalValue", "Mean Value", "lblAverageNormalValue"},
                              {"pvDesviationNormalValue", "Standard Deviation", "lblDesviacionMediaNormal"}});
  pvAverageNormalValue = normal[0];
  pvDesviationNormalValue = normal[1];
  const auto uniform = AddTab(*ssTabMethods, "Uniform", "Uniform Distribution",
                              {{"pvMinValueUniform", "Min Value", "lblMinValueUniform"},
                               {"pvMaxValueUniform", "Max Value", "lblMaxValueUniform"}});
  pvMinValueUniform = uniform[0];
  pvMaxValueUniform = uniform[1];
  pvAverageValueExponential =
      AddTab(*ssTabMethods, "Exponential", "Exponential Distribution",
             {{"pvAverageValueExponential", "Mean Value", "lblAverageValueExponential"}})[0];
  // Runs once the pages exist, so the tabs and labels that TextItems names are there.
  Form_Load();
}

std::vector<TextItem> frmGenerationMethod::TextItems() {
  std::vector<TextItem> items = {{TextKind::Text, "lblMethod"},
                                 {TextKind::Tabs, "ssTabMethods"},
                                 {TextKind::Text, "cmdOk"},
                                 {TextKind::Text, "cmdCancel"}};
  // These are the third strings of the fields above: lblDesviacionMediaNormal, for instance,
  // belongs to pvDesviationNormalValue.
  for (const char* label : {"lblTimeDurationFixed", "lblAverageNormalValue", "lblDesviacionMediaNormal",
                            "lblMinValueUniform", "lblMaxValueUniform", "lblAverageValueExponential"})
    items.push_back({TextKind::Text, label});
  return items;
}
