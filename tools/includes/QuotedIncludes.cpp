/*
 * Reads a stream line by line and takes each line apart from the front, from `#` through `include`
 * to the opening quote, dropping a line at the first piece that doesn't fit.
 */
#include "tools/includes/QuotedIncludes.h"

#include <string_view>

namespace Fendra::Tools {
namespace {

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// Leaves the text untouched on a mismatch.
bool Consume(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

} // namespace

std::vector<QuotedInclude> QuotedIncludesOf(std::istream& source) {
    std::vector<QuotedInclude> includes;
    std::string line;
    // The count moves on after skipped lines too, so numbers are those of the source, from 1.
    for (int number = 1; std::getline(source, line); ++number) {
        std::string_view text = line;
        SkipBlanks(text);
        if (!Consume(text, "#")) continue;
        SkipBlanks(text);
        if (!Consume(text, "include")) continue;
        SkipBlanks(text);
        if (!Consume(text, "\"")) continue;
        const auto end = text.find('"');
        if (end == std::string_view::npos) continue;
        includes.push_back({number, std::string(text.substr(0, end))});
    }
    return includes;
}

} // namespace Fendra::Tools
