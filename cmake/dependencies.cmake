# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Network Svg WebSockets)
find_package(Qt6Keychain REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tomlplusplus REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
