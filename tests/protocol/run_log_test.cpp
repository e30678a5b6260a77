/*
 * Checks that the text of a run log parses back into typed entries.
 */
#include "protocol/run_log.h"

#include <gmock/gmock.h>

namespace pomvale::protocol {
namespace {

using testing::ElementsAre;
using enum RunLogEntry::Kind;

// Fractions are cut, so 1100.25 gives 1100 and -2.5e-7 gives -2. The three pieces after respawn
// yield only two blank entries.
TEST(RunLog, IsReadBack) {
    const std::string log = "33:107+352+2;133:prop+16+1100.25;133:352+0+2;133:die+10.5+-2.5e-7;133:respawn+;";
    EXPECT_THAT(parseRunLog(log + ";x:99999999999999999999+y;7:cut off"),
                ElementsAre(RunLogEntry{33, Position, {107, 352}, 2}, RunLogEntry{133, Prop, {1100, 0}, 16},
                            RunLogEntry{133, Position, {352, 0}, 2}, RunLogEntry{133, Die, {10, -2}},
                            RunLogEntry{133, Respawn}, RunLogEntry{}, RunLogEntry{}));
}

}  // namespace
}  // namespace pomvale::protocol
