#include "support/source_scan.h"

#include <filesystem>
#include <fstream>

namespace pomvale::test {

std::vector<SourceLiteral> literalsInSources(std::string_view suffix) {
    const std::string ending = '"' + std::string(suffix);
    std::vector<SourceLiteral> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int row = 1; std::getline(file, line); ++row) {
            if (line.find("//") == line.find_first_not_of(' ')) continue;
            for (auto end = line.find(ending, 1); end != std::string::npos; end = line.find(ending, end + 1)) {
                const auto quote = line.rfind('"', end - 1);
                // An empty one is the declaration of the literal's operator.
                if (quote == std::string::npos || quote + 1 == end) continue;
                literals.push_back(
                    {line.substr(quote + 1, end - quote - 1), entry.path().string() + ":" + std::to_string(row)});
            }
        }
    }
    return literals;
}

}  // namespace pomvale::test
