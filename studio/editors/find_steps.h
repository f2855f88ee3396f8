#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Find.h"

namespace VireoStudio {

// What the find dialog's find button does, without the window: a press after the text or the
// criteria changed is a new search that shows its first hit; any other press shows the next hit
// of that search, and past the last one asks once before going back to the first.
class FindSteps {
 public:
  // The document and the user as the steps reach them.
  struct Road {
    // The hits of a search for the text, with the criteria the dialog shows.
    std::function<std::vector<Find>(const std::string&)> search;
    // Shows one hit on the document's diagram.
    std::function<void(const Find&)> show;
    // Asks whether to go back to the first hit; true for Yes.
    std::function<bool()> askWrap;
    // Tells the user that the search has no hit.
    std::function<void()> tellNoHits;
  };

  // A dialog opened afresh: the next press is a new search and asks before wrapping.
  void Start();
  // The text box's text is taken (when it is left, or at a press): a text other than the one
  // taken last makes the next press a new search.
  void TakeText(const std::string& pBoxText);
  // The match mode or the searched field changed.
  void ChangeCriteria() { CriteriaChanged = true; }
  // A press of the find button with the text box holding `pBoxText`.
  void Press(const std::string& pBoxText, const Road& pRoad);

  // The trimmed text taken last from the text box.
  std::string SearchText;
  bool CriteriaChanged = true;
  bool TextChanged = false;
  bool AskBeforeWrap = true;
  // The hits of the last search, and the hit shown last.
  std::vector<Find> Results;
  std::optional<Find> CurrentHit;
  // Where the hit shown last stands in Results; -1 when it is not among them.
  int HitIndex = -1;

 private:
  void NewSearch(const Road& pRoad);
  void FindNext(const Road& pRoad);
  void ShowHit(int pIndex, const Road& pRoad);
};

}  // namespace VireoStudio
