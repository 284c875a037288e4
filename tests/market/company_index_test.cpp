#include <gtest/gtest.h>

#include "core/game_context.h"
#include "market/company.h"
#include "market/company_index.h"
#include "support/recording_host.h"

namespace {

class CompanyIndexTest : public ::testing::Test {
 protected:
  CompanyC& Add(const std::string& name, const std::string& symbol) {
    companies.push_back(std::make_unique<CompanyC>(context));
    companies.back()->sName = name;
    companies.back()->Stock.sSymbol = symbol;
    return *companies.back();
  }

  RecordingHost host;
  GameContext context{host};
  std::vector<std::unique_ptr<CompanyC>> companies;
};

// As a search from the front: the first company with a symbol or a name,
// none for one no company has.
TEST_F(CompanyIndexTest, FindsTheFirstCompanyWithASymbolOrAName) {
  CompanyC& acme = Add("Acme Mining", "ACME");
  CompanyC& bolt = Add("Bolt Motors", "BOLT");
  Add("Acme Mining", "ACM2");
  Add("Second Bolt", "BOLT");
  const CompanyIndex index(companies);
  EXPECT_EQ(index.WithSymbol("ACME"), &acme);
  EXPECT_EQ(index.WithSymbol("BOLT"), &bolt);
  EXPECT_EQ(index.Named("Acme Mining"), &acme);
  EXPECT_EQ(index.Named("Second Bolt"), companies[3].get());
  EXPECT_EQ(index.WithSymbol("Index"), nullptr);
  EXPECT_EQ(index.WithSymbol("acme"), nullptr);
  EXPECT_EQ(index.Named(""), nullptr);
  EXPECT_EQ(CompanyIndex({}).WithSymbol("ACME"), nullptr);
  EXPECT_EQ(index.SymbolPosition("BOLT"), 1U);
  EXPECT_EQ(index.SymbolPosition("ACM2"), 2U);
  EXPECT_EQ(index.SymbolPosition("Index"), CompanyIndex::kNone);
}

// A name looked for at an expected place: the company there when it has the
// name and no other company has it, else the first with the name.
TEST_F(CompanyIndexTest, FindsANameAtTheExpectedPlaceOnlyWhereNamesAreUnique) {
  Add("Acme Mining", "ACME");
  Add("Bolt Motors", "BOLT");
  const CompanyIndex unique(companies);
  EXPECT_EQ(unique.Named("Bolt Motors", 1), companies[1].get());
  EXPECT_EQ(unique.Named("Bolt Motors", 0), companies[1].get());
  EXPECT_EQ(unique.Named("Bolt Motors", 7), companies[1].get());
  EXPECT_EQ(unique.Named("Cobalt", 1), nullptr);

  Add("Bolt Motors", "BLT2");
  const CompanyIndex repeated(companies);
  EXPECT_EQ(repeated.Named("Bolt Motors", 2), companies[1].get());
}

// A market's worth of companies, each found by its own symbol and name.
TEST_F(CompanyIndexTest, FindsEveryCompanyOfALargeMarket) {
  for (int i = 0; i < 200; ++i) Add("Company " + std::to_string(i), "C" + std::to_string(i));
  const CompanyIndex index(companies);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(index.WithSymbol("C" + std::to_string(i)), companies[static_cast<std::size_t>(i)].get()) << i;
    EXPECT_EQ(index.Named("Company " + std::to_string(i)), companies[static_cast<std::size_t>(i)].get()) << i;
    EXPECT_EQ(index.SymbolPosition("C" + std::to_string(i)), static_cast<std::size_t>(i)) << i;
  }
  EXPECT_EQ(index.WithSymbol("C200"), nullptr);
}

}  // namespace
