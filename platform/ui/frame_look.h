#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "lang/window_texts.h"
#include "ui/fadeable_window.h"

namespace ui {

// The five skin colours a dialog applies, as colour numbers; -1 where the skin sets none.
struct SkinColours {
  int32_t font = -1;
  int32_t form = -1;
  int32_t toolbar = -1;
  int32_t tab = -1;
  int32_t button = -1;
  // Why a colour could not be read (an element the skin lacks); that colour stays -1.
  std::vector<com::ComError> errors;
};

// What the dialog frame applies each time a dialog loads and closes, handed to it by the program:
// the frame itself knows nothing of where the settings keep the language and the skin. A part
// left empty does nothing: the dialog keeps its texts, keeps its colours, or simply hides.
struct FrameLook {
  // The texts of the section `pSection` (the window's name) in the current language; none keeps
  // every text.
  std::function<std::optional<lang::WindowTexts>(const std::string& pSection)> texts;
  // The colours of the current skin; none when there is no skin.
  std::function<std::optional<SkinColours>()> colours;
  // The closing effect over `pMilliseconds`; it leaves the window hidden.
  std::function<void(FadeableWindow& pWindow, int32_t pMilliseconds)> close;
};

}  // namespace ui
