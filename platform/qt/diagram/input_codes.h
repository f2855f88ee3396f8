#pragma once

#include <Qt>
#include <cstdint>
#include <optional>

// The codes in which the control raises its input events: mouse buttons (1 left, 2 right,
// 4 middle, added up for the buttons held), the shift state (1 Shift, 2 Ctrl, 4 Alt, added up)
// and key codes, the virtual-key numbers the handlers compare with (46 Delete, 107 the keypad's
// "+", 13 Enter, 114 F3 ...).
namespace diagram_view {

enum MouseButtonCode : int16_t {
  kButtonLeft = 1,
  kButtonRight = 2,
  kButtonMiddle = 4,
};

enum ShiftCode : int16_t {
  kShiftShift = 1,
  kShiftCtrl = 2,
  kShiftAlt = 4,
};

int16_t ButtonCode(Qt::MouseButtons buttons);
int16_t ShiftState(Qt::KeyboardModifiers modifiers);
// The key code of a key; none for a key the control does not report.
std::optional<int16_t> KeyCodeOf(int key, Qt::KeyboardModifiers modifiers);

}  // namespace diagram_view
