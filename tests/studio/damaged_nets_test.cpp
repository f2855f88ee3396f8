#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "document_home.h"
#include "net/cNet.h"
#include "net/drawable_net.h"

namespace {

using studio_test::DocumentHome;

// The net of the id among the document's nets.
xml::Node NetOf(const xml::Node& nets, int id) {
  return nets.selectSingleNode("Net[NetId=" + std::to_string(id) + "]");
}
xml::Node NetOf(const xml::Document& d, int id) {
  return NetOf(d.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets"), id);
}
xml::Node EntityOf(const xml::Node& net, int id) {
  return net.selectSingleNode("Entities/Entity[EntityId=" + std::to_string(id) + "]");
}
void AppendCopy(const xml::Node& net, int id) {
  xml::Node copy = EntityOf(net, id).cloneNode(true);
  copy.selectSingleNode("Properties/CoordX").setText("777");
  net.selectSingleNode("Entities").appendChild(copy);
}
void Remove(const xml::Node& node) { node.parentNode().removeChild(node); }

// A saved file as text, without the path it was saved under.
std::string Saved(const std::string& path) {
  xml::Document saved;
  EXPECT_TRUE(saved.load(path));
  saved.selectSingleNode("/BPDefinition/Properties/FileName").setText("");
  return saved.xml();
}

// The example damaged one way (its root net "Claims" is net 1: entities 1 to 13, entity 5 the
// refined activity "Escalate" with the sub-net 4; net 2 "Handle"). A damage that makes a net
// undrawable refuses the document with the texts of `refused`; any other opens, saves as the
// shipped example with `expected` done to it, and loses nothing.
struct DamageCase {
  const char* name;
  std::function<void(xml::Document&)> damage;
  std::vector<std::string> refused;
  std::function<void(xml::Document&)> expected;
};
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

const DamageCase kCases[] = {
    {"DuplicateEntityId",
     [](xml::Document& d) { AppendCopy(NetOf(d, 4), 3); },
     {"Claims.wfz' cannot be opened: net 4 \"Escalate\": duplicate id 3"},
     {}},
    {"DanglingLink",
     [](xml::Document& d) {
       NetOf(d, 2).selectSingleNode("Entities/Entity/OutLinks/Link[LinkId=8]/EntityDstId").setText("99");
     },
     {"Claims.wfz' cannot be opened: net 2 \"Handle\": link to missing entity 99"},
     {}},
    // the shape without an Index is drawn last, where the shipped file has it, and saved with one
    {"MissingIndex",
     [](xml::Document& d) { Remove(EntityOf(NetOf(d, 1), 13).selectSingleNode("Properties/Index")); },
     {},
     [](xml::Document&) {}},
    {"IndexNotANumber",
     [](xml::Document& d) { EntityOf(NetOf(d, 1), 13).selectSingleNode("Properties/Index").setText("abc"); },
     {},
     [](xml::Document&) {}},
    {"RefinedActivityWithMissingSubNet",
     [](xml::Document& d) { Remove(NetOf(d, 4)); },
     {},
     [](xml::Document& d) { Remove(NetOf(d, 4)); }},
};

class DamagedNets : public DocumentHome, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedNets, AreRefusedWithTheirMessageOrOpenAndSaveWhole) {
  const DamageCase& c = GetParam();
  const std::string path = Example("Claims.wfz", c.damage);
  const std::string file = testkit::ReadAll(path);
  std::unique_ptr<cDocument> document = NewDocument();
  if (!c.refused.empty()) {
    const com::ComError error = testkit::Catch([&] { document->DocLoad(1, path); });
    EXPECT_EQ(error.number(), com::kInvalidProcedureCall);
    for (const std::string& part : c.refused)
      EXPECT_NE(error.description().find(part), std::string::npos) << error.description();
    EXPECT_NE(error.description().find(path), std::string::npos) << "the report names the file";
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(document->GetDocumentAsXML().find("BPDefinition"), std::string::npos) << "nothing is kept";
    EXPECT_EQ(testkit::ReadAll(path), file);
    return;
  }
  ASSERT_TRUE(document->DocLoad(1, path));
  document->DocShow();
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(document->DocSave());

  std::unique_ptr<cDocument> shipped = Open(Example("Shipped.wfz", c.expected));
  ASSERT_TRUE(shipped->DocSave());
  EXPECT_EQ(Saved(path), Saved(folder.file("Shipped.wfz")));
  xml::Document saved;
  ASSERT_TRUE(saved.load(path));
  EXPECT_TRUE(VireoCanvas::DrawingFaults(NetOf(saved, 1)).empty());
}

INSTANTIATE_TEST_SUITE_P(Example, DamagedNets, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// Every shape of a net shown gets a numbered `Index` in its drawing order when saved, wherever
// the number was missing or unreadable.
TEST_F(DamagedNets, SavingNumbersEveryShapeOfTheNetsShown) {
  const std::string path = Example("Claims.wfz", [](xml::Document& d) {
    Remove(EntityOf(NetOf(d, 1), 4).selectSingleNode("Properties/Index"));
    EntityOf(NetOf(d, 2), 4).selectSingleNode("Properties/Index").setText("abc");
  });
  std::unique_ptr<cDocument> document = Open(path);
  window->ChangeNetEvent.Raise(2);
  window->ChangeNetEvent.Raise(1);
  ASSERT_TRUE(document->DocSave());
  xml::Document saved;
  ASSERT_TRUE(saved.load(path));
  // the unnumbered shapes went last; the others keep their order
  for (const auto& [net, order] : {std::pair{1, std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 4}},
                                   std::pair{2, std::vector<int>{1, 2, 3, 5, 6, 4}}})
    for (size_t i = 0; i < order.size(); ++i)
      EXPECT_EQ(EntityOf(NetOf(saved, net), order[i]).selectSingleNode("Properties/Index").text(),
                std::to_string(i + 1))
          << "net " << net << " entity " << order[i];
}

// Deleting a link at a refined activity whose sub-net is missing (Escalate's), through the net
// object with the document's texts, takes it and tells the user; the document then saves.
TEST_F(DamagedNets, ALinkToARefinedActivityWithoutItsSubNetCanBeDeleted) {
  const std::string path = Example("Claims.wfz", [](xml::Document& d) { Remove(NetOf(d, 4)); });
  std::unique_ptr<cDocument> document = Open(path);
  cNet net(&ui);
  net.SetMsgRemoveSubNetMissing(document->MsgRemoveSubNetMissing);
  window->diagram.findLink("K|22")->setSelected(true);
  net.RemoveLink(document->Nets(), document->CurrentNet(), window->diagram);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.front().text,
            "Deleted. The sub-net of the refined activity was already missing from the document.");
  EXPECT_FALSE(window->diagram.findLink("K|22"));
  ASSERT_TRUE(document->DocSave());
  xml::Document saved;
  ASSERT_TRUE(saved.load(path));
  EXPECT_FALSE(NetOf(saved, 1).selectSingleNode("Entities/Entity/OutLinks/Link[LinkId=22]"));
  EXPECT_TRUE(EntityOf(NetOf(saved, 1), 5));
  EXPECT_EQ(saved.selectNodes("//Net").size(), 5u) << "no other net changed";
}

// A net damaged after the document was opened is shown with what can be drawn, the user is
// told once, and the document saves with the damaged net kept as it was.
TEST_F(DamagedNets, ANetMetLaterIsShownInPartAndToldOnce) {
  const std::string path = Example();
  std::unique_ptr<cDocument> document = Open(path);
  const xml::Node escalate = NetOf(document->Nets(), 4);
  AppendCopy(escalate, 3);
  EntityOf(escalate, 2).selectSingleNode("OutLinks/Link/EntityDstId").setText("99");
  const std::string damaged = escalate.selectSingleNode("Entities").xml();

  window->ChangeNetEvent.Raise(4);
  EXPECT_EQ(window->diagram.nodes().Count(), 4);
  EXPECT_EQ(window->diagram.linkCount(), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.front().text,
            "Shown without what cannot be drawn (the file keeps all of it): net 4 \"Escalate\": duplicate "
            "id 3, link to missing entity 99");
  window->ChangeNetEvent.Raise(1);
  window->ChangeNetEvent.Raise(4);
  EXPECT_EQ(ui.messages.size(), 1u) << "told once";

  window->ChangeNetEvent.Raise(1);
  window->diagram.nodes().Item("K|4").setLeft(600);
  ASSERT_TRUE(document->DocSave());
  xml::Document saved;
  ASSERT_TRUE(saved.load(path));
  EXPECT_EQ(NetOf(saved, 4).selectSingleNode("Entities").xml(), damaged) << "the damaged net loses nothing";
  EXPECT_EQ(EntityOf(NetOf(saved, 1), 4).selectSingleNode("Properties/CoordX").text(), "600");
}

}  // namespace
