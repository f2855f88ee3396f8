#pragma once

#include <string>

#include "kit/PluginEngine.h"

namespace VireoFormulas {

// The function library's engine, created by name as "VireoFormulas.cFormEngine": the kit's engine
// over the function picker, with the process type the picker lists. It keeps no template: the
// current choice always comes from the document's free definition, and the picker's OK replaces
// it. The picker is hidden after each button, so GetData still answers.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();

  // The process type handed to the picker by the next LoadForm; stored without a check.
  std::string szTipoVertical() override { return szTipoVertical_; }
  void SetszTipoVertical(const std::string& pValue) override { szTipoVertical_ = pValue; }

  // Does nothing, with or without a window.
  void ResizeForm() override {}

 private:
  std::string szTipoVertical_;
};

}  // namespace VireoFormulas
