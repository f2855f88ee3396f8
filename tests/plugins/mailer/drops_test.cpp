/*
 * Checks what a mail field holds after an attribute or a profile is dropped on it, and which keys
 * the sender field lets through. ComposeDrop takes the field, its present text, the source list
 * and the id, and gives the whole new text or nothing. The remaining tests cover the lookups from
 * control names to fields and sources, and which sources a field accepts. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "com/com_error.h"
#include "mail_drops.h"

namespace VireoMailer {
namespace {

struct DropCase {
  const char* name;
  MailField field;
  const char* text;
  DropSource source;
  const char* id;
  // The field's complete text after the drop, not just the inserted call; nullopt means the drop
  // is ignored, which differs from an empty text.
  std::optional<std::string> expected;
};

void PrintTo(const DropCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class DropTable : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropTable, GivesTheFieldsNewTextOrIgnoresTheDrop) {
  const DropCase& c = GetParam();
  EXPECT_EQ(ComposeDrop(c.field, c.text, c.source, c.id), c.expected);
}

constexpr auto A = DropSource::Attributes;
constexpr auto P = DropSource::Profiles;
const std::nullopt_t kIgnored = std::nullopt;

// To, CC, BCC and Subject join filled text and call with ";": "boss" and profile 3 give "boss;
// UsersOfProfile("3") ". Body and Signature join without it, and From takes a call only while
// blank, with no leading blank. Blank text in To is replaced, not extended. Ids are trimmed and
// their quotes doubled, so a"b becomes a""b and stays inside the string literal.
INSTANTIATE_TEST_SUITE_P(
    Fields, DropTable,
    ::testing::Values(
        DropCase{"AttributeOnEmptyTo", MailField::To, "", A, "12", " RevuVeziz(\"12\") "},
        DropCase{"ProfileAfterIt", MailField::To, " RevuVeziz(\"12\") ", P, "3",
                 " RevuVeziz(\"12\") ; UsersOfProfile(\"3\") "},
        DropCase{"ProfileOnCC", MailField::CC, "boss", P, "3", "boss; UsersOfProfile(\"3\") "},
        DropCase{"AttributeOnBCC", MailField::BCC, "x", A, "1", "x; RevuVeziz(\"1\") "},
        DropCase{"AttributeOnSubject", MailField::Subject, "Hi", A, "7", "Hi; RevuVeziz(\"7\") "},
        DropCase{"ProfileOnSubject", MailField::Subject, "", P, "3", kIgnored},
        DropCase{"ProfileOnFrom", MailField::From, "", P, "3", kIgnored},
        DropCase{"ProfileOnBody", MailField::Body, "", P, "3", kIgnored},
        DropCase{"ProfileOnSignature", MailField::Signature, "x", P, "3", kIgnored},
        DropCase{"AttributeOnFilledFrom", MailField::From, "me", A, "12", kIgnored},
        DropCase{"AttributeOnEmptyFrom", MailField::From, "", A, "12", "RevuVeziz(\"12\") "},
        DropCase{"AttributeOnBlankFrom", MailField::From, "   ", A, "12", "RevuVeziz(\"12\") "},
        DropCase{"BodyGetsNoSeparator", MailField::Body, "Dear", A, "5", "Dear RevuVeziz(\"5\") "},
        DropCase{"SignatureKeepsOldBlanks", MailField::Signature, " Bye  ", A, "5",
                 " Bye   RevuVeziz(\"5\") "},
        DropCase{"BlankFieldIsReplaced", MailField::To, "   ", A, "12", " RevuVeziz(\"12\") "},
        DropCase{"IdIsTrimmed", MailField::To, "", A, "  12 ", " RevuVeziz(\"12\") "},
        DropCase{"QuoteInIdIsDoubled", MailField::To, "", A, "a\"b", " RevuVeziz(\"a\"\"b\") "},
        DropCase{"QuotesCannotCloseTheCall", MailField::CC, "", P, "\") + x + (\"",
                 " UsersOfProfile(\"\"\") + x + (\"\"\") "}),
    [](const auto& info) { return std::string(info.param.name); });

// A line break would end the script string the id stands in, as in every script generator.
TEST(DroppedCall, AnIdWithALineBreakIsRefused) {
  // "12\n" must be refused although blanks around an id are trimmed: a line break at the end is
  // not treated as one of them.
  for (const DropSource source : {A, P})
    for (const char* id : {"12\n", "a\rb", "\n"}) {
      // Caught by hand because the error number is checked as well as the type.
      try {
        ComposeDrop(MailField::To, "", source, id);
        ADD_FAILURE() << "accepted " << id;
      } catch (const com::ComError& error) {
        EXPECT_EQ(error.number(), com::kInvalidProcedureCall) << id;
      }
    }
}

TEST(DropNames, TellFieldsAndListsApartByControlName) {
  EXPECT_EQ(MailFieldNamed("txtTo"), MailField::To);
  EXPECT_EQ(MailFieldNamed("txtFrom"), MailField::From);
  EXPECT_EQ(MailFieldNamed("rtfSignature"), MailField::Signature);
  // An unknown control name gives nullopt instead of falling back to some field.
  EXPECT_EQ(MailFieldNamed("txtExecutionEngine"), std::nullopt);
  EXPECT_EQ(DropSourceNamed("dtAttributes"), DropSource::Attributes);
  EXPECT_EQ(DropSourceNamed("dtProfiles"), DropSource::Profiles);
  EXPECT_EQ(DropSourceNamed("dtAtachments"), std::nullopt);
}

TEST(DropNames, ProfilesAreAcceptedByTheAddressFieldsAlone) {
  for (const MailField field : {MailField::To, MailField::CC, MailField::BCC}) {
    EXPECT_TRUE(AcceptsDrop(field, P));
  }
  // From belongs here and not with the address fields. AcceptsDrop looks at the field alone, so it
  // accepts an attribute for From even though ComposeDrop ignores one once From is filled.
  for (const MailField field : {MailField::Subject, MailField::From, MailField::Body, MailField::Signature}) {
    EXPECT_FALSE(AcceptsDrop(field, P));
    EXPECT_TRUE(AcceptsDrop(field, A));
  }
}

// Types `pText` through the sender's key filter, as the field's key handler does.
std::string TypedIntoSender(const std::u32string& pText) {
  std::string kept;
  for (const char32_t c : pText) {
    if (SenderKeyPasses(c)) {
      kept += static_cast<char>(c);
    }
  }
  return kept;
}

TEST(SenderKeys, KeepAnAddressAndAHandTypedCall) {
  EXPECT_EQ(TypedIntoSender(U"me@x.org"), "me@x.org");
  EXPECT_EQ(TypedIntoSender(U"first_last+tag@mail-host.org"), "first_last+tag@mail-host.org");
  // Quotes and parentheses have to pass, or a call could not be typed by hand.
  EXPECT_EQ(TypedIntoSender(U"RevuVeziz(\"12\")"), "RevuVeziz(\"12\")");
}

TEST(SenderKeys, DiscardBlanksAndOtherCharacters) {
  // The blank, the punctuation between the letters and the final non-ASCII letter are dropped one
  // by one, leaving just the ten letters.
  EXPECT_EQ(TypedIntoSender(U"a b;c,d<e>f/g*h=i#j\u00f1"), "abcdefghij");
  for (const char32_t control : {U'\b', U'\t', U'\r'}) {
    EXPECT_TRUE(SenderKeyPasses(control));
  }
  // Being a control character is not enough to pass: line feed is refused while carriage return is
  // let through.
  for (const char32_t other : {U'\0', U'\n', U'\x1b', U'\x7f'}) {
    EXPECT_FALSE(SenderKeyPasses(other));
  }
}

}  // namespace
}  // namespace VireoMailer
