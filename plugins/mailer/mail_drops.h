#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VireoMailer {

// The seven fields of the mail window that take rows dropped from the attribute and profile lists.
enum class MailField { To, CC, BCC, Subject, From, Body, Signature };

// The list a dragged row comes from.
enum class DropSource { Attributes, Profiles };

// The field a control of the mail window stands for ("txtTo" ... "rtfSignature"), none for others.
std::optional<MailField> MailFieldNamed(std::string_view pControlName);

// The list a drag comes from, told apart by the list's name ("dtAttributes" or "dtProfiles");
// none for any other control, whose drops are ignored.
std::optional<DropSource> DropSourceNamed(std::string_view pControlName);

// Whether `pField` takes rows of `pSource`: attributes go into every field, profiles only into
// the address fields To, CC and BCC.
bool AcceptsDrop(MailField pField, DropSource pSource);

// The script call a dropped row inserts: ` RevuVeziz("<id>") ` for an attribute,
// ` UsersOfProfile("<id>") ` for a profile. The id is trimmed of blanks and each `"` in it is
// doubled, so that it stays one string literal of the expression; an id holding a line break,
// which no script string can carry, raises 5 as in every script generator.
std::string DroppedCall(DropSource pSource, std::string_view pId);

// The text `pField` holds after a row of `pSource` with id `pId` is dropped on it while it holds
// `pText`; none when the field ignores the drop. A field holding only blanks takes the call alone;
// otherwise the call is appended at the end, after ";" in To, CC, BCC and Subject and directly in
// Body and Signature. The sender takes a drop only while it is blank, and then without the call's
// leading blank.
std::optional<std::string> ComposeDrop(MailField pField, std::string_view pText, DropSource pSource,
                                       std::string_view pId);

// Whether a character typed into the sender field is kept: backspace, tab, enter, "-", ".", "(",
// ")", '"', digits and letters, and "@", "_" and "+" so that a literal address can be typed.
bool SenderKeyPasses(char32_t pCode);

}  // namespace VireoMailer
