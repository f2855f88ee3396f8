#pragma once

#include <zip.h>

#include <optional>
#include <string>

#include "testkit.h"
#include "word/document.h"
#include "word/pack_folder.h"

// Packs the fixture folders under tests/fixtures/word into .docx files of a scratch folder and
// reads single entries of written packages back.
class WordFixture : public ::testing::Test {
 protected:
  std::string Packed(const std::string& fixture) {
    std::string path = dir_.path() + "/" + fixture + ".docx";
    word::PackFolder(testkit::Fixture("word/" + fixture), path);
    return path;
  }
  std::string Out(const std::string& name) { return dir_.path() + "/" + name; }

  // The entry's bytes, compressed as stored (`raw`) or not; nullopt when absent.
  static std::optional<std::string> Entry(const std::string& docx, const std::string& name,
                                          bool raw = false) {
    zip_t* archive = zip_open(docx.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) {
      return std::nullopt;
    }
    std::optional<std::string> out;
    zip_stat_t st;
    zip_flags_t flags = raw ? ZIP_FL_COMPRESSED : 0;
    if (zip_stat(archive, name.c_str(), 0, &st) == 0) {
      std::string bytes(raw ? st.comp_size : st.size, '\0');
      zip_file_t* file = zip_fopen(archive, name.c_str(), flags);
      if (file && zip_fread(file, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size())) {
        out = bytes;
      }
      if (file) {
        zip_fclose(file);
      }
    }
    zip_discard(archive);
    return out;
  }

  testkit::TempDir dir_;
};
