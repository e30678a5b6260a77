#pragma once

#include <span>
#include <string_view>

namespace pomvale::server {

/// One file of schema/. To change the schema, add a file there; never edit one that has been released. A database runs
/// each file once, in the order of their names, and notes the name, so two files may share a number.
struct Migration {
    std::string_view name;
    const char* script;
};

std::span<const Migration> migrations();

}  // namespace pomvale::server
