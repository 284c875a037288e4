#include "market/symbol_uniqueness.h"

#include <gtest/gtest.h>

#include "core/game_context.h"
#include "market/company.h"
#include "market/company_index.h"
#include "support/recording_host.h"

namespace {

class SymbolUniquenessTest : public ::testing::Test {
 protected:
  using Companies = std::vector<std::unique_ptr<CompanyC>>;

  void Add(Companies& list, const std::string& symbol) {
    list.push_back(std::make_unique<CompanyC>(context));
    list.back()->Stock.sSymbol = symbol;
  }
  bool Unique(SymbolUniqueness& uniqueness, const Companies& list) { return uniqueness.Of(list, CompanyIndex(list)); }

  RecordingHost host;
  GameContext context{host};
  Companies companies;
  SymbolUniqueness uniqueness;
};

TEST_F(SymbolUniquenessTest, FollowsTheSymbolsAsTheyChange) {
  Add(companies, "ACME");
  Add(companies, "BOLT");
  EXPECT_TRUE(Unique(uniqueness, companies));
  companies[1]->Stock.sSymbol = "ACME";
  EXPECT_FALSE(Unique(uniqueness, companies));
  companies[1]->Stock.sSymbol = "BOLT";
  EXPECT_TRUE(Unique(uniqueness, companies));
  Add(companies, "BOLT");
  EXPECT_FALSE(Unique(uniqueness, companies));
  companies.pop_back();
  EXPECT_TRUE(Unique(uniqueness, companies));
}

// For the symbols it has answered, the remembered answer stands without the
// index: here one made of other companies, which would say otherwise.
TEST_F(SymbolUniquenessTest, AnswersTheSameSymbolsWithoutTheIndex) {
  Add(companies, "ACME");
  Add(companies, "BOLT");
  ASSERT_TRUE(Unique(uniqueness, companies));
  Companies repeated;
  Add(repeated, "ACME");
  Add(repeated, "ACME");
  EXPECT_TRUE(uniqueness.Of(companies, CompanyIndex(repeated)));
  // Another list with the same symbols has the same answer.
  Companies same;
  Add(same, "ACME");
  Add(same, "BOLT");
  EXPECT_TRUE(Unique(uniqueness, same));
}

}  // namespace
