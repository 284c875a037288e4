/*
 * Converts a company list to the bytes of a company file and back: a header with signature and
 * note, a 16-bit count, then one record per company. The reader checks signature, count and data
 * size before it builds any company, and hands over the list only when every record has loaded.
 */
#include "market/company_file.h"

#include <limits>

#include "core/binary_io.h"
#include "core/date.h"
#include "core/file_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"

bool CompanyFileBytes(const std::vector<std::unique_ptr<CompanyC>>& companies, const std::string& note,
                      std::vector<std::uint8_t>& bytes, std::string& error) {
  // The count is stored in 16 signed bits, so a longer list would be written with a wrong count.
  if (companies.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    error = "A company file holds at most " + std::to_string(std::numeric_limits<std::int16_t>::max()) + " companies.";
    return false;
  }
  BinaryWriter out;
  out.Reserve(kCompanyFileHeaderSize + companies.size() * kCompanyRecordSize);
  SaveSaved(out, CompanyFileHeader{kCompanyFileSignature, note});
  out.I16(static_cast<std::int16_t>(companies.size()));
  for (const auto& company : companies) SaveSaved(out, *company);
  bytes = out.TakeData();
  return true;
}

bool WriteCompanyFile(const std::string& path, const std::vector<std::unique_ptr<CompanyC>>& companies,
                      const std::string& note, std::string& error) {
  std::vector<std::uint8_t> bytes;
  // A list that cannot be converted stops here, before the file is touched.
  return CompanyFileBytes(companies, note, bytes, error) && WriteFileAtomically(path, bytes, error);
}

bool ReadCompanyFile(const std::vector<std::uint8_t>& bytes, const std::string& path, GameContext& context,
                     std::vector<std::unique_ptr<CompanyC>>& companies, std::string& error) {
  // Cleared up front, so every failure leaves the caller with an empty list and a message in
  // error.
  companies.clear();
  BinaryReader in(bytes);
  CompanyFileHeader header;
  LoadSavedFieldByField(in, header);
  const int count = in.I16();
  // A file too short for the signature reads 0.0 there: not one of ours either.
  if (header.dSignature != kCompanyFileSignature) {
    error = kNotACompanyFileMessage;
    return false;
  }
  if (!in.Ok()) {
    error = ReadFileError(path, in.Error());
    return false;
  }
  // A negative count is reported as 0. The later use of read[1] relies on this minimum being at
  // least 2.
  if (count < kFewestCompaniesInAGame) {
    error = "The company file \"" + path + "\" lists " + std::to_string(count < 0 ? 0 : count) +
            (count == 1 ? " company" : " companies") + "; a game needs at least " +
            std::to_string(kFewestCompaniesInAGame) + ".";
    return false;
  }
  // The count is checked against the data before anything is built.
  if (!in.RequireRecords(count, kCompanyRecordSize)) {
    error = ReadFileError(path, in.Error());
    return false;
  }
  // Filled separately, so a record that fails halfway never leaves a partial list with the caller.
  std::vector<std::unique_ptr<CompanyC>> read;
  read.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto company = std::make_unique<CompanyC>(context);
    LoadSaved(in, *company);
    if (!in.Ok()) {
      error = ReadFileError(path, in.Error());
      return false;
    }
    context.host.SetStatusText("Loaded company " + company->sName);
    read.push_back(std::move(company));
  }
  // The second company's latest trading day has to be valid, since the game is dated by it.
  const CompanyC& second = *read[1];
  if (!second.Stock.DailyRecords[0].Date.IsValid()) {
    error = "The company file \"" + path + "\" gives " + second.sName +
            " no valid latest trading day, so the game cannot be dated.";
    return false;
  }
  companies = std::move(read);
  return true;
}
