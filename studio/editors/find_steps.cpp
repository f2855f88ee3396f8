#include "find_steps.h"

#include <algorithm>

#include "com/convert.h"

namespace VireoStudio {

void FindSteps::Start() {
  CriteriaChanged = true;
  AskBeforeWrap = true;
}

// A changed text stays a change until a search takes it, however often the box is left.
void FindSteps::TakeText(const std::string& pBoxText) {
  const std::string text = com::Trim(pBoxText);
  TextChanged = TextChanged || text != SearchText;
  SearchText = text;
}

void FindSteps::Press(const std::string& pBoxText, const Road& pRoad) {
  TakeText(pBoxText);
  if (CriteriaChanged || TextChanged)
    NewSearch(pRoad);
  else
    FindNext(pRoad);
}

// A search without hits has told the user already (the document's event), and keeps the hit
// shown before as the current one.
void FindSteps::NewSearch(const Road& pRoad) {
  Results = pRoad.search(SearchText);
  if (!Results.empty()) ShowHit(0, pRoad);
  CriteriaChanged = false;
  TextChanged = false;
}

void FindSteps::FindNext(const Road& pRoad) {
  const auto at = CurrentHit ? std::ranges::find(Results, *CurrentHit) : Results.end();
  HitIndex = at == Results.end() ? -1 : int(at - Results.begin());
  if (HitIndex >= 0 && HitIndex + 1 < int(Results.size())) {
    ShowHit(HitIndex + 1, pRoad);
  } else if (HitIndex >= 0) {
    if (!AskBeforeWrap || pRoad.askWrap())
      ShowHit(0, pRoad);
    else
      AskBeforeWrap = false;
  }
  if (Results.empty()) pRoad.tellNoHits();
}

void FindSteps::ShowHit(int pIndex, const Road& pRoad) {
  const Find hit = Results[size_t(pIndex)];
  pRoad.show(hit);
  CurrentHit = hit;
  AskBeforeWrap = true;
}

}  // namespace VireoStudio
