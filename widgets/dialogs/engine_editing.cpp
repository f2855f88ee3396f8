// Engine's editing operations: each shows its dialog modally on a copy of the caller's element
// through EditOnCopy. The factories are in the core library's Engine.cpp.
#include "definitions/Engine.h"
#include "edit_on_copy.h"

// ---- EditDistributions
#include "definitions/cDistributions.h"
#include "frmDistributions.h"

namespace VireoWidgets {

// ---- EditDistributions
// The definition is read into the dialog before it is shown, so that a copy that cannot be read
// fails before any window appears.
bool Engine::EditDistributions(xml::Node& pData) {
  return EditOnCopy(" Engine.EditDistributions() ", pData, [](const xml::Node& copy) {
    cDistributions distributions;
    distributions.SetDistributionsXML(copy);
    frmDistributions dialog;
    dialog.oDistributions = &distributions;
    dialog.FillData();
    dialog.exec();
    return dialog.Cancelado() ? xml::Node() : distributions.GetDistributionsXML();
  });
}

}  // namespace VireoWidgets

// ---- EditDocumentation: the documentation dialog on a copy of the element and of the document's
// language list.
#include "frmDocumentation.h"

namespace VireoWidgets {

bool Engine::EditDocumentation(xml::Node& pDocumentation, xml::Node pLanguages) {
  return EditOnCopy(" Engine.EditDocumentation() ", pDocumentation, [&](const xml::Node& pCopy) {
    const xml::Node languages = pLanguages.cloneNode(true);
    frmDocumentation dialog;
    dialog.oDocumentation = pCopy;
    dialog.oLanguages = languages;
    dialog.exec();
    return dialog.Cancelado() ? xml::Node() : dialog.oDocumentation;
  });
}

}  // namespace VireoWidgets
