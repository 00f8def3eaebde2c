#pragma once
// The includes a source file writes in quotes: files of the source tree, named by their paths from its
// root. Includes in angle brackets are the standard library's and third parties', outside any layer.

#include <istream>
#include <string>
#include <vector>

namespace Fendra::Tools {

struct QuotedInclude {
    int line = 0;
    std::string path;
};

std::vector<QuotedInclude> QuotedIncludesOf(std::istream& source);

} // namespace Fendra::Tools
