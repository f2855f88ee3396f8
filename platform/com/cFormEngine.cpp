/*
 * Supplies the fallback for the members a plug-in may leave out: each raises error 438 with its
 * own name as the error's source. A derived class that overrides a member never reaches the
 * fallback.
 */
#include "cFormEngine.h"

#include "com_error.h"

namespace {

// Being noreturn, it lets the members that return a value end without a return statement. The
// blanks around each location keep names apart when sources are chained.
[[noreturn]] void Unsupported(const char* location) { com::Raise(com::kMethodNotSupported, location); }

}  // namespace

cFormEngine::~cFormEngine() = default;

void cFormEngine::SetActividadFinal() { Unsupported(" cFormEngine.SetActividadFinal() "); }

void cFormEngine::ChangeInterfaceLanguage(const std::string&) {
  Unsupported(" cFormEngine.ChangeInterfaceLanguage() ");
}

std::string cFormEngine::GetCaption() { Unsupported(" cFormEngine.GetCaption() "); }

std::intptr_t cFormEngine::GetHandle() { Unsupported(" cFormEngine.GetHandle() "); }

void cFormEngine::ChangeSettings(std::shared_ptr<const cSkin>) {
  Unsupported(" cFormEngine.ChangeSettings() ");
}

void cFormEngine::ResizeForm() { Unsupported(" cFormEngine.ResizeForm() "); }

void cFormEngine::UpdateLanguages(const xml::Node&) { Unsupported(" cFormEngine.UpdateLanguages() "); }

bool cFormEngine::Validate() { Unsupported(" cFormEngine.Validate() "); }

std::string cFormEngine::szTipoVertical() { Unsupported(" cFormEngine.szTipoVertical() "); }

void cFormEngine::SetszTipoVertical(const std::string&) { Unsupported(" cFormEngine.szTipoVertical() "); }
