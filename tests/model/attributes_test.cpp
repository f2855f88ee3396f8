/*
 * Checks attribute wrappers and the collection that holds them against a process document supplied
 * by the base fixture. Tests deep-copy a stored attribute or create a new one, change it, hand it
 * to the collection and read the result back through the collection. One collection object and one
 * log of delete events serve a whole test. After a save and reload the collection must be bound
 * again, since the document then has new nodes. The last test is a table of failing calls with the
 * error number and location text expected from them.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "cAttributes.h"
#include "model_fixture.h"

namespace {

using model_test::ChildNames;
using model_test::ErrorCase;

// A stream as the attribute editor fills it from a file: left at its end after the write.
std::shared_ptr<com::ByteStream> StreamOf(const std::vector<uint8_t>& bytes) {
  auto stream = std::make_shared<com::ByteStream>();
  stream->SetMode(com::kModeReadWrite);
  stream->SetType(com::kStreamTypeBinary);
  stream->Open();
  // For {1, 2, 3} the position is now 3, so a reader that went on from here without rewinding
  // would get no bytes. The tests that compare stored bytes rely on this.
  stream->Write(bytes);
  return stream;
}

// The values 0 to 255 once each, so that zero bytes and bytes above 127, which plain text storage
// would damage, take part in the round trip.
std::vector<uint8_t> AllBytes() {
  std::vector<uint8_t> bytes(256);
  std::iota(bytes.begin(), bytes.end(), uint8_t{0});
  return bytes;
}

class AttributesTest : public model_test::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    bind();
    // The handler asks the collection while the event is being raised, so the suffix shows whether
    // an attribute with that id is left at that moment. An event raised before the removal would
    // log "still there" even for an id stored once.
    attributes.DeleteAttributeEvent.Subscribe([this](const std::string& id) {
      events.push_back(id + (attributes.ExistAttribute(id) ? " still there" : " gone"));
    });
  }

  void bind() {
    container = process().selectSingleNode("Attributes");
    attributes.SetAttributesXML(container);
  }

  // Initial values in document order. They tell the two attributes with the id "Amount" apart: the
  // fixture starts as "10", "", "second amount".
  std::vector<std::string> initialValues() {
    std::vector<std::string> out;
    for (auto& a : attributes.GetAttributesAsCollection()) out.push_back(a->GetAtrInitialValue());
    return out;
  }

  // A wrapper over a deep copy of the stored attribute, as the attribute editor works.
  std::shared_ptr<cAttribute> workingCopy(const std::string& id) {
    // The clone has no parent, so edits stay out of the document until AddAtribute or
    // ModifyAttribute is called. The id must exist, as the result of GetAttribute is used
    // unchecked; with duplicates the first one is copied.
    auto copy = std::make_shared<cAttribute>();
    copy->SetAttributeXML(attributes.GetAttribute(id)->GetXMLNode().cloneNode(true));
    return copy;
  }

  // What the editor writes for a file value: reset, then bytes, type and name.
  static void WriteFile(cAttribute& a, const std::vector<uint8_t>& bytes, const std::string& name) {
    // The reset has to come first: it empties the name and type too, and run later it would wipe
    // what the other calls wrote.
    a.DeleteAtrInitialExtendedValue();
    a.SetAtrInitialExtendedValue(StreamOf(bytes));
    a.SetAtrInitialExtendedValueType("application/octet-stream");
    a.SetAtrInitialExtendedValueFileName(name);
  }

  xml::Node container;
  cAttributes attributes;
  std::vector<std::string> events;
};

// The attribute editor's road for a new attribute.
TEST_F(AttributesTest, CreatedAttributeIsFilledAndAdded) {
  std::string before = doc.xml();
  auto made = std::make_shared<cAttribute>();
  xml::Node element = made->Create(languages().cloneNode(true));
  EXPECT_EQ(element, made->GetXMLNode());
  EXPECT_EQ(doc.xml(), before);  // the document is untouched
  EXPECT_EQ(made->GetAtrDataType(), "0");
  std::vector<xml::Node> entries = element.selectNodes("Description/Languages/Language");
  ASSERT_EQ(entries.size(), 3u);
  const char* defaults[] = {"0", "1", "0"};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].selectSingleNode("Default").text(), defaults[i]);
    EXPECT_EQ(entries[i].selectSingleNode("Description").xml(), "<Description><![CDATA[]]></Description>");
  }
  // XPath 1.0 has no escape inside a string literal, so a language id with both kinds of quote
  // breaks a lookup that merely puts quotes around it.
  EXPECT_EQ(made->GetDescriptionInLanguage("O'Neil \"q\""), "");
  EXPECT_TRUE(made->GetExtendedPropertiesAsCollection().empty());

  made->SetAtrInitialValue("start");
  made->SetLogStatus(1);
  made->SetVisibleFilterInbox(0);
  made->SetAtrDataType("2");
  made->SetDescriptionInLanguage("English", "Due date");
  WriteFile(*made, {1, 2, 3}, "due.txt");
  made->SetAtrId("Due");
  EXPECT_FALSE(attributes.ExistAttribute("Due"));
  EXPECT_TRUE(attributes.AddAtribute(made));
  made->SetAtrInitialValue("later");  // the stored copy keeps what it had at the add

  std::shared_ptr<cAttribute> stored = attributes.GetAttribute("Due");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetAtrInitialValue(), "start");
  EXPECT_EQ(stored->GetLogStatus(), 1);
  // Numbers are written as bare text, without the CDATA section that text values such as file
  // names get.
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("SaveLog").xml(), "<SaveLog>1</SaveLog>");
  EXPECT_EQ(stored->GetVisibleFilterInbox(), 0);
  EXPECT_EQ(stored->GetAtrDataType(), "2");
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("AtrDataType").xml(), "<AtrDataType>2</AtrDataType>");
  EXPECT_EQ(stored->GetDescriptionInLanguage("English"), "Due date");
  EXPECT_TRUE(stored->AtrHasInitialExtendedValue());
  EXPECT_EQ(stored->GetAtrInitialExtendedValueFileName(), "due.txt");
  EXPECT_EQ(stored->GetAtrInitialExtendedValueType(), "application/octet-stream");
  EXPECT_EQ(stored->GetAtrInitialExtendedValue()->Read(), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(stored->GetDocumentation(), stored->GetXMLNode().selectSingleNode("Documentation"));
  EXPECT_EQ(stored->GetExtendedDocumentation(),
            stored->GetXMLNode().selectSingleNode("ExtendedDocumentation"));
}

TEST_F(AttributesTest, FileBytesSurviveSavingAndReloading) {
  std::shared_ptr<cAttribute> edited = workingCopy("it's \"q\"");
  WriteFile(*edited, AllBytes(), "all.bin");
  EXPECT_TRUE(attributes.ModifyAttribute(edited));
  saveAndReload();
  bind();

  std::shared_ptr<cAttribute> stored = attributes.GetAttribute("it's \"q\"");
  ASSERT_TRUE(stored);
  // The type mark on Data has to survive the file: writing bytes into a Data element without it
  // fails with a type mismatch.
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("AtrInitialExtendedValue/Data").dataType(), "bin.base64");
  std::shared_ptr<com::ByteStream> stream = stored->GetAtrInitialExtendedValue();
  EXPECT_EQ(stream->Position(), 0);
  EXPECT_EQ(stream->Read(-1), AllBytes());
  EXPECT_EQ(stored->GetAtrInitialExtendedValueFileName(), "all.bin");

  // Stored whole whatever the stream's position; the stream is rewound for the read.
  auto partly = StreamOf({9, 8, 7});
  // With the position at 2 of 3, storing from there on would keep just the byte 7.
  partly->SetPosition(2);
  stored->SetAtrInitialExtendedValue(partly);
  EXPECT_EQ(stored->GetAtrInitialExtendedValue()->Read(), (std::vector<uint8_t>{9, 8, 7}));
  EXPECT_EQ(attributes.GetAttribute("Amount")->GetAtrInitialExtendedValue()->Read(),
            (std::vector<uint8_t>{0, 1, 255}));
}

TEST_F(AttributesTest, NoBytesReadBackAsAnEmptyStream) {
  std::shared_ptr<cAttribute> edited = workingCopy("Amount");
  WriteFile(*edited, {}, "empty.txt");
  EXPECT_EQ(edited->GetAtrInitialExtendedValue()->Size(), 0);
  EXPECT_TRUE(attributes.ModifyAttribute(edited));
  saveAndReload();
  bind();
  // ModifyAttribute puts the edited attribute at the end, so the list is now the one with both
  // quotes, the second "Amount", then the edited one.
  std::vector<std::shared_ptr<cAttribute>> all = attributes.GetAttributesAsCollection();
  ASSERT_EQ(all.size(), 3u);
  for (const auto& a : all) {
    SCOPED_TRACE(a->GetAtrId());
    std::shared_ptr<com::ByteStream> stream = a->GetAtrInitialExtendedValue();
    EXPECT_EQ(stream->Size(), 0);  // written empty, stored empty, or no Data at all
    EXPECT_EQ(stream->Position(), 0);
  }
  // Having a file goes by the file name, not by the byte count: "empty.txt" with no bytes still
  // counts.
  EXPECT_TRUE(all.back()->AtrHasInitialExtendedValue());
}

TEST_F(AttributesTest, ResetLeavesThreeEmptyElements) {
  std::shared_ptr<cAttribute> a = attributes.GetAttribute("Amount");
  xml::Node value = a->GetXMLNode().selectSingleNode("AtrInitialExtendedValue");
  // Two nodes beside the three known children, to show that the reset clears the whole element and
  // does not just blank Data, FileName and ContentType.
  value.appendChild(doc.createComment("note"));
  value.appendChild(doc.createTextNode("stray"));
  a->DeleteAtrInitialExtendedValue();
  EXPECT_EQ(ChildNames(value), (std::vector<std::string>{"Data", "FileName", "ContentType"}));
  EXPECT_EQ(value.text(), "");
  EXPECT_EQ(value.selectSingleNode("Data").dataType(), "bin.base64");
  EXPECT_FALSE(a->AtrHasInitialExtendedValue());

  // Each setter leaves exactly its new value.
  a->SetAtrInitialExtendedValueFileName("first.txt");
  a->SetAtrInitialExtendedValueFileName("second.txt");
  a->SetAtrInitialExtendedValueType("text/plain");
  a->SetAtrInitialExtendedValueType("grid/xml");
  EXPECT_EQ(a->GetAtrInitialExtendedValueFileName(), "second.txt");
  EXPECT_EQ(a->GetAtrInitialExtendedValueType(), "grid/xml");
  EXPECT_EQ(value.selectSingleNode("FileName").xml(), "<FileName><![CDATA[second.txt]]></FileName>");

  struct Case {
    const char* name;
    bool hasFile;
  };
  // A name made of blanks counts as no file, while " a " counts as one: what matters is whether
  // anything but blanks is in it.
  for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"a.txt", true}, Case{" a ", true}}) {
    SCOPED_TRACE(std::string("[") + c.name + "]");
    a->SetAtrInitialExtendedValueFileName(c.name);
    EXPECT_EQ(a->AtrHasInitialExtendedValue(), c.hasFile);
  }
}

TEST_F(AttributesTest, DeleteRaisesItsEventOnceAfterTheRemoval) {
  // Deleting an id that is not stored returns true but raises no event. Ids match by case, so
  // "amount" finds neither of the two "Amount" attributes.
  EXPECT_TRUE(attributes.DeleteAttribute("missing"));
  EXPECT_TRUE(attributes.DeleteAttribute("amount"));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(attributes.DeleteAttribute("it's \"q\""));
  EXPECT_EQ(events, std::vector<std::string>{"it's \"q\" gone"});
  EXPECT_TRUE(attributes.DeleteAttribute("Amount"));  // the first of two
  // The second "Amount" is still stored when the handler asks, hence "still there" although the
  // removal is done.
  EXPECT_EQ(events, (std::vector<std::string>{"it's \"q\" gone", "Amount still there"}));
  EXPECT_EQ(initialValues(), std::vector<std::string>{"second amount"});
}

TEST_F(AttributesTest, CollectionKeepsDuplicatesAndMovesModifiedLast) {
  EXPECT_EQ(attributes.GetAttribute("Amount")->GetAtrInitialValue(), "10");
  EXPECT_EQ(attributes.GetAttribute(" Amount"), nullptr);
  // The add does not look for an existing id: the list grows from three to four and the new
  // element goes last.
  EXPECT_TRUE(attributes.AddAtribute(workingCopy("it's \"q\"")));
  EXPECT_EQ(initialValues(), (std::vector<std::string>{"10", "", "second amount", ""}));

  std::shared_ptr<cAttribute> edited = workingCopy("Amount");
  edited->SetAtrInitialValue("11");
  // Modify removes the first attribute with that id and appends the edited copy. "10" leaves the
  // front and "11" arrives at the end, while the second "Amount" stays in the list unchanged.
  EXPECT_TRUE(attributes.ModifyAttribute(edited));
  EXPECT_EQ(initialValues(), (std::vector<std::string>{"", "second amount", "", "11"}));

  std::shared_ptr<cAttribute> fresh = workingCopy("it's \"q\"");
  fresh->SetAtrId("New");
  EXPECT_TRUE(attributes.ModifyAttribute(fresh));  // acts as an add
  EXPECT_TRUE(attributes.ExistAttribute("New"));

  xml::Node copy = attributes.GetAttributesXML();
  EXPECT_TRUE(copy.parentNode().isNull());
  // Removing from the copy must not reach the document, which still holds the four attributes from
  // before plus "New".
  copy.removeChild(copy.firstChild());
  EXPECT_EQ(initialValues().size(), 5u);

  std::shared_ptr<cAttribute> a = attributes.GetAttribute("New");
  EXPECT_EQ(a->GetExtendedPropertiesAsXML(), a->GetXMLNode().selectSingleNode("ExtendedPropertiesGroups"));
  EXPECT_TRUE(a->GetExtendedPropertiesAsXML(true).parentNode().isNull());
  EXPECT_EQ(a->GetExtendedProperties(), a->GetExtendedProperties());
}

// An error carries the locations it passed through, innermost first, with a blank on both sides of
// each. Modifying without an id fails in GetAtrId, then ModifyAttribute adds itself, which gives "
// cAttribute.GetAtrId()  cAttributes.ModifyAttribute() " with two blanks in the middle.
TEST_F(AttributesTest, FailuresCarryTheirNumberAndChainOfLocations) {
  // Binding to a damaged element succeeds, so the failure comes from the call under test and the
  // location text has no SetAttributeXML in it.
  auto at = [this](const char* name) {
    auto a = std::make_shared<cAttribute>();
    a->SetAttributeXML(brokenCase(name));
    return a;
  };
  auto closed = std::make_shared<com::ByteStream>();
  auto failedCreate = std::make_shared<cAttribute>();
  cAttributes unbound;
  // The actions run inside ExpectErrors and refer to the locals above, which have to outlive that
  // call.
  const std::vector<ErrorCase> cases = {
      {"log status that is no number", [&] { at("attribute-bad-numbers")->GetLogStatus(); },
       com::kTypeMismatch, " cAttribute.GetLogStatus() "},
      {"empty log status", [&] { at("attribute-bare")->GetLogStatus(); }, com::kTypeMismatch,
       " cAttribute.GetLogStatus() "},
      {"inbox flag past the 32-bit range", [&] { at("attribute-bad-numbers")->GetVisibleFilterInbox(); },
       com::kOverflow, " cAttribute.GetVisibleFilterInbox() "},
      {"no inbox flag", [&] { at("attribute-bare")->SetVisibleFilterInbox(1); }, com::kObjectNotSet,
       " cAttribute.SetVisibleFilterInbox() "},
      {"data type element holding nothing", [&] { at("attribute-bad-numbers")->SetAtrDataType("1"); },
       com::kObjectNotSet, " cAttribute.SetAtrDataType() "},
      {"no id", [&] { at("attribute-bare")->GetAtrId(); }, com::kObjectNotSet, " cAttribute.GetAtrId() "},
      {"modify without an id", [&] { attributes.ModifyAttribute(at("attribute-bare")); }, com::kObjectNotSet,
       " cAttribute.GetAtrId()  cAttributes.ModifyAttribute() "},
      {"no file name", [&] { at("attribute-bad-numbers")->AtrHasInitialExtendedValue(); }, com::kObjectNotSet,
       " cAttribute.GetAtrInitialExtendedValueFileName()  cAttribute.AtrHasInitialExtendedValue() "},
      {"no file value to reset", [&] { at("attribute-bare")->DeleteAtrInitialExtendedValue(); },
       com::kObjectNotSet, " cAttribute.DeleteAtrInitialExtendedValue() "},
      {"bytes into an untyped Data",
       [&] { at("attribute-bad-numbers")->SetAtrInitialExtendedValue(StreamOf({1})); }, com::kTypeMismatch,
       " cAttribute.SetAtrInitialExtendedValue() "},
      {"no Data for the bytes", [&] { at("attribute-bare")->SetAtrInitialExtendedValue(StreamOf({1})); },
       com::kObjectNotSet, " cAttribute.SetAtrInitialExtendedValue() "},
      {"a stream that is not open",
       [&] { attributes.GetAttribute("Amount")->SetAtrInitialExtendedValue(closed); }, com::kStreamClosed,
       " cAttribute.SetAtrInitialExtendedValue() "},
      {"no stream", [&] { attributes.GetAttribute("Amount")->SetAtrInitialExtendedValue(nullptr); },
       com::kObjectNotSet, " cAttribute.SetAtrInitialExtendedValue() "},
      {"description in a language without entry",
       [&] { at("attribute-bare")->SetDescriptionInLanguage("English", "x"); }, com::kObjectNotSet,
       " cAttribute.SetDescriptionInLanguage() "},
      {"no extended properties to copy", [&] { at("attribute-bare")->GetExtendedPropertiesAsXML(true); },
       com::kObjectNotSet, " cAttribute.GetExtendedPropertiesAsXML() "},
      {"no extended properties", [&] { at("attribute-bare")->GetExtendedPropertiesAsCollection(); },
       com::kObjectNotSet,
       " cExtendedPropertiesGroups.GetExtendedPropertiesAsCollection()  "
       "cAttribute.GetExtendedPropertiesAsCollection() "},
      {"bind to nothing", [&] { cAttribute().SetAttributeXML(xml::Node()); }, com::kObjectNotSet,
       " cAttribute.MakeCollections()  cAttribute.SetAttributeXML() "},
      {"language Default not a number", [&] { failedCreate->Create(brokenCase("default-not-number")); },
       com::kTypeMismatch, " cAttribute.Create() "},
      {"language without Default", [&] { failedCreate->Create(brokenCase("no-default")); },
       com::kObjectNotSet, " cAttribute.Create() "},
      {"no language list", [&] { failedCreate->Create(xml::Node()); }, com::kObjectNotSet,
       " cAttribute.Create() "},
      {"add nothing", [&] { attributes.AddAtribute(nullptr); }, com::kObjectNotSet,
       " cAttributes.AddAtribute() "},
      {"unbound collection", [&] { unbound.GetAttributesXML(); }, com::kObjectNotSet,
       " cAttributes.GetAttributesXML() "},
      {"unbound collection delete", [&] { unbound.DeleteAttribute("Amount"); }, com::kObjectNotSet,
       " cAttributes.DeleteAttribute() "},
  };
  model_test::ExpectErrors(cases);
  EXPECT_TRUE(failedCreate->GetXMLNode().isNull());  // a failed Create binds nothing
  EXPECT_EQ(failedCreate->GetExtendedProperties(), nullptr);
  // No failing call changed the stored list: the modify without an id failed before it removed
  // anything.
  EXPECT_EQ(initialValues().size(), 3u);
  EXPECT_TRUE(events.empty());
}

}  // namespace
