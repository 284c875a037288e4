#pragma once
// Assembles a company file from built companies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "market/company.h"

using CompanyList = std::vector<std::unique_ptr<CompanyC>>;

// Signature, title, count and every company record, in list order.
std::vector<std::uint8_t> MarketFileBytes(const std::string& title, const CompanyList& companies);
