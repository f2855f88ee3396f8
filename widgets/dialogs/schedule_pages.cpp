// The layout of the schedule dialog: the frequency panel, its five pages and the buttons. The
// positions are the design values in twips (15 to a pixel), some labels and fields widened so
// that their texts show whole.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <algorithm>

#include "frmSchedule.h"
#include "schedule_table.h"

namespace VireoWidgets {

namespace {

constexpr int kTwipsPerPixel = 15;

QRect Twips(int pLeft, int pTop, int pWidth, int pHeight) {
  // Integer division drops the remainder of each value on its own: a width of 1100 becomes 73
  // pixels, not 73.3.
  return QRect(pLeft / kTwipsPerPixel, pTop / kTwipsPerPixel, pWidth / kTwipsPerPixel,
               pHeight / kTwipsPerPixel);
}

template <class Control>
Control* Make(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  // The parent owns the control and deletes it, so the pointers kept in the dialog's members must
  // not be deleted by hand.
  auto* control = new Control(&pParent);
  control->setObjectName(pName);
  control->setGeometry(pGeometry);
  return control;
}

// A caption; at least as tall as a line of its font, which may be taller than the place given
// on a machine whose interface font has a wide line spacing.
QLabel* Label(const char* pName, const char* pText, QWidget& pParent, const QRect& pGeometry) {
  QLabel* label = Make<QLabel>(pName, pParent, pGeometry);
  label->setText(pText);
  // Only the height can grow: a place of 225 twips is 15 pixels, and a font with lines of 18
  // pixels makes the label 18 high.
  label->resize(pGeometry.width(), std::max(pGeometry.height(), label->fontMetrics().height()));
  return label;
}

QSpinBox* Number(const char* pName, QWidget& pParent, const QRect& pGeometry, int pHighest) {
  QSpinBox* field = Make<QSpinBox>(pName, pParent, pGeometry);
  // The lowest value is 1, so a stored 0 cannot be shown; a spin box moves a value outside its
  // range to the nearest end.
  field->setRange(1, pHighest);
  return field;
}

QTimeEdit* Time(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  QTimeEdit* field = Make<QTimeEdit>(pName, pParent, pGeometry);
  // The format also decides which parts can be edited. Seconds are needed because a whole day ends
  // at 23:59:59.
  field->setDisplayFormat("HH:mm:ss");
  return field;
}

// An icon-only button; its language text is its tool tip.
QToolButton* PictureButton(const char* pName, QStyle::StandardPixmap pPicture, QWidget& pParent,
                           const QRect& pGeometry) {
  QToolButton* button = Make<QToolButton>(pName, pParent, pGeometry);
  button->setIcon(pParent.style()->standardIcon(pPicture));
  button->setAutoRaise(false);
  return button;
}

// "Every" and its field at the top of a page.
QSpinBox* Every(const char* pLabel, const char* pField, QWidget& pPage, int pWidth) {
  Label(pLabel, "Every", pPage, Twips(0, 0, 1100, 225));
  // The field starts at 225, right below its caption. The high limit has to be given, since a spin
  // box stops at 99 by default.
  return Number(pField, pPage, Twips(0, 225, pWidth, 300), 100000);
}

// Shared by the monthly, yearly and fixed-dates grids; the weekly grid spells out its own,
// slightly wider time columns.
const ScheduleColumn kFromColumn = {"From", 1500, CellEditor::Time, CellPicture::Time};
const ScheduleColumn kToColumn = {"To", 1500, CellEditor::Time, CellPicture::Time};

}  // namespace

// Creates the controls that the dialog's members point to. Those members are null until this has
// run, so connecting or filling the controls must come after it.
void frmSchedule::BuildControls() {
  // The panel ends at 330 + 3450 = 3780 twips and the buttons start at 3810, which leaves two
  // pixels between them.
  panelFrequency_ = Make<QFrame>("panelFrequency", *this, Twips(45, 330, 6375, 3450));
  panelFrequency_->setFrameShape(QFrame::Panel);
  panelFrequency_->setFrameShadow(QFrame::Raised);
  Label("lblSchedule", "Schedule", *panelFrequency_, Twips(60, 45, 3630, 225));
  cmbFrequencyType_ = Make<QComboBox>("cmbFrequencyType", *panelFrequency_, Twips(60, 270, 3630, 300));
  ssTabFrequency_ = Make<QTabWidget>("ssTabFrequency", *panelFrequency_, Twips(75, 600, 6240, 2835));
  // The frequency list chooses the page; the tabs themselves are not shown.
  ssTabFrequency_->tabBar()->hide();
  // The order is that of the schedule types 0 to 4, so a page's tab index equals its type. The
  // builder calls below pick pages by the same positions, so a change of order has to be made in
  // both places.
  const std::pair<const char*, const char*> pages[] = {{"SSActiveTabPanel12", "Daily"},
                                                       {"SSActiveTabPanel13", "Weekly"},
                                                       {"SSActiveTabPanel14", "Monthly"},
                                                       {"SSActiveTabPanel15", "Yearly"},
                                                       {"SSActiveTabPanel16", "FixedDates"}};
  std::vector<QWidget*> made;
  for (const auto& [name, caption] : pages) {
    auto* page = new QWidget;
    page->setObjectName(name);
    // The page shows its tab control's colour, so that its labels stand on the same colour.
    page->setAutoFillBackground(true);
    // The page is created without a parent because adding it hands it over to the tab control.
    ssTabFrequency_->addTab(page, caption);
    made.push_back(page);
  }
  BuildDaily(*made[0]);
  BuildWeekly(*made[1]);
  BuildMonthly(*made[2]);
  BuildYearly(*made[3]);
  BuildFixedDates(*made[4]);
  cmdOk_ = Make<QPushButton>("cmdOk", *this, Twips(4020, 3810, 1200, 375));
  cmdOk_->setText("&Ok");
  cmdCancel_ = Make<QPushButton>("cmdCancel", *this, Twips(5220, 3810, 1200, 375));
  cmdCancel_->setText("&Cancel");
  // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter pressed in a
  // field could then trigger one of them.
  for (QPushButton* button : {cmdOk_, cmdCancel_}) button->setAutoDefault(false);
}

void frmSchedule::BuildDaily(QWidget& pPage) {
  pvEveryDaily_ = Every("lblEveryDaily", "pvEveryDaily", pPage, 1140);
  Label("lblFromDaily", "From", pPage, Twips(0, 555, 1100, 225));
  pvFromDaily_ = Time("pvFromDaily", pPage, Twips(345, 780, 1260, 315));
  Label("lblToDaily", "To", pPage, Twips(0, 1125, 1100, 225));
  pvToDaily_ = Time("pvToDaily", pPage, Twips(345, 1350, 1260, 315));
  // Each clock picture starts 45 twips, or 3 pixels, below the top of its time field (825 against
  // 780, 1395 against 1350). Its 240 twips are the 16 pixels of the pixmap.
  for (int i = 0; i < 2; ++i) {
    QLabel* picture =
        Make<QLabel>(i == 0 ? "Image1_0" : "Image1_1", pPage, Twips(15, i == 0 ? 825 : 1395, 240, 240));
    picture->setPixmap(SchedulePicture(CellPicture::Time).pixmap(16, 16));
  }
}

void frmSchedule::BuildWeekly(QWidget& pPage) {
  pvEveryWeekly_ = Every("lblEveryWeekly", "pvEveryWeekly", pPage, 1185);
  Label("lblOnWeekly", "Week(s) On:", pPage, Twips(1230, 270, 1500, 225));
  // The columns must stand in the order of WeekDaysColumn, since the rules address cells by those
  // numbers. The first has width 0: it carries the week position that identifies the row when days
  // are loaded and stored.
  dtWeekDays_ = new ScheduleTable("dtWeekDays", &pPage,
                                  {{"WorkDayValue", 0},
                                   {"Work", 600},
                                   {"Day", 2100, CellEditor::None, CellPicture::Day},
                                   {"From", 1560, CellEditor::Time, CellPicture::Time},
                                   {"To", 1560, CellEditor::Time, CellPicture::Time}},
                                  WeekDaysColumn::kTick, WeekDaysColumn::kFrom);
  dtWeekDays_->setGeometry(Twips(0, 555, 6165, 2175));
}

void frmSchedule::BuildMonthly(QWidget& pPage) {
  pvEveryMonthly_ = Every("lblEveryMonthly", "pvEveryMonthly", pPage, 1185);
  Label("lblOnMonthly", "Month(s) On:", pPage, Twips(1230, 285, 1500, 225));
  // Both option buttons have the page as their parent, and Qt makes radio buttons with a common
  // parent exclude each other, so no button group is needed.
  optMonthly_[0] = Make<QRadioButton>("optMonthly0", pPage, Twips(0, 585, 750, 285));
  optMonthly_[0]->setText("The");
  // A week day falls at most five times in a month, hence the limit of 5.
  pvDayMonthly_ = Number("pvDayMonthly", pPage, Twips(750, 585, 700, 300), 5);
  cmbDaysMonthly_ = Make<QComboBox>("cmbDaysMonthly", pPage, Twips(1470, 585, 1700, 300));
  Label("lblFromMonthly", "From", pPage, Twips(3200, 360, 1200, 225));
  pvFromMonthly_ = Time("pvFromMonthly", pPage, Twips(3200, 585, 1200, 300));
  Label("lblToMonthly", "To", pPage, Twips(4430, 360, 1200, 225));
  pvToMonthly_ = Time("pvToMonthly", pPage, Twips(4430, 585, 1200, 300));
  optMonthly_[1] = Make<QRadioButton>("optMonthly1", pPage, Twips(0, 960, 750, 285));
  optMonthly_[1]->setText("Days");
  // The order follows DaysMonthlyColumn, with the tick first. No column of width 0 is needed here,
  // as the day number shown is itself the key of the row.
  dtDaysMonthly_ = new ScheduleTable(
      "dtDaysMonthly", &pPage,
      {{"Work", 750}, {"Day", 720, CellEditor::None, CellPicture::Day}, kFromColumn, kToColumn},
      DaysMonthlyColumn::kTick, DaysMonthlyColumn::kFrom);
  dtDaysMonthly_->setGeometry(Twips(750, 945, 4695, 1635));
}

void frmSchedule::BuildYearly(QWidget& pPage) {
  pvEveryYearly_ = Every("lblEveryYearly", "pvEveryYearly", pPage, 1185);
  Label("lblOnYearly", "Year(s) On:", pPage, Twips(1230, 285, 1500, 225));
  // The two buttons are 330 twips (22 pixels) wide, and the second starts where the first ends.
  cmdNewDayYearly_ = PictureButton("cmdNewDayYearly", QStyle::SP_FileIcon, pPage, Twips(0, 540, 330, 330));
  cmdDeleteDayYearly_ =
      PictureButton("cmdDeleteDayYearly", QStyle::SP_TrashIcon, pPage, Twips(330, 540, 330, 330));
  // No tick and time columns are passed, because rows of this grid are added and deleted and not
  // ticked. The columns follow DayListColumn.
  dtYearly_ = new ScheduleTable(
      "dtYearly", &pPage, {{"Day", 1500, CellEditor::DayMonth, CellPicture::Day}, kFromColumn, kToColumn});
  dtYearly_->setGeometry(Twips(0, 885, 5070, 1635));
}

void frmSchedule::BuildFixedDates(QWidget& pPage) {
  // This page has no "every" field, so the buttons stand at the very top and the grid starts at
  // 345 and not at 885 as on the yearly page.
  cmdNewDayDates_ = PictureButton("cmdNewDayDates", QStyle::SP_FileIcon, pPage, Twips(0, 0, 330, 330));
  cmdDeleteDayDates_ =
      PictureButton("cmdDeleteDayDates", QStyle::SP_TrashIcon, pPage, Twips(330, 0, 330, 330));
  // Same column order as the yearly grid, which lets one set of checks serve both; only the day
  // column differs, taking a full date.
  dtDates_ = new ScheduleTable("dtDates", &pPage,
                               {{"Date", 2850, CellEditor::Date, CellPicture::Day}, kFromColumn, kToColumn});
  dtDates_->setGeometry(Twips(0, 345, 6225, 2415));
}

}  // namespace VireoWidgets
