/*
 * Checks settings read from a file, first the packaged one and then broken ones, and page
 * parameters read from command-line words.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/command_line.h"
#include "app/settings_file.h"
#include "server/harness/temp_folder.h"

namespace pomvale::app {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The path is relative, so the test has to run from the folder that holds `packaging`.
TEST(Settings, TheCommentedFileHoldsTheDefaults) {
    EXPECT_TRUE(readSettings("packaging/pomvale.toml") == shell::Settings());
}

TEST(Settings, ABrokenFileGivesOneLineWithFileKeyAndReason) {
    const server::test::TempFolder folder;
    const std::string file = folder.path() / "broken.toml";
    // Each content is paired with a part of the expected message; the last puts its error on the
    // second line to show that the line is counted.
    const std::pair<const char*, const char*> cases[] = {
        {"variant = 3", "variant has a value of the wrong type"},
        {"colour = 'red'", "unknown setting colour"},
        {"community_chat = 'file:///etc/passwd'", "community_chat must begin with http"},
        {"token_alphabet = 'abc'", "token_alphabet must hold"},
        {"\nvariant = ", "line 2"},
    };
    for (const auto& [content, reason] : cases) {
        // The unnamed stream empties the file on opening and closes at the end of the statement,
        // so the text is complete before it is read.
        std::ofstream(file) << content;
        EXPECT_THAT([&] { readSettings(file); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(reason), Not(HasSubstr("\n")))));
    }
}

TEST(Settings, PageParametersComeFromTheCommandLine) {
    const auto parse = [](std::vector<const char*> words) {
        // Parsing expects the program's name as the first word.
        words.insert(words.begin(), "pomvale");
        return CommandLine::parse(CommandLine::Program::kGame, static_cast<int>(words.size()), words.data()).value();
    };
    const shell::PageParameters page = parse({"--param", "join_room=a=b", "--guest", "--param", "authkey="}).page;
    // Only the first equals sign splits name from value. A value may be empty, but a parameter
    // without the sign is refused below.
    EXPECT_EQ(page.text("join_room"), "a=b");
    EXPECT_TRUE(page.present("guest"));
    EXPECT_EQ(page.find("authkey"), "");
    EXPECT_THROW(parse({"--param", "girl"}), std::runtime_error);
    EXPECT_THROW(parse({"--seed", "1"}), std::runtime_error);
}

}  // namespace
}  // namespace pomvale::app
