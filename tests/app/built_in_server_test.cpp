/*
 * Opens two servers on one temporary folder and checks that the second shares the first's address
 * without owning it.
 */
#include "app/built_in_server.h"

#include <gtest/gtest.h>

#include <optional>

#include "server/harness/temp_folder.h"
#include "server/options.h"

namespace pomvale::app {
namespace {

TEST(BuiltInServer, ASecondGameOnTheFolderJoinsTheFirst) {
    const server::test::TempFolder folder;
    const auto options = server::Options::forTests(folder.path() / "data");
    std::optional<BuiltInServer> first(options);
    const BuiltInServer second(options);
    EXPECT_TRUE(first->own());
    EXPECT_FALSE(second.own());
    EXPECT_EQ(second.url(), first->url());

    // `second` still lives here but owns nothing, so ending the first is enough for a newcomer to
    // own the folder.
    first.reset();
    EXPECT_TRUE(BuiltInServer(options).own());
}

}  // namespace
}  // namespace pomvale::app
