#pragma once
// The research windows of an option's underlying that the option windows
// open: a company's corporate statement, the composite index. A link left
// empty leaves its control disabled.
#include <functional>

class CompanyC;

struct UnderlyingWindows {
  std::function<void(CompanyC& company)> openStatement;
  std::function<void()> openCompositeIndex;

  // The window of the underlying: the company's statement, or the index's
  // window when there is no company. Empty when that link is missing.
  std::function<void()> For(CompanyC* company) const {
    if (company) {
      if (!openStatement) return {};
      return [open = openStatement, company] { open(*company); };
    }
    return openCompositeIndex;
  }
};
