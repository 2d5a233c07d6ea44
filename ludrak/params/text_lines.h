// Splits the text of a parameter file into lines the way the editor reads
// them: a line ends at LF, a CR just before it (or at the end of the text)
// belongs to the line end, and a last line without a line end still counts.
#pragma once

#include <string_view>
#include <vector>

namespace ludrak {

std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace ludrak
