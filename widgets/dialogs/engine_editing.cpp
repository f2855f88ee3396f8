// Engine's editing operations: each shows its dialog modally on a copy of the caller's element
// through EditOnCopy. The factories are in the core library's Engine.cpp.
#include <memory>

#include "definitions/Engine.h"
#include "definitions/cDistributions.h"
#include "definitions/cSchedule.h"
#include "edit_on_copy.h"
#include "frmDistributions.h"
#include "frmDocumentation.h"
#include "frmSchedule.h"

namespace VireoWidgets {

// The schedule is bound to the copy and read into the dialog before it is shown, so that a copy
// without its Weekly, Monthly or Yearly block, or one that cannot be read, fails before any
// window appears.
bool Engine::EditSchedule(xml::Node& pData) {
  return EditOnCopy(" Engine.EditSchedule() ", pData, [](const xml::Node& copy) {
    auto schedule = std::make_shared<cSchedule>();
    schedule->SetScheduleXML(copy);
    frmSchedule dialog;
    dialog.oSchedule = schedule;
    dialog.FillControls();
    dialog.exec();
    return dialog.Cancelado() ? xml::Node() : schedule->GetScheduleXML();
  });
}

// The definition is read into the dialog before it is shown, for the same reason.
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

// The dialog edits the copy of the element and a copy of the document's language list.
bool Engine::EditDocumentation(xml::Node& pDocumentation, xml::Node pLanguages) {
  return EditOnCopy(" Engine.EditDocumentation() ", pDocumentation, [&](const xml::Node& copy) {
    const xml::Node languages = pLanguages.cloneNode(true);
    frmDocumentation dialog;
    dialog.oDocumentation = copy;
    dialog.oLanguages = languages;
    dialog.exec();
    return dialog.Cancelado() ? xml::Node() : dialog.oDocumentation;
  });
}

}  // namespace VireoWidgets
