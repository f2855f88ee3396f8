#pragma once

class QTabWidget;

namespace dialogs {

// Shows the tabs of `pTabs` as a column on its left, each caption written across, so that a
// window with many pages shows every caption whole in any language instead of a row that runs
// behind scroll arrows.
void PutTabsAside(QTabWidget& pTabs);

// The width `pTabs` needs so that its pages keep `pPageWidth` beside the column of tabs, with
// the captions they now have.
int AsideTabsWidth(const QTabWidget& pTabs, int pPageWidth);

}  // namespace dialogs
