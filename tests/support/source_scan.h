#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pomvale::test {

struct SourceLiteral {
    std::string text;
    std::string place;  ///< "file:line"
};

/// Every string literal in src/ with a suffix such as "_sound", outside lines that are comments.
std::vector<SourceLiteral> literalsInSources(std::string_view suffix);

}  // namespace pomvale::test
