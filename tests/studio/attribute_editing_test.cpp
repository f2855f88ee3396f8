/*
 * Checks the attribute editor's rules and its core without a window. The rules are plain functions
 * on ids, language names, file names and grid bytes; the core is run on a fixture process. An edit
 * takes the attribute into a working copy, may change its file or grid, stores the window's values
 * in the copy, validates them and then commits. Nothing reaches the process's XML before the
 * commit, which the tests prove by comparing it with the text taken at set-up.
 */
#include "attribute_editing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cAttribute.h"
#include "cAttributes.h"
#include "studio_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::AttributeEditing;
using VireoStudio::AttributeEditorCore;
using VireoStudio::AttributeMessages;
using VireoStudio::AttributeValues;

// The bytes of the stored file of "Amount" in the fixture.
const std::vector<uint8_t> kAmountBytes = {0, 1, 2, 255, 254, 10, 13, 'h', 'e', 'l', 'l', 'o'};

// Letter case is kept, and an accented letter is dropped whole instead of being replaced by its
// plain form: "Año", a tab and "Éé9" leave "Ao9". Text without a usable character gives an empty
// id.
TEST(AttributeIdRules, CleaningKeepsOnlyAsciiLettersAndDigitsInOrder) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"Total amount_2024", "Totalamount2024"},
               {"   ", ""},
               {"A-b.c/d\\e'f\"g", "Abcdefg"},
               {"Año\tÉé9", "Ao9"},
               {"abcXYZ019", "abcXYZ019"}};
  for (const auto& c : cases) EXPECT_EQ(VireoStudio::CleanAttributeId(c.typed), c.kept) << c.typed;
}

// Apart from letter case the match is exact. The id is not trimmed, so " ReturnData" is not built
// in, and neither is a longer or a shorter name.
TEST(AttributeIdRules, BuiltInNamesInAnyLetterCase) {
  const struct {
    const char* id;
    bool builtIn;
  } cases[] = {
      {"ReturnData", true},   {"RETURNDATA", true},   {"datafilesupload", true}, {"PathFilesUpload", true},
      {"ReturnData1", false}, {" ReturnData", false}, {"PathFiles", false},      {"", false}};
  for (const auto& c : cases) EXPECT_EQ(VireoStudio::IsBuiltInAttribute(c.id), c.builtIn) << c.id;
}

TEST(AttributeIdRules, DataTypeTextsFollowTheLanguage) {
  // The digit that opens each text equals its position in the list, so the order must not change.
  const std::vector<std::string> spanish = {"0 - Alfanumérico", "1 - Numérico", "2 - Fecha"};
  const std::vector<std::string> english = {"0 - String", "1 - Numeric", "2 - Date"};
  for (const char* language : {"spanish", "SPANISH", "Spanish", "sPaNiSh"})
    EXPECT_EQ(VireoStudio::DataTypeTexts(language), spanish) << language;
  // Whatever is not exactly Spanish falls back to English, including an empty name and "Spanish "
  // with its trailing blank, since the name is not trimmed.
  for (const char* language : {"English", "", "Spanish ", "Espanol"})
    EXPECT_EQ(VireoStudio::DataTypeTexts(language), english) << language;
}

// Both kinds of slash separate folders, whatever the platform, and what follows the last one is
// kept. Control characters and a leading dot are then dropped: ".profile" gives "profile". If
// nothing usable is left, as with ".." or "dir/", the name becomes "file".
TEST(AttributeIdRules, SafeBaseNameCannotLeaveTheFolder) {
  const struct {
    const char* stored;
    const char* safe;
  } cases[] = {{"notes.txt", "notes.txt"},
               {"../../etc/passwd", "passwd"},
               {"C:\\docs\\report.pdf", "report.pdf"},
               {"..", "file"},
               {".profile", "profile"},
               {"a\nb\x7f.sh", "ab.sh"},
               {"  ", "file"},
               {"", "file"},
               {"dir/", "file"}};
  for (const auto& c : cases) EXPECT_EQ(VireoStudio::SafeBaseName(c.stored), c.safe) << c.stored;
}

TEST(GridDefinitionCodec, BytesCarryTheDefinitionBothWays) {
  xml::Document source;
  // A CDATA section cannot contain its own end mark, so the name is split over two sections, "x]]"
  // and ">y", which read together as "x]]>y". This catches a codec that joins or rewrites sections
  // wrongly.
  ASSERT_TRUE(
      source.loadXML("<GridData><Definition><Columns><Column><ColumnId>A1</"
                     "ColumnId><ColumnName><![CDATA[x]]]]><![CDATA[>y]]></ColumnName>"
                     "</Column></Columns></Definition></GridData>"));
  const std::vector<uint8_t> bytes = VireoStudio::GridDefinitionBytes(source.documentElement());
  const std::optional<xml::Node> back = VireoStudio::GridDefinitionFromBytes(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->xml(), source.documentElement().xml());
  EXPECT_EQ(back->selectSingleNode("Definition/Columns/Column/ColumnName").text(), "x]]>y");
  // Empty bytes, plain text and wrongly nested tags give no value rather than an error, so the
  // caller has to test the result.
  for (const std::string& text : {std::string(), std::string("not <xml"), std::string("<a><b></a>")})
    EXPECT_FALSE(VireoStudio::GridDefinitionFromBytes({text.begin(), text.end()})) << text;
}

// The fixture's attributes under the editor's core, with the shipped settings and templates.
class AttributeCore : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/attributes/process.xml")));
    // The list works on the document's own node, not on a copy. A commit therefore shows in doc,
    // and comparing doc with the text kept in before shows whether anything was written.
    attributes->SetAttributesXML(doc.selectSingleNode("/Process/Attributes"));
    before = doc.xml();
  }

  // Builds the request for a new attribute, with no id, or for a stored one, and loads the working
  // copy before handing the core out. The languages are cloned, so the core holds none of the
  // document's own language nodes, but the attribute list is shared on purpose: the commit writes
  // through it.
  std::unique_ptr<AttributeEditorCore> open(bool isNew, const std::string& id = {}) {
    AttributeEditing request;
    request.IsNew = isNew;
    request.oDocLanguages = doc.selectSingleNode("/Process/Languages").cloneNode(true);
    request.Attributes = attributes;
    request.AttributeId = id;
    auto core = std::make_unique<AttributeEditorCore>(request);
    core->TakeAttribute();
    return core;
  }
  // The values as the window shows an attribute it loaded.
  static AttributeValues shown(cAttribute& attribute) {
    // Fields not filled here, such as saveLog, keep their defaults; a test that depends on one
    // sets it itself.
    AttributeValues values;
    values.id = attribute.GetAtrId();
    values.initialValue = attribute.GetAtrInitialValue();
    // The type is stored as text, and stoi throws when there is no number, so an attribute shown
    // this way needs a numeric type.
    values.dataType = std::stoi(attribute.GetAtrDataType());
    values.fileName = attribute.GetAtrInitialExtendedValueFileName();
    values.contentType = attribute.GetAtrInitialExtendedValueType();
    // Nothing else marks a grid: an attribute counts as one when its file has the grid content
    // type.
    values.useItForGrid = values.contentType == VireoStudio::kGridContentType;
    return values;
  }
  // Reads the ids from the document rather than from the list object, so the result is the order
  // that would be saved.
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const xml::Node& id : doc.selectNodes("/Process/Attributes/Attribute/AtrId"))
      out.push_back(id.text());
    return out;
  }
  // The id must exist, because the attribute found is used without a check.
  xml::Node stored(const std::string& id) const { return attributes->GetAttribute(id)->GetXMLNode(); }

  xml::Document doc;
  std::shared_ptr<cAttributes> attributes = std::make_shared<cAttributes>();
  std::string before;
  AttributeMessages messages;
};

TEST_F(AttributeCore, NewAttributeIsWrittenTrimmedAsTheLastOne) {
  auto core = open(true);
  AttributeValues values;
  values.id = "Total ";
  values.initialValue = "7";
  values.dataType = 2;
  values.saveLog = true;
  core->StoreValues(values, {});
  // An empty result means accepted; a refusal would carry the message, the tab and the control.
  ASSERT_FALSE(core->ValidateData(values, messages));
  core->Commit(values);
  EXPECT_EQ(ids(), (std::vector<std::string>{"Amount", "RETURNDATA", "Lines", "Broken", "Total"}));
  // The request takes over the id as written, without the trailing blank, so the caller can find
  // the new attribute.
  EXPECT_EQ(core->Request().AttributeId, "Total");
  const xml::Node written = stored("Total");
  EXPECT_EQ(written.selectSingleNode("AtrDataType").text(), "2");
  EXPECT_EQ(written.selectSingleNode("SaveLog").text(), "1");
  // A flag the user left alone is written as 0, not omitted.
  EXPECT_EQ(written.selectSingleNode("VisibleFilterInbox").text(), "0");
  EXPECT_EQ(written.selectSingleNode("AtrInitialValue").text(), "7");
  // The description gets its two language entries although no text was given.
  EXPECT_EQ(written.selectNodes("Description/Languages/Language").size(), 2u);
}

// Each refusal names its message, its tab and its control, in the order they are checked; a
// refused OK leaves the process's attributes as they were.
TEST_F(AttributeCore, ValidationRefusesInOrderAndWritesNothing) {
  // The first row breaks all three rules, yet the id is reported, which fixes the order: id,
  // content type, grid. Ids are trimmed before they are compared but letter case counts, so "
  // Amount " is a duplicate and "amount" is not. Blank text counts as missing: " " as a content
  // type is refused, while "  " as a file name asks for no content type.
  const struct {
    const char* id;
    const char* fileName;
    const char* contentType;
    bool grid;
    const char* message;  // empty: accepted
    const char* tab;
    const char* focus;
  } cases[] = {
      {"Amount", "a.txt", "", true, "An attribute with this id already exists.", "General", "txtAtrId"},
      {" Amount ", "", "", false, "An attribute with this id already exists.", "General", "txtAtrId"},
      {"amount", "", "", false, "", "", ""},
      {"AMOUNT", " a.txt", " ", true, "Choose the content type of the file.", "Values", "cmbContentType"},
      {"X", "GRIDDATA", "grid/xml", true, "Define the columns of the grid.", "Values", "btnEditGrid"},
      {"X", "  ", "", true, "Define the columns of the grid.", "Values", "btnEditGrid"},
      {"X", "a.txt", "text/plain", false, "", "", ""},
  };
  for (const auto& c : cases) {
    // A fresh core for each row, so no working copy carries over. No grid was defined in it, which
    // is why the rows that want a grid are refused even when the file name and type look right.
    auto core = open(true);
    AttributeValues values;
    values.id = c.id;
    values.fileName = c.fileName;
    values.contentType = c.contentType;
    values.useItForGrid = c.grid;
    core->StoreValues(values, {});
    const auto refusal = core->ValidateData(values, messages);
    EXPECT_EQ(refusal ? refusal->message : "", c.message) << c.id << "|" << c.fileName;
    if (refusal) {
      EXPECT_STREQ(refusal->tab, c.tab);
      EXPECT_STREQ(refusal->focus, c.focus);
    }
    // This holds for the accepted rows too: validating does not write, the commit does.
    EXPECT_EQ(doc.xml(), before);
  }
}

TEST_F(AttributeCore, EditingMovesTheAttributeToTheEndAndKeepsItsFile) {
  auto core = open(false, "Amount");
  AttributeValues values = shown(core->Working());
  values.saveLog = false;
  core->StoreValues(values, {});
  // Storing the values changes the working copy alone.
  EXPECT_EQ(doc.xml(), before);
  // An attribute under edit keeps its own id without being refused as a duplicate of itself.
  ASSERT_FALSE(core->ValidateData(values, messages));
  core->Commit(values);
  // The commit puts the edited attribute at the end instead of in its old place, so "Amount" goes
  // from first to last.
  EXPECT_EQ(ids(), (std::vector<std::string>{"RETURNDATA", "Lines", "Broken", "Amount"}));
  // The pointer is kept in a variable because the reference below needs its object to stay alive.
  const std::shared_ptr<cAttribute> attribute = attributes->GetAttribute("Amount");
  cAttribute& written = *attribute;
  // No file was opened in this edit, so the stored bytes must have travelled through the working
  // copy. Read(-1) returns all of them.
  EXPECT_EQ(written.GetAtrInitialExtendedValue()->Read(-1), kAmountBytes);
  EXPECT_EQ(written.GetAtrInitialExtendedValueFileName(), "notes.txt");
  EXPECT_EQ(written.GetAtrInitialExtendedValueType(), "text/plain");
  EXPECT_EQ(written.GetLogStatus(), 0);
}

TEST_F(AttributeCore, OpenedFileIsStoredAsBase64AndReadsBackAfterReload) {
  testkit::TempDir folder;
  // The length is passed because the literal starts with a zero byte, where a plain C string would
  // end. The content mixes bytes that XML text cannot hold with the end mark of CDATA, so it
  // survives only if it is encoded.
  const std::string bytes("\0\x01\xff\xfe<]]>\r\n", 9);
  testkit::WriteAll(folder.file("scan.bin"), bytes);
  auto core = open(false, "Lines");
  // Blanks around the path are ignored, and the answer is the bare file name, ready for the
  // window's field.
  EXPECT_EQ(core->OpenFile("  " + folder.file("scan.bin") + " "), "scan.bin");
  AttributeValues values = shown(core->Working());
  values.fileName = "scan.bin";
  values.contentType = "application/octet-stream";
  values.useItForGrid = false;
  core->StoreValues(values, {});
  core->Commit(values);

  // Parsing the saved text again makes sure the result comes from what was written and not from
  // objects still in memory.
  xml::Document reloaded;
  ASSERT_TRUE(reloaded.loadXML(doc.xml()));
  cAttribute attribute;
  // The edited attribute is looked up as the last one, since the commit moved it there.
  attribute.SetAttributeXML(reloaded.selectSingleNode("/Process/Attributes/Attribute[last()]"));
  EXPECT_EQ(attribute.GetAtrInitialExtendedValue()->Read(-1),
            std::vector<uint8_t>(bytes.begin(), bytes.end()));
  const xml::Node value = attribute.GetXMLNode().selectSingleNode("AtrInitialExtendedValue");
  EXPECT_EQ(value.selectSingleNode("Data").dataType(), "bin.base64");
  for (const char* part : {"FileName", "ContentType"}) {
    const std::vector<xml::Node> children = value.selectSingleNode(part).childNodes();
    ASSERT_EQ(children.size(), 1u) << part;
    EXPECT_EQ(children[0].nodeType(), xml::NodeType::CData) << part;
  }
  EXPECT_EQ(value.selectSingleNode("FileName").text(), "scan.bin");
  EXPECT_EQ(value.selectSingleNode("ContentType").text(), "application/octet-stream");
}

TEST_F(AttributeCore, UnreadableFileKeepsTheBytesBefore) {
  auto core = open(false, "Amount");
  EXPECT_COM_ERROR(core->OpenFile("/no/such/file"), com::kFileNotFound, "");
  // A failed read must not empty the buffer: the earlier file stays until a new one has been read.
  EXPECT_EQ(core->FileBytes(), kAmountBytes);
}

TEST_F(AttributeCore, DroppedFileLeavesThreeEmptyElements) {
  auto core = open(false, "Amount");
  core->DropFile();
  AttributeValues values = shown(core->Working());
  // DropFile clears the bytes; the name and the type belong to the window's values and have to be
  // cleared with them.
  values.fileName.clear();
  values.contentType.clear();
  core->StoreValues(values, {});
  core->Commit(values);
  const xml::Node value = stored("Amount").selectSingleNode("AtrInitialExtendedValue");
  // The three elements stay in place without text, so readers can still select them.
  ASSERT_EQ(value.childNodes().size(), 3u);
  for (const char* part : {"Data", "FileName", "ContentType"})
    EXPECT_EQ(value.selectSingleNode(part).text(), "") << part;
}

TEST_F(AttributeCore, StoredGridComesBackWithItsColumnsAndIsRewrittenOnOk) {
  auto core = open(false, "Lines");
  ASSERT_TRUE(core->TakeStoredGrid());
  std::vector<std::string> columns;
  for (const xml::Node& id : core->GridDefinition()->selectNodes("Definition/Columns/Column/ColumnId"))
    columns.push_back(id.text());
  EXPECT_EQ(columns, (std::vector<std::string>{"CODE", "QTY"}));

  // Cloned before the commit, so the comparison below does not follow a change the commit might
  // make to the core's own definition.
  const xml::Node definition = core->GridDefinition()->cloneNode(true);
  AttributeValues values = shown(core->Working());
  core->StoreValues(values, {});
  core->Commit(values);
  const std::shared_ptr<cAttribute> attribute = attributes->GetAttribute("Lines");
  cAttribute& written = *attribute;
  // The definition must be readable from the stored bytes again, under the fixed name and type
  // checked below.
  const std::optional<xml::Node> back =
      VireoStudio::GridDefinitionFromBytes(written.GetAtrInitialExtendedValue()->Read(-1));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->xml(), definition.xml());
  EXPECT_EQ(written.GetAtrInitialExtendedValueFileName(), "GRIDDATA");
  EXPECT_EQ(written.GetAtrInitialExtendedValueType(), "grid/xml");
}

TEST_F(AttributeCore, UnreadableGridBytesGiveNoDefinition) {
  auto core = open(false, "Broken");
  EXPECT_FALSE(core->TakeStoredGrid());
  EXPECT_FALSE(core->GridDefinition().has_value());
  AttributeValues values = shown(core->Working());
  // The stored type still marks this attribute as a grid, so without a readable definition OK is
  // refused until columns are defined.
  EXPECT_EQ(core->ValidateData(values, messages)->message, messages.MsgErrorDataGrid);
}

// The stored file opened for the user lies in a folder of the user's own, is not executable,
// cannot be written outside that folder and goes with the editor.
TEST_F(AttributeCore, RunFileIsPrivateAndGoesWithTheEditor) {
  testkit::TempDir scratch;
  // Points the temporary folder at an empty one of the test's own, so the place of the run file
  // can be checked and leftovers would show.
  const testkit::ScopedEnv tmp("TMPDIR", scratch.path());
  auto core = open(false, "Amount");
  // The folder parts of the name are cut off, so the file lands in the editor's own folder under
  // "notes.txt".
  const std::string path = core->WriteRunFile("../../outside/notes.txt");
  EXPECT_EQ(std::filesystem::path(path).filename(), "notes.txt");
  const std::string folder = std::filesystem::path(path).parent_path().string();
  EXPECT_EQ(std::filesystem::path(folder).parent_path(), std::filesystem::path(scratch.path()));
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  // The mask keeps the permission bits; 0700 lets the owner alone list, enter or change the
  // folder.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // 0111 covers the execute bits of owner, group and others, and 0077 below covers every right of
  // group and others.
  EXPECT_EQ(info.st_mode & 0111, 0u);
  EXPECT_EQ(info.st_mode & 0077, 0u);
  const std::string content = testkit::ReadAll(path);
  EXPECT_EQ(std::vector<uint8_t>(content.begin(), content.end()), kAmountBytes);
  // A second call with a name that cleans to the same text reuses the folder and the file.
  EXPECT_EQ(core->WriteRunFile("notes.txt"), path);
  // Destroying the core removes the folder with the file in it, so a path handed out earlier is no
  // longer valid.
  core.reset();
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

}  // namespace
