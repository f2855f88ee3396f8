// Engine's editing operations: each shows its dialog modally on a copy of the caller's element
// through EditOnCopy. The factories are in the core library's Engine.cpp.
#include "definitions/Engine.h"
#include "edit_on_copy.h"

// ---- EditDistributions
#include "definitions/cDistributions.h"
#include "frmDistributions.h"

// ---- EditSchedule
#include <memory>

#include "definitions/cSchedule.h"
#include "frmSchedule.h"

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

// ---- EditSchedule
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

}  // namespace VireoWidgets
