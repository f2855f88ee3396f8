// Makes the documentation folder of the build tree from the one kept in the sources: the
// templates kept as folders of XML parts become .docx files, everything else is copied. The
// folder made before is replaced whole, so a part removed from the sources leaves nothing
// behind.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "com/com_error.h"
#include "word/pack_tree.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: docx_pack SOURCE-FOLDER TARGET-FOLDER\n";
    return 2;
  }
  std::error_code error;
  std::filesystem::remove_all(argv[2], error);
  if (error) {
    std::cerr << "docx_pack: cannot remove " << argv[2] << ": " << error.message() << "\n";
    return 1;
  }
  try {
    word::CopyPackingParts(argv[1], argv[2]);
  } catch (const com::ComError& e) {
    std::cerr << "docx_pack: " << e.description() << " (" << e.number() << ")" << e.source() << "\n";
    return 1;
  }
  return 0;
}
