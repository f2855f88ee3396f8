/*
 * Checks that the shipped Spanish and English files answer each section and key pair collected
 * here with some text. FixedKeys writes out the pairs known by name, makes numbered and shared
 * ones in loops, and takes the parse reasons from xml::ReasonKinds(); MainWindowKeys walks the
 * tools and toolbars of the main window. The parameterised test joins both lists and looks each
 * pair up in a LanguageCatalog it has just loaded. A last test compares a few English texts word
 * for word. A window that gains a text needs its key added by hand, while a new main tool or
 * toolbar is picked up by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "case_name.h"
#include "lang/LanguageCatalog.h"
#include "testkit.h"
#include "tool_layout.h"
#include "tool_model.h"
#include "xml/parse_reason.h"

namespace {

using Key = std::pair<std::string, std::string>;

// Every text the program reads by a fixed section and key.
std::vector<Key> FixedKeys() {
  // Order carries no meaning and a repeated pair does no harm, since the test looks the pairs up
  // one by one. A pair left out of this list is simply not checked.
  std::vector<Key> keys;
  for (const char* key : {"Title", "MsgAppClose", "MsgAppDocOpen", "MsgAppChangeShapeText",
                          "MsgAppDocNewDefaultBusinessProcessName",
                          "MsgAppDocNewPromptNewBusinessProcessName", "VarMsgFileNotExist", "msgboxActividad",
                          "msgboxYaFue", "msgboxDesea", "msgboxTitleActivity", "VarNingunoCombo"})
    keys.emplace_back("Application", key);
  for (const char* key : {"MsgPrevInstances", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                          "Friday", "Saturday", "Minute", "Hour", "Day", "Month"})
    keys.emplace_back("Main", key);
  // The number is part of the key and both ends count: the bound 3 gives Distribution0 to
  // Distribution3, four keys, followed by Schedule0 to Schedule4 and UnitTime0 to UnitTime6. If
  // one of these groups grows, its bound has to grow here too, or the new text goes unchecked.
  for (int i = 0; i <= 3; ++i) keys.emplace_back("CommonControls", "Distribution" + std::to_string(i));
  for (int i = 0; i <= 4; ++i) keys.emplace_back("CommonControls", "Schedule" + std::to_string(i));
  for (int i = 0; i <= 6; ++i) keys.emplace_back("CommonControls", "UnitTime" + std::to_string(i));
  // The section frmMain is filled from two sides: these keys are written out, while tool captions
  // and toolbar titles come from MainWindowKeys. A key that turns up in both is looked up twice,
  // which changes nothing.
  for (const char* key : {"Caption", "Err60009", "ID_Connect", "ID_Disconnect", "MsgImportVrtOk",
                          "MsgImportVrtError", "MsgConvertProcessOk", "MsgConvertProcessError",
                          "MsgValidConvertProcessError", "MsgOfficeBad", "MsgFontSizeBounds"})
    keys.emplace_back("frmMain", key);
  for (const char* window : {"frmTemplatesNavigator", "frmDocumentation", "frmTasks"})
    keys.emplace_back(window, "Caption");
  // The MsgXml keys that follow this list share its section but are built from the parser's own
  // kinds: a kind named X asks for the key MsgXmlX. A new kind therefore fails the test until both
  // languages have a text for it.
  for (const char* key : {"MsgDocUpdatePath",
                          "MsgDocUpdateVersion",
                          "MsgDocUpdateVersionGreater",
                          "MsgDocNetIdShared",
                          "MsgDocNetParentLoop",
                          "MsgDocNoRootNet",
                          "MsgDocSaveFileReadOnly",
                          "MsgDocImportArisError",
                          "MsgDocImportArisOk",
                          "MsgDocSaveFileExist",
                          "MsgDocSaveAsFileExist",
                          "MsgDocCloseSaveChanges",
                          "MsgDocCannotOpen",
                          "MsgDocCannotOpenLine",
                          "MsgDocMissingElement",
                          "MsgEntityName",
                          "MsgDiagramName",
                          "MsgLinkName",
                          "MsgDocPromptNewPatternDescription",
                          "MsgPromptExportToDisk",
                          "MsgPromptExportToClipboard",
                          "MsgRemoveLink",
                          "MsgRemoveEntitiesByRelated",
                          "MsgRemoveEntityByRelatedToRefined",
                          "MsgRemoveEntityByRelatedButAsk",
                          "MsgRemoveSubNetMissing",
                          "MsgDocNet",
                          "MsgDocDuplicateId",
                          "MsgDocLinkToMissingEntity",
                          "MsgDocNetDrawnInPart",
                          "MsgDocModelIdShared",
                          "MsgDocModelIdTwice",
                          "MsgDocOpenTooLarge",
                          "MsgDocSubProcessWithoutState",
                          "MsgDocNetWithoutTitle"})
    keys.emplace_back("Document", key);
  // The reasons a document does not parse, by their kind.
  for (std::string_view kind : xml::ReasonKinds())
    keys.emplace_back("Document", "MsgXml" + std::string(kind));
  for (const char* key :
       {"Caption", "cmdOk", "cmdCancel", "cmdNew", "cmdSetAsDefault", "cmdDelete", "MsgDeleteLanguage",
        "MsgMustExistOneLanguage", "MsgNoDefaultLanguageSelected", "MsgPromptNewLanguage"})
    keys.emplace_back("frmLanguageDoc", key);
  for (const char* key : {"cmdOk", "cmdCancel"}) keys.emplace_back("frmInputDialog", key);
  // Each button has a key of its own, so cmdYes and cmdYes2 both need a text, even if the wording
  // is the same.
  for (const char* key :
       {"cmdOk1", "cmdOk2", "cmdYes", "cmdYes2", "cmdCancel1", "cmdCancel2", "cmdNo", "cmdNo2"})
    keys.emplace_back("frmMsgBox", key);
  for (const char* key :
       {"Caption", "cmdOk", "cmdCancel", "cmdSetAsDefault", "lblLanguage", "lblDescription"})
    keys.emplace_back("frmEditText", key);
  // The dots in ID_ColorMore... belong to the key and have to stay, because the key is handed to
  // GetText as it is written here.
  for (const char* key : {"cmdOk",        "cmdCancel",     "ID_Languages",    "ID_SetDefaultForDisplay",
                          "ID_Font",      "ID_Size",       "ID_Bold",         "ID_Italic",
                          "ID_Underline", "ID_FontColor",  "ID_Left",         "ID_Center",
                          "ID_Right",     "ID_Cut",        "ID_Copy",         "ID_Paste",
                          "ID_Find",      "ID_FindWhat",   "ID_ColorWhite",   "ID_ColorYellow",
                          "ID_ColorRed",  "ID_ColorGreen", "ID_ColorCyan",    "ID_ColorBlue",
                          "ID_ColorGray", "ID_ColorBlack", "ID_ColorMore...", "ID_Colors",
                          "ID_Popup"})
    keys.emplace_back("frmDocumentation", key);
  for (const char* key : {"Caption", "lblNameProcess", "msgboxSelectProcessType", "msgboxInsertProcessName",
                          "mnuOk", "mnuOkToolTip", "mnuCancel", "mnuCancelToolTip", "mnuViews",
                          "mnuViewsTooTip", "lstViewTypeProcessToolTip"})
    keys.emplace_back("frmNuevoProceso", key);
  for (const char* key : {"Caption", "cmdClose", "lblVersion", "lblUser", "lblCompany"})
    keys.emplace_back("frmAbout", key);
  for (const char* key : {"Caption", "cmdOk", "cmdCancel", "cmdClear", "cmdBrowse", "msgCannotLoadPicture"})
    keys.emplace_back("frmSelectPicture", key);
  // Keys such as Caption and cmdOk recur from window to window because a text is found by section
  // and key together; a caption in one section does not cover another.
  for (const char* key : {"Caption", "lblMethod", "ssTabMethodsTabFixed", "ssTabMethodsTabNormal",
                          "ssTabMethodsTabUniform", "ssTabMethodsTabExponential", "cmdOk", "cmdCancel"})
    keys.emplace_back("frmGenerationMethod", key);
  for (const char* key : {"Caption", "lblMethod", "lblTimeDurationFixed", "lblDesviacionMediaNormal",
                          "lblMinValueUniform", "lblMaxValueUniform", "lblAverageNormalValue",
                          "lblAverageValueExponential", "cmdOk", "cmdCancel", "MsgMinMax"})
    keys.emplace_back("frmDistributions", key);
  for (const char* key : {"Caption", "dtDispatchersHeading0", "dtDispatchersHeading1",
                          "dtDispatchersHeading2", "dtDispatchersHeading3", "cmdOk", "cmdCancel"})
    keys.emplace_back("frmDispatcherSelector", key);
  for (const char* key :
       {"Caption", "cmdOk", "cmdCancel", "cmdNew", "cmdDelete", "lblConditions", "dtConditionsHeading0",
        "dtConditionsHeading1", "dtConditionsHeading2", "dtConditionsHeading3", "dtConditionsHeading4",
        "MsgConditionIncomplete", "MsgConditionIsNumeric"})
    keys.emplace_back("frmWizardCondition", key);
  for (const char* key : {"Caption", "cmdOk", "msgCodeEvalError", "cmdCut", "cmdCopy", "cmdPaste",
                          "cmdCheckSyntax", "cmdColorizeCode"})
    keys.emplace_back("frmCodeScript", key);
  // These keys stand in a vector of their own because two sections need the same set; a key added
  // here is asked of both.
  const std::vector<std::string> conditionKeys = {"Caption",
                                                  "cmdOk",
                                                  "cmdCancel",
                                                  "cmdSetAsDefault",
                                                  "lblLanguage",
                                                  "lblId",
                                                  "lblDescription",
                                                  "lblAttributesLanguages",
                                                  "lblAttributes",
                                                  "msgCodeEvalError",
                                                  "cmdCut",
                                                  "cmdCopy",
                                                  "cmdExpandCode",
                                                  "cmdPaste",
                                                  "cmdCheckSyntax",
                                                  "cmdColorizeCode",
                                                  "cmdAddMacroAttribute",
                                                  "cmdWizard",
                                                  "cmdAttributes",
                                                  "dtAttributesHeading0",
                                                  "dtAttributesHeading1",
                                                  "ssTabPropertiesTabGeneral",
                                                  "ssTabPropertiesTabEvalCode"};
  // The 23 shared keys give 46 pairs, one for each of the two condition windows.
  for (const std::string& key : conditionKeys) {
    keys.emplace_back("frmEditCondition", key);
    keys.emplace_back("frmEditDispCondition", key);
  }
  // Asked of frmEditCondition alone. Moving one of these into conditionKeys would demand it of
  // frmEditDispCondition as well.
  for (const char* key : {"lblAtrMono", "lblAtrMonoSelected", "msgCondition", "fraSimulation",
                          "dtAtrMonoInstanceHeading0", "dtAtrMonoInstanceSelectedHeading0",
                          "ssTabPropertiesTabMonoInstance", "ssTabPropertiesTabSimulation"})
    keys.emplace_back("frmEditCondition", key);
  for (const char* key : {"Caption", "dtExtPropHeading0", "dtExtPropHeading1", "dtExtPropHeading2",
                          "dtExtPropHeading3", "cmdOk", "cmdCancel"})
    keys.emplace_back("frmExtPropSelector", key);
  for (const char* key : {"Caption",
                          "cmdOk",
                          "cmdCancel",
                          "lblSchedule",
                          "lblEveryDaily",
                          "lblFromDaily",
                          "lblToDaily",
                          "lblEveryWeekly",
                          "lblOnWeekly",
                          "lblEveryMonthly",
                          "lblOnMonthly",
                          "lblFromMonthly",
                          "lblToMonthly",
                          "lblEveryYearly",
                          "lblOnYearly",
                          "cmdNewDayYearly",
                          "cmdDeleteDayYearly",
                          "cmdNewDayDates",
                          "cmdDeleteDayDates",
                          "optMonthly0",
                          "optMonthly1",
                          "MsgToFrom",
                          "MsgOneDay",
                          "MsgFrom",
                          "MsgTo",
                          "MsgDay",
                          "MsgDayEmpty",
                          "MsgDayDuplicated"})
    keys.emplace_back("frmSchedule", key);
  // Each tuple names a grid with its first and last column, both included. The grid dtWeekDays
  // starts at 1, so it gives dtWeekDaysHeading1 to dtWeekDaysHeading4 and no heading 0; the others
  // start at 0, which makes fourteen keys in all. The tuples are spelled out because the loop
  // cannot deduce a type from bare nested braces.
  for (const auto& [grid, first, last] : {std::tuple{"dtWeekDays", 1, 4}, std::tuple{"dtDaysMonthly", 0, 3},
                                          std::tuple{"dtYearly", 0, 2}, std::tuple{"dtDates", 0, 2}})
    for (int column = first; column <= last; ++column)
      keys.emplace_back("frmSchedule", std::string(grid) + "Heading" + std::to_string(column));
  for (const char* key :
       {"MsgErrorLaunchDispatcher", "MsgErrorNotExistEditorDispatcher", "MsgErrorLaunchExtProp",
        "MsgErrorNotExistEditorExtProp", "MsgConfirmDeleteExtProp"})
    keys.emplace_back("frmEditActivity", key);
  // Three messages for each of four forms make twelve pairs. The form frmEditActivity needs the
  // same three but lists them above, next to its two dispatcher messages.
  for (const char* form : {"frmEditAttribute", "frmEditBPProperties", "frmEditState", "frmEditSubProcess"})
    for (const char* key :
         {"MsgErrorLaunchExtProp", "MsgErrorNotExistEditorExtProp", "MsgConfirmDeleteExtProp"})
      keys.emplace_back(form, key);
  for (const char* form : {"frmEditState", "frmEditSubProcess"}) keys.emplace_back(form, "MsgNoNumber");
  return keys;
}

// The caption of every tool whose caption comes from the language, and the title of every
// toolbar.
std::vector<Key> MainWindowKeys() {
  std::vector<Key> keys;
  // The model has to be filled by AddMainTools before All() is walked. Only the ids are copied
  // into the keys, so the result stays valid after the model is gone.
  VireoStudio::ToolModel model;
  VireoStudio::AddMainTools(model);
  // Separators are passed over, and so are ids that begin with ID_MRU. A backward search from
  // position 0 can match only at the very start: ID_MRU1 would give 0 and be dropped, while ID_New
  // gives npos and is kept.
  for (const VireoStudio::Tool* tool : model.All())
    if (tool->type != VireoStudio::ToolType::Separator && tool->id.rfind("ID_MRU", 0) != 0)
      keys.emplace_back("frmMain", tool->id);
  // The name of a toolbar serves directly as its key, in the same section as the tool ids.
  for (const VireoStudio::ToolbarLayout& toolbar : VireoStudio::MainToolbars())
    keys.emplace_back("frmMain", toolbar.name);
  return keys;
}

// The parameter is the language name. Each run loads a catalog of its own, so one language cannot
// fill a gap in the other.
class ShippedLanguage : public testing::TestWithParam<const char*> {};

TEST_P(ShippedLanguage, HoldsEveryTextTheProgramReads) {
  LanguageCatalog catalog;
  // Stops the run if the language does not load; going on would bury that one cause under a long
  // row of missing texts.
  ASSERT_TRUE(catalog.LoadLanguage(GetParam(), testkit::DataPath("languages")));
  std::vector<Key> keys = FixedKeys();
  const std::vector<Key> tools = MainWindowKeys();
  keys.insert(keys.end(), tools.begin(), tools.end());
  // Keeps the test from passing on too little: if the tool model came back nearly empty, the loop
  // below would have hardly any tool captions to check. The count takes in the toolbar titles too.
  EXPECT_GT(tools.size(), 250u);
  // An empty answer is a failure, so a key that is present but blank does not pass either. The
  // loop goes on after a failure and prints section and key, so a single run names all the gaps of
  // a language.
  for (const auto& [section, key] : keys)
    EXPECT_NE(catalog.GetText(section, key), "") << section << "/" << key;
}

// The language becomes the last part of the test name. Googletest accepts only letters, digits and
// underscores there, so a language with a blank or hyphen in its name would need another spelling
// in this generator.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, testing::Values("Spanish", "English"),
                         [](const auto& info) { return std::string(info.param); });

// The test above is content with any text that is not empty; this one pins the wording, so a
// change to one of these texts in the English file has to be repeated here.
TEST(ShippedLanguages, TheQuotedTextsStandAsQuoted) {
  LanguageCatalog english;
  ASSERT_TRUE(english.LoadLanguage("English", testkit::DataPath("languages")));
  EXPECT_EQ(english.GetText("Application", "Title"), "Flowquill");
  EXPECT_EQ(english.GetText("Main", "MsgPrevInstances"),
            "Previnstance of this application already exist. Operation Cancelled!");
  EXPECT_EQ(english.GetText("Main", "Sunday"), "Sunday");
  EXPECT_EQ(english.GetText("Main", "Month"), "Month");
}

}  // namespace
