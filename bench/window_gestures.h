#pragma once

// The gestures of bench_edit made as a user makes them: the program started on a process
// document, its main window at 1920 x 1080 with the document window, its diagram view and the
// side panels docked beside it, and real mouse and key events on the view.

#include <string>

namespace bench {

// The most gestures of one kind a round makes: the deletions and their undos must fit the
// undo depth of the shipped settings, beside the moves.
constexpr int kMostWindowGestures = 10;

// Milliseconds of each gesture of one round, in the order they ran: plain data, as it comes back
// from the process the round runs in.
struct WindowRound {
  // The first gesture after the program opened the document: a shape pressed, dragged, released.
  double firstDrag = 0;
  // Later drags of other shapes.
  double move[kMostWindowGestures] = {};
  // The first deletion after opening: a shape in the middle of the drawing order picked by a
  // click, then the Delete key.
  double firstRemove = 0;
  // Later deletions of other shapes.
  double remove[kMostWindowGestures] = {};
  // Each later deletion undone (the toolbar's Undo), then done again (Redo), the last first.
  double undo[kMostWindowGestures] = {};
  double redo[kMostWindowGestures] = {};
  // The first deletion after the user opened another net from the nets tree and then this one again.
  double removeAfterSwitch = 0;
  // The document saved over its file, and libxml2 alone serialising the same document into a
  // file beside it.
  double save = 0;
  double bareSave = 0;
};

// Starts the program on `file` (a net of `shapes` shapes drawn in rows, see net_builder.h, and
// another net to switch to) and
// makes `gestures` gestures of each kind; raises when a gesture does not reach the diagram and
// the net, or a handler reported an error. Runs in a process of its own that has no Qt
// application yet: it makes one.
WindowRound RunInWindow(const std::string& file, int shapes, int gestures);

}  // namespace bench
