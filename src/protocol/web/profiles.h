#pragma once

#include <string_view>

#include "protocol/web/service.h"

/// Players' pictures and names. The graph paths stand in for a social network's, whose host is a setting.
namespace pomvale::protocol::profiles {

/// The "*" stands for a user id.
inline constexpr std::string_view kPicturePath = "/profiles/*.png";
inline constexpr std::string_view kPictureFolder = "/profiles/";
inline constexpr std::string_view kPictureSuffix = ".png";

/// Below it, a user id; below that, `kGraphPictureSuffix` for the picture.
inline constexpr std::string_view kGraphFolder = "/v2.0/";
inline constexpr std::string_view kGraphPictureSuffix = "/picture";
inline constexpr std::string_view kGraphUserPath = "/v2.0/*";
inline constexpr std::string_view kGraphPicturePath = "/v2.0/*/picture";
inline constexpr const char* kFieldsKey = "fields";
inline constexpr const char* kNameField = "name";
inline constexpr const char* kIdField = "id";

}  // namespace pomvale::protocol::profiles
