// Numbers in configuration and LUT files, read as the C library's atoi and atof read them but
// without regard to the process locale: leading white space, a sign, then the leading digits.
#pragma once

#include <cstdint>
#include <string_view>

namespace velq {

// The text without the white space that the "C" locale's isspace accepts at its start.
std::string_view withoutLeadingSpace(std::string_view text);
// No leading digits give 0; a value beyond 32 bits saturates instead of being undefined.
std::int32_t atoiWithoutLocale(std::string_view text);
// Decimal and hexadecimal forms, infinity and NaN; a value too large for a double gives infinity,
// one too small 0.
double atofWithoutLocale(std::string_view text);

}  // namespace velq
