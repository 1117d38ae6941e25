// Case-insensitive reading of names: one code point in lower case, by the
// platform's Unicode tables, so that "FÉVR." reads as "févr.".
#pragma once

namespace quenvik::dates {

// `c` in lower case; plain ASCII folding where the platform's tables are
// missing. Values that are no code point come back unchanged.
char32_t FoldCase(char32_t c);

}  // namespace quenvik::dates
