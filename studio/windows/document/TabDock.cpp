/*
 * Holds named windows in four panels along the edges of one widget: 1 top, 2 bottom, 3 left, 4
 * right. Each entry of docked_ records a form, its panel, whether it is shown and, while it
 * floats, its floating window. Showing, hiding, floating and docking find the entry by name,
 * update it and the widgets, call Arrange and raise their event last, so handlers see the finished
 * layout. The wanted sizes stay in sizes_, while ShownSizes works out what fits the current room
 * without overwriting them.
 */
#include "TabDock.h"

#include <algorithm>
#include <utility>

#include "com/com_error.h"
#include "document_layout.h"
#include "floating_panel.h"
#include "tab_dock_panel.h"

namespace {

// Panel numbers start at 1 and are used as index pPanel - 1 into arrays of four, so this check has
// to come before the indexing.
void CheckPanel(int32_t pPanel) {
  if (pPanel < 1 || pPanel > 4) throw com::ComError(5, "There is no docking panel " + std::to_string(pPanel));
}

}  // namespace

TabDock::TabDock(QWidget* parent) : QWidget(parent) {
  setObjectName("TabDock");
  for (int32_t panel = 1; panel <= 4; ++panel) {
    auto* holder = new VireoStudio::TabDockPanel(panel, this);
    holder->hide();
    holder->onResize = [this, panel](int32_t size) { DragPanel(panel, size); };
    // A panel knows only the form, so the callbacks translate it back into the name that the other
    // methods take. A form with no entry is ignored.
    holder->onClose = [this](QWidget* form) {
      for (const Docked& docked : docked_)
        if (docked.form == form) return FormHide(docked.name);
    };
    holder->onFloat = [this](QWidget* form) {
      for (const Docked& docked : docked_)
        if (docked.form == form) return Float(docked.name);
    };
    panels_[size_t(panel - 1)] = holder;
  }
}

VireoStudio::TabDockPanel& TabDock::Panel(int32_t pPanel) const {
  CheckPanel(pPanel);
  return *panels_[size_t(pPanel - 1)];
}

void TabDock::AddForm(QWidget* pForm, int32_t pState, int32_t pPanel, const std::string& pName,
                      int32_t pStyle) {
  // The checks come before the first change, so a refused call leaves the dock as it was.
  if (!pForm) throw com::ComError(91, "No window to dock");
  if (pState != 1) throw com::ComError(5, "A window can only be docked");
  CheckPanel(pPanel);
  if (Lookup(pName)) throw com::ComError(457, "A window named " + pName + " is docked already");
  // A form added hidden is still held by its panel and still raises FormDockedEvent; FormShow
  // reveals it later.
  const bool shown = (pStyle & kAddHidden) == 0;
  docked_.push_back({pForm, pName, pPanel, pStyle, shown});
  Panel(pPanel).Hold(pForm);
  Panel(pPanel).SetShown(pForm, shown);
  Arrange();
  FormDockedEvent.Raise(pName);
}

const TabDock::Docked* TabDock::Lookup(const std::string& pName) const {
  auto it = std::find_if(docked_.begin(), docked_.end(), [&](const Docked& d) { return d.name == pName; });
  return it == docked_.end() ? nullptr : &*it;
}

TabDock::Docked& TabDock::Find(const std::string& pName) {
  // The cast is sound because Find is not const, so the entry it reaches is not const either.
  if (const Docked* docked = Lookup(pName)) return const_cast<Docked&>(*docked);
  throw com::ComError(5, "No window named " + pName + " is docked");
}

void TabDock::FormShow(const std::string& pName) { SetShown(pName, true); }
void TabDock::FormHide(const std::string& pName) { SetShown(pName, false); }

void TabDock::SetShown(const std::string& pName, bool pShown) {
  Docked& docked = Find(pName);
  // Asking for the state a form already has causes neither a new layout nor an event.
  if (docked.shown == pShown) return;
  docked.shown = pShown;
  if (docked.floating)
    docked.floating->setVisible(pShown);
  else
    Panel(docked.panel).SetShown(docked.form, pShown);
  Arrange();
  (pShown ? FormShowEvent : FormHideEvent).Raise(pName);
}

void TabDock::Float(const std::string& pName) {
  Docked& docked = Find(pName);
  if (docked.floating) return;
  // A side panel floats as tall as the dock, a panel above or below as wide as half of it.
  const QSize size = Panel(docked.panel).sizedByHeight()
                         ? QSize(width() / 2, std::max(PanelSize(docked.panel), 1))
                         : QSize(std::max(PanelSize(docked.panel), 1), height());
  Panel(docked.panel).Release(docked.form);
  const std::string name = docked.name;
  docked.floating = new VireoStudio::FloatingPanel(*docked.form, this);
  // The callbacks keep their own copy of the name, since they run after this call has returned.
  docked.floating->onDock = [this, name] { Dock(name); };
  docked.floating->onClose = [this, name] { FormHide(name); };
  VireoStudio::PlaceBeside(*docked.floating, *this, size);
  docked.floating->setVisible(docked.shown);
  Arrange();
  FormUnDockedEvent.Raise(name);
}

void TabDock::Dock(const std::string& pName) {
  Docked& docked = Find(pName);
  if (!docked.floating) return;
  // Cleared before Arrange, because PanelInUse does not count a form that has a floating window.
  VireoStudio::FloatingPanel* floating = std::exchange(docked.floating, nullptr);
  Panel(docked.panel).Hold(docked.form);
  Panel(docked.panel).SetShown(docked.form, docked.shown);
  // Its own button may be what docks it: the window goes once that has returned.
  floating->hide();
  // When onDock makes this call, pName refers to the name stored in that window's callback, so the
  // window must also last until the event below is raised.
  floating->deleteLater();
  Arrange();
  FormDockedEvent.Raise(pName);
}

bool TabDock::FormFloating(const std::string& pName) const {
  const Docked* docked = Lookup(pName);
  return docked && docked->floating;
}

// A shown form counts here even while it floats, unlike in PanelInUse.
bool TabDock::FormShown(const std::string& pName) const {
  const Docked* docked = Lookup(pName);
  return docked && docked->shown;
}

bool TabDock::PanelInUse(int32_t pPanel) const {
  CheckPanel(pPanel);
  return std::any_of(docked_.begin(), docked_.end(),
                     [&](const Docked& d) { return d.panel == pPanel && d.shown && !d.floating; });
}

int32_t TabDock::PanelSize(int32_t pPanel) const {
  CheckPanel(pPanel);
  return sizes_[size_t(pPanel - 1)];
}

void TabDock::SetPanelSize(int32_t pPanel, int32_t pSize) {
  CheckPanel(pPanel);
  if (pSize < 0) throw com::ComError(380, "A panel size cannot be negative");
  // Only stores the wanted size; the panels move at the next Arrange.
  sizes_[size_t(pPanel - 1)] = pSize;
}

int32_t TabDock::ShownSize(int32_t pPanel) const {
  CheckPanel(pPanel);
  return ShownSizes()[size_t(pPanel - 1)];
}

std::array<int32_t, 4> TabDock::ShownSizes() const {
  std::array<VireoStudio::DockPanelUse, 4> use;
  for (int32_t panel = 1; panel <= 4; ++panel) use[size_t(panel - 1)] = {PanelInUse(panel), PanelSize(panel)};
  return VireoStudio::FitDockPanels(width(), height(), use);
}

// A drag stops where the panel would take more than the share its facing panel leaves it, so
// that the facing panel stays as it is and dragging back moves the edge at once.
void TabDock::DragPanel(int32_t pPanel, int32_t pSize) {
  // Pairs 1 with 2 and 3 with 4: panel 1 faces 2, and panel 4 faces 3.
  const int32_t facing = pPanel % 2 == 1 ? pPanel + 1 : pPanel - 1;
  const int32_t share = Panel(pPanel).sizedByHeight() ? VireoStudio::EndPanelShare(height())
                                                      : VireoStudio::SidePanelShare(width());
  // With a share of 600 and a facing panel showing 250, a drag to 400 is stored as 350. If the
  // facing panel already fills the share, the limit is 0.
  SetPanelSize(pPanel, std::min(pSize, std::max(share - ShownSize(facing), 0)));
  Arrange();
  PanelResizeEvent.Raise(pPanel);
}

void TabDock::Arrange() {
  const std::array<int32_t, 4> shown = ShownSizes();
  const int top = shown[0];
  const int bottom = shown[1];
  // Top and bottom take the full width and the side panels the height between them: with a height
  // of 600, a top of 100 and a bottom of 50, the sides are 450 high and start at 100. The lower
  // bound keeps that height from going negative.
  const int middle = std::max(0, height() - top - bottom);
  const QRect places[4] = {{0, 0, width(), top},
                           {0, height() - bottom, width(), bottom},
                           {0, top, shown[2], middle},
                           {width() - shown[3], top, shown[3], middle}};
  for (int32_t panel = 1; panel <= 4; ++panel) {
    VireoStudio::TabDockPanel& holder = Panel(panel);
    holder.setGeometry(places[panel - 1]);
    holder.setVisible(PanelInUse(panel));
  }
}

void TabDock::SetColor(const QColor& pColour) {
  colour_ = pColour;
  for (VireoStudio::TabDockPanel* panel : panels_) panel->SetColour(pColour);
}

void TabDock::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Fits the panels again from the wanted sizes, which a smaller window leaves unchanged.
  Arrange();
}
