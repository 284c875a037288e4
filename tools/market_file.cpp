/*
 * Builds a company file in memory with a single BinaryWriter, so the order of the writes below is
 * the file's layout.
 */
#include "market_file.h"

#include "core/binary_io.h"

namespace {
constexpr double kCompanyFileSignature = 61658.0;
}  // namespace

std::vector<std::uint8_t> MarketFileBytes(const std::string& title, const CompanyList& companies) {
  BinaryWriter out;
  out.F64(kCompanyFileSignature);
  out.Text(title, kLineCapacity);
  out.I16(static_cast<std::int16_t>(companies.size()));
  for (const auto& company : companies) company->Save(out);
  return out.TakeData();
}
