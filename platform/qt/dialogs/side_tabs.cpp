#include "side_tabs.h"

#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace dialogs {

namespace {

// The application's style, but with the tabs of a side column as wide as their caption and
// their caption drawn across rather than along the column.
class AcrossTabsStyle : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType pType, const QStyleOption* pOption, const QSize& pSize,
                         const QWidget* pWidget) const override {
    QSize size = QProxyStyle::sizeFromContents(pType, pOption, pSize, pWidget);
    if (pType == CT_TabBarTab) size.transpose();
    return size;
  }
  void drawControl(ControlElement pElement, const QStyleOption* pOption, QPainter* pPainter,
                   const QWidget* pWidget) const override {
    if (pElement == CE_TabBarTabLabel)
      if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(pOption)) {
        QStyleOptionTab across(*tab);
        across.shape = QTabBar::RoundedNorth;
        QProxyStyle::drawControl(pElement, &across, pPainter, pWidget);
        return;
      }
    QProxyStyle::drawControl(pElement, pOption, pPainter, pWidget);
  }
};

}  // namespace

void PutTabsAside(QTabWidget& pTabs) {
  pTabs.setTabPosition(QTabWidget::West);
  // Owned by the window, which outlives the tab bar that uses it.
  auto* style = new AcrossTabsStyle;
  style->setParent(pTabs.window());
  pTabs.tabBar()->setStyle(style);
}

int AsideTabsWidth(const QTabWidget& pTabs, int pPageWidth) {
  // The page frame's edges and the gap between the column and the pages.
  constexpr int kFrame = 8;
  return pPageWidth + kFrame + pTabs.tabBar()->sizeHint().width();
}

}  // namespace dialogs
