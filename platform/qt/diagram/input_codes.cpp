/*
 * Turns Qt's mouse, modifier and key values into the control's numeric codes. The button and shift
 * functions test one flag after another and combine the matching bits; the key function searches a
 * table of single keys, then a table of runs. No state is kept between calls.
 */
#include "input_codes.h"

#include <string_view>

namespace diagram_view {

namespace {

struct KeyCode {
  Qt::Key key;
  bool keypad;  // the key on the numeric keypad
  int16_t code;
  std::string_view text;
};

// Keys whose code is not a run of letters, digits or function keys.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, false, 8, "Back"},     {Qt::Key_Tab, false, 9, "Tab"},
    {Qt::Key_Return, false, 13, "Return"},     {Qt::Key_Enter, false, 13, "Return"},
    {Qt::Key_Shift, false, 16, "Shift"},       {Qt::Key_Control, false, 17, "Control"},
    {Qt::Key_Alt, false, 18, "Menu"},          {Qt::Key_Pause, false, 19, "Pause"},
    {Qt::Key_Escape, false, 27, "Escape"},     {Qt::Key_Space, false, 32, "Space"},
    {Qt::Key_PageUp, false, 33, "PageUp"},     {Qt::Key_PageDown, false, 34, "PageDown"},
    {Qt::Key_End, false, 35, "End"},           {Qt::Key_Home, false, 36, "Home"},
    {Qt::Key_Left, false, 37, "Left"},         {Qt::Key_Up, false, 38, "Up"},
    {Qt::Key_Right, false, 39, "Right"},       {Qt::Key_Down, false, 40, "Down"},
    {Qt::Key_Insert, false, 45, "Insert"},     {Qt::Key_Delete, false, 46, "Delete"},
    {Qt::Key_Asterisk, true, 106, "Multiply"}, {Qt::Key_Plus, true, 107, "Add"},
    {Qt::Key_Minus, true, 109, "Subtract"},    {Qt::Key_Period, true, 110, "Decimal"},
    {Qt::Key_Comma, true, 110, "Decimal"},     {Qt::Key_Slash, true, 111, "Divide"},
    {Qt::Key_Plus, false, 187, "OemPlus"},     {Qt::Key_Comma, false, 188, "OemComma"},
    {Qt::Key_Minus, false, 189, "OemMinus"},   {Qt::Key_Period, false, 190, "OemPeriod"},
};

// Runs of keys whose codes follow each other.
struct KeyRun {
  // Both ends belong to the run. A key's code is firstCode plus its distance from `first`, so the
  // Qt values in a run must follow each other without gaps.
  int first, last;
  bool keypad;
  int16_t firstCode;
};
// For example, 5 on the keypad gives 96 + 5 = 101, on the main keys 48 + 5 = 53, and F3 gives 112
// + 2 = 114.
constexpr KeyRun kKeyRuns[] = {
    {Qt::Key_0, Qt::Key_9, false, 48},
    {Qt::Key_0, Qt::Key_9, true, 96},
    {Qt::Key_A, Qt::Key_Z, false, 65},
    {Qt::Key_F1, Qt::Key_F24, false, 112},
};

}  // namespace

// Left and right held together give 1 | 2 = 3; a button other than the three tested adds nothing.
int16_t ButtonCode(Qt::MouseButtons buttons) {
  int16_t code = 0;
  if (buttons & Qt::LeftButton) code |= kButtonLeft;
  if (buttons & Qt::RightButton) code |= kButtonRight;
  if (buttons & Qt::MiddleButton) code |= kButtonMiddle;
  return code;
}

int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
  int16_t code = 0;
  if (modifiers & Qt::ShiftModifier) code |= kShiftShift;
  if (modifiers & Qt::ControlModifier) code |= kShiftCtrl;
  if (modifiers & Qt::AltModifier) code |= kShiftAlt;
  return code;
}

// The keypad rows are tried first for a keypad event, so "+" gives 107 there and 187 on the main
// keys. Enter has no keypad row and falls through to the second search, which gives 13.
std::optional<int16_t> KeyCodeOf(int key, Qt::KeyboardModifiers modifiers) {
  auto find = [key](bool keypad) -> std::optional<int16_t> {
    for (const KeyCode& entry : kKeyCodes) {
      if (entry.key == key && entry.keypad == keypad) return entry.code;
    }
    for (const KeyRun& run : kKeyRuns) {
      if (key >= run.first && key <= run.last && run.keypad == keypad)
        return static_cast<int16_t>(run.firstCode + (key - run.first));
    }
    return std::nullopt;
  };
  // A keypad key without a code of its own (the arrows with Num Lock off) is the main key.
  if (modifiers & Qt::KeypadModifier) {
    if (auto code = find(true)) return code;
  }
  return find(false);
}

}  // namespace diagram_view
