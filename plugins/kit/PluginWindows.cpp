#include "kit/PluginWindows.h"

namespace kit {

EditorWindow::~EditorWindow() = default;
WizardWindow::~WizardWindow() = default;

}  // namespace kit
