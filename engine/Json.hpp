#pragma once
// The few JSON helpers the driver and the store's dump need.

#include <string>

namespace eng {

std::string jsonQuote(const std::string& s);
// Whole numbers without a fraction, others with four significant digits; NaN and infinities as null.
std::string jsonNumber(double v);

}  // namespace eng
