#pragma once

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "qt_app.h"
#include "window_texts.h"

namespace studio_test {

// Watches every window the program shows while it is driven: each modal one is read in its own
// modal run (its texts with every tab brought forward, its captions against their room, its place
// over its owner) and then closed as Cancel closes it, unless a test answers it. What it read
// stays for the test to judge.
class WindowWalk : public QObject {
 public:
  // What one window showed.
  struct Seen {
    QString name;
    // The forms shown inside the window (a main window's panes) by their names.
    std::vector<QString> forms;
    std::vector<ShownText> texts;
    std::vector<CutCaption> cuts;
    // Where the window opened and where centred over its owner it would have opened.
    QRect place;
    std::optional<QRect> centred;
  };
  using Answer = std::function<void(QWidget&)>;

  WindowWalk() { App().installEventFilter(this); }
  ~WindowWalk() override { App().removeEventFilter(this); }

  // The next window of that name is handed to `answer` once read, instead of being closed.
  void AnswerNext(const QString& pName, Answer pAnswer) { answers_[pName] = std::move(pAnswer); }
  // Every window of that name is handed to `answer` once read; a window it leaves open is closed.
  void AnswerEach(const QString& pName, Answer pAnswer) { everyTime_[pName] = std::move(pAnswer); }
  // Runs `pLook` on each window read, while it is open, after it was read.
  void OnEachWindow(Answer pLook) { each_ = std::move(pLook); }
  // With FLOWQUILL_SHOTS naming a folder, the screen is saved there as each modal window is read,
  // as "<pPrefix>-<window>.png" (the first time only), so that a run under a display shows the
  // windows as the user sees them.
  void SetShotPrefix(const QString& pPrefix) { shotPrefix_ = pPrefix; }

  // Reads a window that is not modal (the main window, a pane) as it is now.
  void Read(QWidget& pWindow) { seen_.push_back(Look(pWindow)); }
  // The texts the user wrote: the cells that show them are not the program's captions.
  void SetUsersTexts(std::function<bool(const QString&)> pUsers) { users_ = std::move(pUsers); }
  // Keeps what a test read itself (the texts a diagram paints).
  void Add(Seen pSeen) { seen_.push_back(std::move(pSeen)); }

  const std::vector<Seen>& seen() const { return seen_; }
  std::set<QString> Names() const {
    std::set<QString> names;
    for (const Seen& window : seen_) {
      names.insert(window.name);
      names.insert(window.forms.begin(), window.forms.end());
    }
    return names;
  }
  void Clear() { seen_.clear(); }

  // The place a window of this size takes centred over `pOwner`, kept on the owner's screen.
  static QRect CentredOver(const QWidget& pOwner, const QSize& pSize) {
    const QRect owner = pOwner.frameGeometry();
    QRect place(QPoint(0, 0), pSize);
    place.moveCenter(owner.center());
    if (const QScreen* screen = pOwner.screen()) {
      const QRect room = screen->availableGeometry();
      if (place.right() > room.right()) place.moveRight(room.right());
      if (place.bottom() > room.bottom()) place.moveBottom(room.bottom());
      if (place.left() < room.left()) place.moveLeft(room.left());
      if (place.top() < room.top()) place.moveTop(room.top());
    }
    return place;
  }

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (pEvent->type() != QEvent::Show || !pWatched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(pWatched);
    if (auto* menu = qobject_cast<QMenu*>(window)) {
      // A menu a button drops down is read with its window; it closes again at once.
      QTimer::singleShot(0, menu, [menu] { menu->close(); });
      return false;
    }
    if (!window->isWindow() || !window->isModal()) return false;
    // Read from inside the window's own modal run, once it has come up and done what its own
    // show queued (a first activation's load).
    const QPointer<QWidget> shown(window);
    // The window a dialog belongs to: its parent's, else the one active when it opens. A pop-up
    // put over a place of another window, and a window that fills the screen, place themselves.
    const QWidget* owner =
        window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    if (owner == window || window->inherits("popups::EntryPopup") || window->isMaximized()) owner = nullptr;
    const QPointer<const QWidget> ownerWindow(owner);
    QTimer::singleShot(0, window, [this, shown, ownerWindow] {
      if (shown) QTimer::singleShot(0, shown, [this, shown, ownerWindow] { Handle(shown, ownerWindow); });
    });
    return false;
  }

 private:
  void Handle(const QPointer<QWidget>& shown, const QPointer<const QWidget>& ownerWindow) {
    if (!shown || !shown->isVisible()) return;
    Seen seen = Look(*shown);
    if (ownerWindow) seen.centred = CentredOver(*ownerWindow, shown->frameGeometry().size());
    seen_.push_back(std::move(seen));
    Shoot(*shown);
    if (each_) each_(*shown);
    if (!shown) return;
    if (auto answer = answers_.find(shown->objectName()); answer != answers_.end()) {
      const Answer act = std::move(answer->second);
      answers_.erase(answer);
      act(*shown);
    } else if (auto each = everyTime_.find(shown->objectName()); each != everyTime_.end()) {
      const Answer act = each->second;
      act(*shown);
    }
    if (!shown || !shown->isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
      dialog->reject();
    else
      shown->close();
    // A window that refuses to close (one that keeps an unfinished edit) ends its run hidden.
    if (shown && shown->isVisible()) shown->hide();
  }

  Seen Look(QWidget& pWindow) const {
    Seen seen{pWindow.objectName(), {}, {}, {}, pWindow.frameGeometry(), std::nullopt};
    for (const QWidget* form : pWindow.findChildren<QWidget*>())
      if (form->objectName().startsWith("frm") && OnScreen(*form)) seen.forms.push_back(form->objectName());
    std::set<std::pair<QString, QString>> texts;
    std::set<std::pair<QString, QString>> cuts;
    // Qt's own dialogs lay themselves out; only their words are the program's concern.
    const bool qtOwn = qobject_cast<QFileDialog*>(&pWindow) || qobject_cast<QColorDialog*>(&pWindow) ||
                       qobject_cast<QFontDialog*>(&pWindow);
    EveryTab(pWindow, [&] {
      for (ShownText& text : ShownTexts(pWindow))
        if (texts.insert({text.where, text.text}).second) seen.texts.push_back(std::move(text));
      if (qtOwn) return;
      for (CutCaption& cut : CutCaptions(pWindow, users_))
        if (cuts.insert({cut.where, cut.text}).second) seen.cuts.push_back(std::move(cut));
    });
    return seen;
  }

  void Shoot(QWidget& pWindow) {
    const QString folder = qEnvironmentVariable("FLOWQUILL_SHOTS");
    if (folder.isEmpty() || !pWindow.screen()) return;
    const QString file = folder + "/" + shotPrefix_ + "-" + pWindow.objectName() + ".png";
    if (QFile::exists(file)) return;
    QApplication::processEvents();
    pWindow.screen()->grabWindow(0).save(file);
  }

  QString shotPrefix_ = "window";
  std::function<bool(const QString&)> users_;
  std::vector<Seen> seen_;
  std::map<QString, Answer> answers_;
  std::map<QString, Answer> everyTime_;
  Answer each_;
};

}  // namespace studio_test
