#pragma once

namespace pomvale::test {

/// Makes the process's windowless application, which sockets need, unless it exists.
void needEventLoop();

}  // namespace pomvale::test
