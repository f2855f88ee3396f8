/*
 * Checks the translations between the diagram's numeric codes and Qt's types: colour numbers to
 * QColor, Qt keys, buttons and modifiers to numbers, and pointer codes to cursors. Most tests are
 * tables of input and expected result, with SCOPED_TRACE naming the row that failed. The system
 * colour tests also depend on a palette in which no two roles look alike, so that reading the
 * wrong role or group cannot pass by chance.
 */
#include <gtest/gtest.h>

#include <QPalette>
#include <set>

#include "diagram/diagram_codes.h"
#include "qt/diagram/colour_map.h"
#include "qt/diagram/input_codes.h"
#include "qt/diagram/pointer_cursor.h"
#include "view_support.h"

namespace {

using diagram_view::ToQColor;

// A palette whose every role of every group has a colour of its own, so a wrong role shows.
QPalette DistinctPalette() {
  // The counter runs on across the three groups and stays well below 256, so the red part alone
  // tells the entries apart. The first colour is (1, 254, 7), the second (2, 253, 14).
  QPalette palette;
  int n = 0;
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      // NoRole lies among the real roles in the enum, so it is stepped over and the loop goes on
      // to those after it.
      if (role == QPalette::NoRole) continue;
      ++n;
      palette.setColor(group, QPalette::ColorRole(role), QColor(n, 255 - n, (n * 7) % 256));
    }
  }
  return palette;
}

TEST(ColourMap, PlainNumbersHoldRedInTheLowByte) {
  struct Case {
    uint32_t number;
    QColor expected;
  };
  const Case cases[] = {
      {0x000000, QColor(0, 0, 0)},          {0x0000FF, QColor(255, 0, 0)},
      {0x00FF00, QColor(0, 255, 0)},        {0xFF0000, QColor(0, 0, 255)},
      {0x123456, QColor(0x56, 0x34, 0x12)}, {0xFFFF00, QColor(0, 255, 255)},
      {0x80FFFF, QColor(255, 255, 128)},    {0xFFFFFF, QColor(255, 255, 255)},
  };
  // For 0x123456 the low byte 0x56 is red, 0x34 green and 0x12 blue, the reverse of the usual
  // RRGGBB reading.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ToQColor(static_cast<int32_t>(c.number), QPalette()), c.expected);
  }
}

TEST(ColourMap, SystemNumbersReadThePaletteRoleOfTheirIndex) {
  QPalette palette = DistinctPalette();
  struct Case {
    uint32_t number;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
  };
  // The top bit marks a system colour and the rest is its index: 0x8000000F is index 15. Grey text
  // is the one row here read from the Disabled group.
  const Case cases[] = {
      {0x80000005, QPalette::Active, QPalette::Base},         // window background
      {0x80000008, QPalette::Active, QPalette::Text},         // window text
      {0x8000000F, QPalette::Active, QPalette::Button},       // button face
      {0x80000012, QPalette::Active, QPalette::ButtonText},   // button text
      {0x8000000D, QPalette::Active, QPalette::Highlight},    // highlight
      {0x80000011, QPalette::Disabled, QPalette::Text},       // grey text
      {0x80000018, QPalette::Active, QPalette::ToolTipBase},  // info background
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ToQColor(static_cast<int32_t>(c.number), palette), palette.color(c.group, c.role));
  }
  // Beyond the samples above, each table entry is turned back into a number and looked up. Indices
  // must be unique, because a second entry with the same index would make the result depend on
  // search order.
  std::set<int32_t> indices;
  for (const diagram_view::SystemColour& entry : diagram_view::kSystemColours) {
    SCOPED_TRACE(std::string(entry.text));
    EXPECT_TRUE(indices.insert(entry.index).second) << "index listed twice";
    EXPECT_FALSE(entry.text.empty());
    EXPECT_EQ(ToQColor(static_cast<int32_t>(0x80000000u | uint32_t(entry.index)), palette),
              palette.color(entry.group, entry.role));
  }
}

TEST(ColourMap, SystemNumbersOutsideTheTablePaintNothing) {
  // 0x80000019 is one past the info background at 0x18. 0x80001005 ends in 05 like the window
  // background, so it shows that the whole index counts and not just its low byte. Painting
  // nothing means an alpha of 0.
  for (uint32_t number : {0xFFFFFFFFu, 0x800000FFu, 0x80000019u, 0x80001005u}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(ToQColor(static_cast<int32_t>(number), QPalette()).alpha(), 0);
  }
}

TEST(InputCodes, KeysBecomeTheirVirtualKeyNumbers) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    std::optional<int16_t> code;
  };
  // The keypad flag changes the number for some keys: 5 is 53 on the main row and 101 on the
  // keypad, plus 187 and 107. Left stays 37 and both enter keys give 13. Shift and Control leave
  // the number as it is, and a key without a number gives nullopt.
  const Case cases[] = {
      {Qt::Key_Delete, {}, 46},
      {Qt::Key_Plus, Qt::KeypadModifier, 107},
      {Qt::Key_Minus, Qt::KeypadModifier, 109},
      {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
      {Qt::Key_Plus, {}, 187},
      {Qt::Key_Minus, {}, 189},
      {Qt::Key_Return, {}, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_F3, Qt::ShiftModifier, 114},
      {Qt::Key_F1, {}, 112},
      {Qt::Key_A, {}, 65},
      {Qt::Key_Z, Qt::ControlModifier, 90},
      {Qt::Key_5, {}, 53},
      {Qt::Key_5, Qt::KeypadModifier, 101},
      {Qt::Key_Left, Qt::KeypadModifier, 37},
      {Qt::Key_Escape, {}, 27},
      {Qt::Key_Insert, {}, 45},
      {Qt::Key_Launch0, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(diagram_view::KeyCodeOf(c.key, c.mods), c.code);
  }
}

TEST(InputCodes, ButtonsAndShiftStatesAddUp) {
  using diagram_view::ButtonCode;
  using diagram_view::ShiftState;
  EXPECT_EQ(ButtonCode(Qt::LeftButton), 1);
  EXPECT_EQ(ButtonCode(Qt::RightButton), 2);
  EXPECT_EQ(ButtonCode(Qt::MiddleButton), 4);
  EXPECT_EQ(ButtonCode(Qt::LeftButton | Qt::RightButton), 3);
  EXPECT_EQ(ButtonCode(Qt::NoButton), 0);
  EXPECT_EQ(ShiftState({}), 0);
  EXPECT_EQ(ShiftState(Qt::ShiftModifier), 1);
  EXPECT_EQ(ShiftState(Qt::ControlModifier), 2);
  EXPECT_EQ(ShiftState(Qt::AltModifier), 4);
  // The keypad flag adds nothing to the state: Shift 1 + Control 2 = 3.
  EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier), 3);
}

TEST(PointerCursor, EachPointerCodeShowsItsCursor) {
  diagram::FlowDiagram d;
  // The custom code without an icon and the unknown code 42 both fall back to the arrow.
  const std::pair<int32_t, Qt::CursorShape> cases[] = {
      {diagram::kPointerDefault, Qt::ArrowCursor},
      {diagram::kPointerSizeDiagonalUp, Qt::SizeBDiagCursor},
      {diagram::kPointerSizeVertical, Qt::SizeVerCursor},
      {diagram::kPointerSizeDiagonalDown, Qt::SizeFDiagCursor},
      {diagram::kPointerSizeHorizontal, Qt::SizeHorCursor},
      {diagram::kPointerCustom, Qt::ArrowCursor},
      {42, Qt::ArrowCursor},
  };
  for (auto [code, shape] : cases) {
    SCOPED_TRACE(code);
    d.setMousePointer(code);
    EXPECT_EQ(diagram_view::PointerCursor(d).shape(), shape);
  }
  d.setMouseIcon(view_support::PngPicture(Qt::red, QSize(16, 16)));
  // The loop left the code at 42, so it has to be set to custom again before the icon can take
  // effect.
  d.setMousePointer(diagram::kPointerCustom);
  QCursor custom = diagram_view::PointerCursor(d);
  EXPECT_EQ(custom.shape(), Qt::BitmapCursor);
  EXPECT_EQ(custom.pixmap().size(), QSize(16, 16));
}

}  // namespace
