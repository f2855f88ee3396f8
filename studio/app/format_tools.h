#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cDocument;

namespace VireoStudio {

// An entry of a picture drop-down and the value it passes.
struct FormatEntry {
  const char* id;
  int32_t value;
};

// A picture drop-down of the format tools: its button, the document operation that takes the
// values, whether the net then takes an undo step, and the entries. The button shows the
// picture of the entry chosen last and keeps its value in its tag.
struct PictureDropDown {
  const char* button;
  void (cDocument::*operation)(int32_t);
  bool save;
  std::vector<FormatEntry> entries;

  // The entry of the value; nullptr when the value has none.
  const char* EntryOf(int32_t value) const;
};

const std::vector<PictureDropDown>& PictureDropDowns();
// The picture drop-down of the button's id (letter case aside); an unknown id raises 9.
const PictureDropDown& PictureDropDownOf(const std::string& button);

}  // namespace VireoStudio
