#pragma once
// Company files (.cos): a signature, a note, a company count and one
// fixed-layout record per company. The company record is the same one the
// saved game uses.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/saved_fields.h"
#include "market/company.h"

struct GameContext;

inline constexpr double kCompanyFileSignature = 61658.0;
inline constexpr std::size_t kCompanyFileNoteCapacity = 255;
inline constexpr std::size_t kCompanyFileHeaderSize = 8 + (kCompanyFileNoteCapacity + 1) + 2;
// A game dates itself from the second company's latest trading day.
inline constexpr int kFewestCompaniesInAGame = 2;
inline constexpr const char* kNotACompanyFileMessage = "Naughty! That's not a company file!";

// What comes before the company count.
struct CompanyFileHeader {
  double dSignature = kCompanyFileSignature;
  std::string sNote;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("CompanyFileHeader", SavedReal("dSignature", &CompanyFileHeader::dSignature),
                      SavedText<kCompanyFileNoteCapacity>("sNote", &CompanyFileHeader::sNote));
    // clang-format on
  }
};
static_assert(SavedRecordSize<CompanyFileHeader>() + 2 == kCompanyFileHeaderSize);

// The whole file: header with the note, then every company in list order.
// Fails, with a message, when there are more companies than the count can hold.
bool CompanyFileBytes(const std::vector<std::unique_ptr<CompanyC>>& companies, const std::string& note,
                      std::vector<std::uint8_t>& bytes, std::string& error);
// Writes the file in one piece, so a failed write leaves no half-written file.
bool WriteCompanyFile(const std::string& path, const std::vector<std::unique_ptr<CompanyC>>& companies,
                      const std::string& note, std::string& error);

// Reads the companies of a company file already in memory, showing
// "Loaded company <name>" for each. On failure returns false with the message
// to show and no companies: a wrong signature, fewer companies than a game
// needs, a file shorter than its count says, or a second company without a
// valid latest trading day. The file's name is used in the messages.
bool ReadCompanyFile(const std::vector<std::uint8_t>& bytes, const std::string& path, GameContext& context,
                     std::vector<std::unique_ptr<CompanyC>>& companies, std::string& error);
