/*
 * Exercises the Get and Set pairs of cDeepView through two tables, one of whole numbers and one of
 * doubles, whose rows join an accessor name, both member pointers and the element path. Generic
 * lambdas run over the tables, so a new row is picked up by the loops, though ReadsTheStoredValues
 * also needs an expected value for it. The fixture binds a view to the first activity of
 * deep_view.xml; other tests bind the second, with empty and malformed values, or the third, which
 * has no UnitTime element.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>

#include "cDeepView.h"
#include "com/convert.h"
#include "model_fixture.h"
#include "round_trip.h"

namespace {

using model_test::ErrorCase;

// One accessor pair, whole-number or double, and the path it serves.
template <class T>
struct Accessor {
  // The accessor name without Get or Set; it is also the key of the expected values and part of
  // the expected error location.
  const char* name;
  T (cDeepView::*get)();
  void (cDeepView::*set)(T);
  const char* path;
};

// Turns one name into the text and both member pointers: AnTimeValue gives "AnTimeValue",
// GetAnTimeValue and SetAnTimeValue, so the three cannot drift apart.
#define ACCESSOR(name, path) \
  { #name, &cDeepView::Get##name, &cDeepView::Set##name, path }

const std::vector<Accessor<int32_t>> kLongs = {
    ACCESSOR(AnInstancesDangerType, "Analisis/Instances/Danger/Type"),
    ACCESSOR(AnInstancesEnabled, "Analisis/Instances/Enabled"),
    ACCESSOR(AnInstancesNormalType, "Analisis/Instances/Normal/Type"),
    ACCESSOR(AnInstancesWarningType, "Analisis/Instances/Warning/Type"),
    ACCESSOR(AnTimeDangerType, "Analisis/Time/Danger/Type"),
    ACCESSOR(AnTimeEnabled, "Analisis/Time/Enabled"),
    ACCESSOR(AnTimeNormalType, "Analisis/Time/Normal/Type"),
    ACCESSOR(AnTimeUnitTime, "Analisis/Time/UnitTime"),
    ACCESSOR(AnTimeWarningType, "Analisis/Time/Warning/Type"),
};

const std::vector<Accessor<double>> kDoubles = {
    ACCESSOR(AnInstancesDangerValue, "Analisis/Instances/Danger/Value"),
    ACCESSOR(AnInstancesNormalValue, "Analisis/Instances/Normal/Value"),
    ACCESSOR(AnInstancesValue, "Analisis/Instances/Value"),
    ACCESSOR(AnInstancesWarningValue, "Analisis/Instances/Warning/Value"),
    ACCESSOR(AnTimeDangerValue, "Analisis/Time/Danger/Value"),
    ACCESSOR(AnTimeNormalValue, "Analisis/Time/Normal/Value"),
    ACCESSOR(AnTimeValue, "Analisis/Time/Value"),
    ACCESSOR(AnTimeWarningValue, "Analisis/Time/Warning/Value"),
};

// Runs `f` on every accessor of both kinds.
template <class F>
void ForEachAccessor(F f) {
  for (const auto& a : kLongs) f(a);
  for (const auto& a : kDoubles) f(a);
}

class DeepViewTest : public ::testing::Test {
 protected:
  // XPath counts from 1. The view works on the node inside the given document, so a write through
  // it shows up when that document is saved. Callers also pass a freshly reloaded document
  // straight in and use the view afterwards.
  cDeepView viewOf(const xml::Document& d, int activity) {
    cDeepView v;
    v.SetDeepViewXML(d.selectSingleNode("/Activities/Activity[" + std::to_string(activity) + "]/DeepView"));
    return v;
  }

  // The text of every value below the element, by path.
  static std::map<std::string, std::string> texts(const xml::Node& deepView) {
    // All seventeen values are collected, so comparing two maps also reveals a write to the wrong
    // element.
    std::map<std::string, std::string> out;
    ForEachAccessor([&](const auto& a) { out[a.path] = deepView.selectSingleNode(a.path).text(); });
    return out;
  }

  model_test::TemplateHome home;
  xml::Document doc = model_test::LoadFixture("deep_view.xml");
  // Built from doc, so it has to be declared after it.
  cDeepView view = viewOf(doc, 1);
};

TEST_F(DeepViewTest, ReadsTheStoredValues) {
  const std::map<std::string, int32_t> longs = {
      {"AnInstancesDangerType", 1},  {"AnInstancesEnabled", 1}, {"AnInstancesNormalType", 0},
      {"AnInstancesWarningType", 1}, {"AnTimeDangerType", 1},   {"AnTimeEnabled", 0},
      {"AnTimeNormalType", 0},       {"AnTimeUnitTime", 4},     {"AnTimeWarningType", 0}};
  const std::map<std::string, double> doubles = {
      {"AnInstancesDangerValue", 30}, {"AnInstancesNormalValue", 100},
      {"AnInstancesValue", 120},      {"AnInstancesWarningValue", 12.5},
      {"AnTimeDangerValue", 150},     {"AnTimeNormalValue", 3},
      {"AnTimeValue", 2.75},          {"AnTimeWarningValue", 4.5}};
  // at() throws for a name that has no expected value, so a forgotten row cannot pass unnoticed.
  for (const auto& a : kLongs) EXPECT_EQ((view.*a.get)(), longs.at(a.name)) << a.name;
  for (const auto& a : kDoubles) EXPECT_EQ((view.*a.get)(), doubles.at(a.name)) << a.name;
}

// Each setter writes its own element and no other, and the value survives save and reload.
TEST_F(DeepViewTest, EverySetterWritesItsOwnElementOnly) {
  ForEachAccessor([&](const auto& a) {
    SCOPED_TRACE(a.name);
    using T = decltype((view.*a.get)());
    constexpr bool isLong = std::is_same_v<T, int32_t>;
    // The conditional yields a double for both kinds; -17 converts to int32_t without loss, and
    // the sign checks negative values too.
    const T value = T(isLong ? -17 : -0.1);
    auto before = texts(view.GetDeepViewXML());
    (view.*a.set)(value);
    before[a.path] = isLong ? "-17" : "-0.1";
    EXPECT_EQ(texts(view.GetDeepViewXML()), before);
    // One child means the old text was replaced, not added to.
    EXPECT_EQ(view.GetDeepViewXML().selectSingleNode(a.path).childNodes().size(), 1u);
    cDeepView back = viewOf(model_test::SavedAndReloaded(doc), 1);
    EXPECT_EQ((back.*a.get)(), value);
  });
}

TEST_F(DeepViewTest, DoublesRoundTripExactlyThroughSaveAndReload) {
  for (double value : model_test::AwkwardDoubles()) {
    SCOPED_TRACE(value);
    view.SetAnInstancesWarningValue(value);
    view.SetAnTimeValue(value / 3);
    EXPECT_PRED2(model_test::SameDouble, view.GetAnInstancesWarningValue(), value);
    cDeepView back = viewOf(model_test::SavedAndReloaded(doc), 1);
    EXPECT_PRED2(model_test::SameDouble, back.GetAnInstancesWarningValue(), value);
    EXPECT_PRED2(model_test::SameDouble, back.GetAnTimeValue(), value / 3);
  }
}

TEST_F(DeepViewTest, ValuesAreStoredUnchecked) {
  view.SetAnTimeEnabled(-1);
  EXPECT_EQ(view.GetDeepViewXML().selectSingleNode("Analisis/Time/Enabled").text(), "-1");
  EXPECT_EQ(view.GetAnTimeEnabled(), -1);
  view.SetAnTimeNormalType(7);
  EXPECT_EQ(view.GetAnTimeNormalType(), 7);
  // The lowest int32_t, -2147483648, has no positive counterpart, so reading the digits first and
  // negating later would overflow.
  view.SetAnTimeUnitTime(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(view.GetAnTimeUnitTime(), std::numeric_limits<int32_t>::min());
  view.SetAnInstancesWarningValue(2.5);
  EXPECT_EQ(view.GetAnInstancesWarningValue(), 2.5);
  EXPECT_EQ(view.GetDeepViewXML(), view.GetDeepViewXML());
}

TEST_F(DeepViewTest, AnEmptyValueFailsUntilWritten) {
  cDeepView second = viewOf(doc, 2);
  EXPECT_COM_ERROR(second.GetAnTimeUnitTime(), com::kTypeMismatch, " cDeepView.GetAnTimeUnitTime() ");
  // The setter does not depend on the old text being readable, so an empty element can be filled.
  second.SetAnTimeUnitTime(3);
  EXPECT_EQ(second.GetAnTimeUnitTime(), 3);
  EXPECT_COM_ERROR(second.GetAnInstancesValue(), com::kTypeMismatch, " cDeepView.GetAnInstancesValue() ");
  second.SetAnInstancesValue(1e-5);
  EXPECT_EQ(second.GetAnInstancesValue(), 1e-5);
}

TEST_F(DeepViewTest, AMissingElementFailsOnlyItsOwnAccessors) {
  cDeepView third = viewOf(doc, 3);
  ForEachAccessor([&](const auto& a) {
    // Leaves only this lambda call, so the other sixteen rows are still checked.
    if (std::string(a.name) == "AnTimeUnitTime") return;
    (third.*a.set)(5);
    EXPECT_EQ((third.*a.get)(), 5) << a.name;
  });
  // Reading and writing fail alike: a setter fills an existing element and does not create one.
  model_test::ExpectErrors({
      {"get", [&] { third.GetAnTimeUnitTime(); }, com::kObjectNotSet, " cDeepView.GetAnTimeUnitTime() "},
      {"set", [&] { third.SetAnTimeUnitTime(3); }, com::kObjectNotSet, " cDeepView.SetAnTimeUnitTime() "},
  });
  EXPECT_FALSE(third.GetDeepViewXML().selectSingleNode("Analisis/Time/UnitTime"));
}

TEST_F(DeepViewTest, FailuresCarryTheirNumberAndLocation) {
  cDeepView second = viewOf(doc, 2);
  // Each bad value has its own accessor, so one failure does not hide another. Values that are
  // numeric but too large report overflow, as does NaN on writing; words report a type mismatch.
  model_test::ExpectErrors({
      {"enabled beyond 32 bits", [&] { second.GetAnInstancesEnabled(); }, com::kOverflow,
       " cDeepView.GetAnInstancesEnabled() "},
      {"wordy type", [&] { second.GetAnInstancesNormalType(); }, com::kTypeMismatch,
       " cDeepView.GetAnInstancesNormalType() "},
      {"double beyond range", [&] { second.GetAnInstancesDangerValue(); }, com::kOverflow,
       " cDeepView.GetAnInstancesDangerValue() "},
      {"not a number written",
       [&] { second.SetAnTimeWarningValue(std::numeric_limits<double>::quiet_NaN()); }, com::kOverflow,
       " cDeepView.SetAnTimeWarningValue() "},
  });
  EXPECT_EQ(second.GetAnTimeWarningValue(), 0);  // the failed write left the old value
}

TEST_F(DeepViewTest, AnUnboundObjectFailsEveryAccessor) {
  cDeepView unbound;
  EXPECT_TRUE(unbound.GetDeepViewXML().isNull());
  ForEachAccessor([&](const auto& a) {
    // A std::string, so that the + below joins text; a literal and a char pointer could not be
    // added.
    std::string name = a.name;
    EXPECT_COM_ERROR((unbound.*a.get)(), com::kObjectNotSet, " cDeepView.Get" + name + "() ");
    EXPECT_COM_ERROR((unbound.*a.set)(1), com::kObjectNotSet, " cDeepView.Set" + name + "() ");
  });
  unbound.SetDeepViewXML(view.GetDeepViewXML());
  EXPECT_EQ(unbound.GetAnTimeUnitTime(), 4);
  // A null node is accepted and unbinds the object.
  unbound.SetDeepViewXML(xml::Node());
  EXPECT_TRUE(unbound.GetDeepViewXML().isNull());
}

TEST_F(DeepViewTest, CreateMakesADetachedCloneWithEveryValueReadable) {
  cDeepView made;
  made.Create();
  xml::Node first = made.GetDeepViewXML();
  EXPECT_TRUE(first.parentNode().isNull());
  ForEachAccessor([&](const auto& a) { EXPECT_EQ((made.*a.get)(), 0) << a.name; });

  // The activity appends a clone; a second Create replaces the object's element only.
  xml::Node activity = doc.selectSingleNode("/Activities/Activity[3]");
  // The old element goes first, leaving the appended clone as the activity's DeepView.
  activity.removeChild(activity.selectSingleNode("DeepView"));
  xml::Node appended = activity.appendChild(first.cloneNode(true));
  // The 9 lands in first, to which made is still bound. The clone was taken earlier and keeps 0,
  // and the next Create binds made to a new element that reads 0.
  made.SetAnTimeValue(9);
  made.Create();
  EXPECT_FALSE(made.GetDeepViewXML() == first);
  EXPECT_EQ(made.GetAnTimeValue(), 0);
  EXPECT_EQ(com::ToDouble(appended.selectSingleNode("Analisis/Time/Value").text()), 0);
  EXPECT_EQ(com::ToDouble(first.selectSingleNode("Analisis/Time/Value").text()), 9);
}

}  // namespace
